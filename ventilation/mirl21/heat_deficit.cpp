/*
 * Each round gets the general supply G from the mass balance, then its temperature from the heat
 * balance, then tests that temperature. No inner search is needed, because tup is fixed at twz + 3
 * and does not depend on the supply temperature.
 */
#include "ventilation/mirl21/heat_deficit.h"

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl21 {

using frame::AirDensity;

HeatDeficitResult SolveHeatDeficit(const HeatDeficitInput& in, float Lup, float tsupLast) {
  HeatDeficitResult r;
  r.Lup = Lup;
  r.tsup = tsupLast;
  r.tup = in.twz + 3.0;
  const float rhoWz = AirDensity(in.twz);
  const float rhoLs = AirDensity(in.tls);
  const float rhoUp = AirDensity(r.tup);
  for (int raises = 0;; ++raises) {
    platform::CheckArithmetic();
    float G = in.Llo * double(rhoWz) + r.Lup * double(rhoUp) - in.Lls * double(rhoLs);
    // The local supply already replaces all the air removed. Leaving here also keeps the divisor
    // below positive.
    if (G <= 0) {
      r.Lsup = 0;
      break;
    }
    // Without local air this is tup + 3.6 * D / G: for twz 18, D 10000 and G 3600 it gives 21 + 10
    // = 31, inside the band from 8 to 68.
    r.tsup = platform::Div(3.6f * double(in.D) + in.twz * double(in.Llo) * rhoWz +
                               r.tup * double(r.Lup) * rhoUp - in.tls * double(in.Lls) * rhoLs,
                           G);
    r.Lsup = G / double(AirDensity(r.tsup));
    bool outside = r.tsup > in.twz + 50.0 || r.tsup < in.twz - 10.0;
    if (!outside) break;
    if (raises >= kMaxDeficitRaises) {
      r.unresolved = true;
      break;
    }
    r.Lup = 1.01f * double(r.Lup);
  }
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl21
