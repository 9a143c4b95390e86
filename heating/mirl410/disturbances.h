// The disturbances of a run: the random perturbation of the whole table at
// start, and the hour-by-hour interpolation the model steps read.
#pragma once
#include <array>

#include "heating/heatingdb/disturbance_file.h"
#include "heating/mirl410/model_state.h"

namespace platform {
class Random;
}

namespace mirl410 {

// Four draws r1 to r4, in this order: a shift of the outdoor temperature
// a = 20·r1 − 10 (°C) and factors b = 2·r2 (infiltration), c = 2·r3 (solar
// gains), d = 2·r4 + 0.5 (hot-water draw).
struct Perturbation {
  float shift = 0, infiltration = 1, solar = 1, hotWater = 1;
};
Perturbation DrawPerturbation(platform::Random& random);
void Perturb(heatingdb::DisturbanceTable& table, const Perturbation& p);

// The interpolation within the hour. Each call gives the disturbances for the
// step that starts after time t: their value at t + 2·dt, between the row the
// hour counter last loaded ("from") and the next row. A new row is loaded one
// step before each whole hour, when t + 2·dt falls in another hour than
// t + dt (hourNow). In the last hour there is no row to load: the values go on
// towards row N and stay there.
class DisturbanceClock {
 public:
  Disturbances Update(const heatingdb::DisturbanceTable& table, float t, float dt, int hourNow);
  int HourCounter() const { return counter_; }

 private:
  int counter_ = 0;  // the row the values go towards; 0 before the first load
  std::array<float, heatingdb::kDisturbanceColumns> from_{};
};

}  // namespace mirl410
