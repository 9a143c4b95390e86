#include "ventilation/mirl21/moisture.h"

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "ventilation/mirl21/saturation.h"

namespace mirl21 {

using frame::AirDensity;
using platform::Div;

PermittedMoisture PermittedMoistureContents(float tin, float tup, float phimax, float B) {
  PermittedMoisture p;
  p.dsatWz = SaturationMoisture(tin, B).dsat;
  p.dsatUp = SaturationMoisture(tup, B).dsat;
  p.dwzmax = p.dsatWz * double(phimax) / 100;
  p.dupmax = p.dsatUp * double(phimax) / 100;
  return p;
}

MoistureResult SolveMoisture(const MoistureInput& in) {
  MoistureResult r;
  const float dwzmax = in.limits.dwzmax;
  const float dupmax = in.limits.dupmax;
  const float rhoUp = AirDensity(in.tup);
  float Lmin = in.Lmin;
  r.Glo = in.Llo * double(AirDensity(in.tin)) / 1000;
  r.Gls = in.Lls * double(AirDensity(in.tls)) / 1000;
  const double Glo = r.Glo, Gls = r.Gls;

  for (int pass = 1;; ++pass) {
    platform::CheckArithmetic();
    float Gmin = Lmin * double(rhoUp) / 1000;
    float Gsup = Glo - Gls + Gmin;
    // First estimate of the upper-zone air, with the working zone at its
    // permitted moisture content.
    float dwz = dwzmax;
    float dmix = Div(in.dsup * double(Gsup) + in.dls * Gls, double(Gsup) + Gls);
    float dup = (double(dwz) - dmix) * in.Kc + dmix;
    float Gup = Div(in.Wm - Glo * dwz + Gls * in.dls + double(Gsup) * in.dsup, dup);
    if (Gup < Gmin) Gup = Gmin;

    // The moisture of the two zones for this upper-zone air. The general
    // supply follows from the air balance (what leaves minus the local
    // supply), so the moisture balance holds with the supply the screen
    // reports. Working zone and upper zone are tied by dup - dmix =
    // Kc (dwz - dmix); the pair is linear and solved at once.
    Gsup = Glo - Gls + Gup;
    dmix = Div(in.dsup * double(Gsup) + in.dls * Gls, double(Gsup) + Gls);
    dwz = Div(in.Wm + Gls * in.dls + double(Gsup) * in.dsup - double(Gup) * dmix * (1.0 - in.Kc),
              Glo + double(in.Kc) * Gup);
    dup = dmix + double(in.Kc) * (double(dwz) - dmix);

    r.Gup = Gup;
    r.Gsup = Gsup;
    r.dwz = dwz;
    r.dup = dup;
    r.Lmin = Lmin;
    if (dwz > dwzmax || dup > dupmax) {
      if (pass >= kMaxMoisturePasses) {
        r.unresolved = true;
        break;
      }
      Lmin = Lmin + 10.0;
      continue;
    }
    if (Gsup < 0) {
      // A local supply larger than the exhausts: remove at least what it
      // brings in, so the general supply is not negative. A remainder of a
      // few units in the last place is the rounding of the flows: that is
      // no general supply at all.
      if (Gsup >= -1e-5 * Gls) {
        r.Gsup = 0;
      } else if (pass >= kMaxMoisturePasses) {
        r.unresolved = true;
      } else {
        Lmin = (Gls - Glo) * 1000 / rhoUp;
        continue;
      }
    }
    break;
  }
  r.Lsup = r.Gsup * 1000.0 / AirDensity(in.tsup);
  r.Lup = r.Gup * 1000.0 / rhoUp;
  r.phiwz = Div(r.dwz * 100.0, in.limits.dsatWz);
  r.phiup = Div(r.dup * 100.0, in.limits.dsatUp);
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl21
