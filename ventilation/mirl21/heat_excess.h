// Mechanical ventilation of a room with a heat excess (cold and transitional
// periods): the supply temperature that closes the heat balance for a given
// air removed from the upper zone, and the 1 % raises of that air until the
// supply temperature lies within what the air distributor can absorb.
#pragma once

namespace mirl21 {

struct HeatExcessInput {
  float Q = 0;      // heat excess, W (> 0)
  float twz = 0;    // working-zone air temperature, °C
  float Llo = 0;    // air removed by local exhausts, m3/h
  float Lls = 0;    // air supplied by local supply, m3/h
  float tls = 0;    // local-supply air temperature, °C
  float Kt = 1;     // air-exchange coefficient by heat
  float dtmax = 7;  // largest supply-to-room temperature difference
  float Lmin = 0;   // minimum air removed from the upper zone, m3/h
  float Lup = 0;    // air removed from the upper zone so far (kept between runs)
};

struct HeatExcessResult {
  float Lup = 0;    // air removed from the upper zone, m3/h
  float tup = 0;    // its temperature (of the last balance evaluation), °C
  float tsup = 0;   // supply air temperature, °C
  float Lsup = 0;   // general supply air, m3/h
  float G = 0;      // general supply air, kg/h (of the last evaluation)
  bool approximate = false;  // the search stopped at its bound
};

// The secant search is restarted after every raise of Lup, so each raise
// gets the full allowance of rounds; the raises themselves are bounded.
inline constexpr int kMaxSecantRounds = 100;
inline constexpr int kMaxUpperAirRaises = 2000;

HeatExcessResult SolveHeatExcess(const HeatExcessInput& in);

}  // namespace mirl21
