// Adiabatic cooling: the chamber recirculates its own water, which settles at
// the adiabatic-saturation temperature of the air.
#include "aircond/mirl51/chamber_process.h"
#include "aircond/mirl51/psychrometrics.h"
#include "aircond/mirl51/spray_efficiency.h"
#include "platform/arith.h"

namespace mirl51 {

ProcessResult AdiabaticCooling(Series series, ChamberValues& v, float P) {
  using platform::Div;
  ProcessResult r;
  r.tw = SaturationAtEnthalpy(v.t1, P, v.I1).t;
  r.E = static_cast<float>(Div(D(v.t1) - v.t2, D(v.t1) - r.tw));
  // Outside 0..1 no water ratio gives the efficiency (the final air would be
  // below the water temperature, or warmer than the initial air).
  if (r.E >= 1 || r.E < 0) {
    r.stop = Stop::Incorrect;
    return r;
  }
  r.mu = AdiabaticWaterAirRatio(r.E);
  r.Gw = SprayedWater(r.mu, v.L, v.t1);
  if (v.N == 0) v.N = SelectSize(series, v.L);
  if (v.N == 0) {
    r.stop = Stop::Capacity;
    return r;
  }
  r.n = NozzleCount(series, v.N, v.ex);
  for (;;) {  // fewer nozzles while the pressure is too low; n = 0 divides by zero
    const float q = static_cast<float>(Div(r.Gw, r.n));
    r.Pn = NozzlePressure(series, q, v.dn);
    platform::CheckArithmetic();
    if (r.Pn >= LowestNozzlePressure(series)) break;
    --r.n;
  }
  return r;
}

}  // namespace mirl51
