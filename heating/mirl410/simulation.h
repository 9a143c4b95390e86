// The run of the model over the period: the simulated time, the disturbance
// interpolation, the hourly results records and the score. No screen and no
// clock: the paced loop (run_loop.h) drives it one step per clock second, and
// tests drive it directly.
#pragma once
#include "heating/heatingdb/characteristics_file.h"
#include "heating/heatingdb/disturbance_file.h"
#include "heating/heatingdb/results_file.h"
#include "heating/mirl410/disturbances.h"
#include "heating/mirl410/model_state.h"

namespace mirl410 {

class Simulation {
 public:
  // The table as read and the disturbances already perturbed; checks them
  // (CheckRunData), sets up the model, loads the disturbances of time 0 and
  // runs the initial profiles.
  Simulation(const heatingdb::CharacteristicsTable& table, heatingdb::DisturbanceTable disturbances);

  // True when the period is over: the last step ends at N·3600.
  bool Finished() const;
  // One model step from t to t + dt, then the time shown, the results record
  // when the step ends on a whole hour (record hour + 1, holding the state at
  // that hour), the disturbances of the next step and the score.
  struct Outcome {
    int recordNumber = 0;  // 0 when no record is due
    heatingdb::ResultsRecord record;
  };
  Outcome Step();

  // The results record of the current state.
  heatingdb::ResultsRecord Record() const;

  RunState state;
  float time = 0;          // t, s: the start of the next step
  float dt = 0;
  float end = 0;           // N·3600
  float hours = 0;         // of the time shown: trunc((t + dt)/3600) of the last step
  float minutes = 0;
  float score = 0;         // the accumulator s
  int steps = 0;

 private:
  heatingdb::DisturbanceTable table_;
  DisturbanceClock clock_;
};

}  // namespace mirl410
