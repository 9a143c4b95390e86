// Natural ventilation (aeration) of a room with a heat excess in the warm and
// transitional periods: the air leaving through the upper zone and the
// outdoor air entering, from the heat balance of the room.
#pragma once

namespace mirl21 {

struct AerationInput {
  float Qloss = 0;  // heat losses, W
  float Qgain = 0;  // heat gains, W
  float Llo = 0;    // air removed by local exhausts, m3/h
  float twz = 0;    // working-zone air temperature, °C
  float Lls = 0;    // air supplied by local supply, m3/h
  float tls = 0;    // local-supply air temperature, °C
  float tout = 0;   // outdoor air temperature (design parameters A), °C
  float Kt = 1;     // air-exchange coefficient by heat
  float Lmin = 0;   // minimum air removed from the upper zone, m3/h
};

struct AerationResult {
  float tup = 0;   // temperature of the air leaving the upper zone, °C
  float Gup = 0;   // air leaving the upper zone, kg/h
  float Lup = 0;   // the same, m3/h
  float Lsup = 0;  // outdoor (supply) air, m3/h
  bool applicable = false;     // enough upper-zone air and no negative supply
  bool steepGradient = false;  // working zone more than 10 K above outdoors
};

AerationResult SolveAeration(const AerationInput& in);

}  // namespace mirl21
