// Air exchange by harmful substances: the air removed from the upper zone
// that keeps the working zone at the maximum permissible concentration (or
// below it, when the minimum air exchange is larger), with local exhausts and
// a local supply. Flows in m3/h, concentrations in mg/m3, the release in g/h.
#pragma once

namespace mirl21 {

struct SubstanceInput {
  float Llo = 0;   // air removed by local exhausts, m3/h
  float Lls = 0;   // air supplied by local supply, m3/h
  float Lmin = 0;  // minimum air removed from the upper zone, m3/h
  float PDK = 0;   // maximum permissible concentration in the working zone, mg/m3
  float Csup = 0;  // concentration in the supply air, mg/m3
  float E = 0;     // substance released in the room, g/h
  float Kc = 1;    // air-exchange coefficient by harmful substances
};

struct SubstanceResult {
  float Lup = 0;   // air removed from the upper zone, m3/h
  float Lsup = 0;  // general supply air, m3/h
  float Cup = 0;   // concentration in the upper zone, mg/m3
  float Cwz = 0;   // concentration in the working zone, mg/m3
};

SubstanceResult SolveSubstances(const SubstanceInput& in);

}  // namespace mirl21
