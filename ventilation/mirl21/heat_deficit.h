// Mechanical ventilation of a room with a heat deficit (cold and transitional
// periods): the supply air heated to cover the deficit, with the air removed
// from the upper zone raised by 1 % at a time until the supply temperature
// lies between 10 K below and 50 K above the working zone.
#pragma once

namespace mirl21 {

struct HeatDeficitInput {
  float D = 0;    // heat deficit, W (>= 0)
  float Llo = 0;  // air removed by local exhausts, m3/h
  float Lls = 0;  // air supplied by local (showering) supply, m3/h
  float twz = 0;  // working-zone air temperature, °C
  float tls = 0;  // local-supply air temperature, °C
};

struct HeatDeficitResult {
  float Lup = 0;   // air removed from the upper zone, m3/h
  float tup = 0;   // its temperature, twz + 3 °C
  float tsup = 0;  // supply air temperature, °C
  float Lsup = 0;  // general supply air, m3/h (0 when no general supply is needed)
  bool unresolved = false;  // the raises of Lup reached their bound
};

inline constexpr int kMaxDeficitRaises = 2000;

// Lup is the starting upper-zone air; tsupLast the supply temperature of the
// previous computation (0 at first), kept when no general supply is needed.
HeatDeficitResult SolveHeatDeficit(const HeatDeficitInput& in, float Lup, float tsupLast);

}  // namespace mirl21
