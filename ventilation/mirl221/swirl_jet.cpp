/*
 * Works out how fast and how much cooler or warmer a swirled jet is when it reaches the working
 * zone. CalculateSwirlJet gets the outlet velocity and path height first, then takes m, n and zeta
 * from Coefficients, and builds the decay lengths, the correction Kn and the two warnings on them.
 */
#include "ventilation/mirl221/swirl_jet.h"

#include <algorithm>
#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "ventilation/mirl22/shared/jet_axis.h"
#include "ventilation/mirl221/swirl_jet_types.h"

namespace mirl221 {

using platform::Div;
using platform::Sqrt;
using platform::Store;

SwirlJetCoefficients Coefficients(const SwirlJetInput& in) {
  const SwirlJetType& t = SwirlJetTypes(in.type);
  SwirlJetCoefficients c;
  if (!t.Adjustable()) {
    const float dh = Store(double(in.h) - in.hz);
    const float R = Store(Div(dh, Sqrt(in.F)));
    if (R <= 3) {
      c = {t.mA, t.nA, t.zetaA};
    } else if (R >= 20) {
      c = {t.mB, t.nB, t.zetaA};
    } else {
      // The weight runs from 0 at R = 3 to 1 at R = 20. With F = 0.04 and dh = 2.3, R is 11.5 and
      // w is 0.5, halfway between the sets.
      const double w = (double(R) - 3) / 17;
      c = {Store(t.mA + (double(t.mB) - t.mA) * w), Store(t.nA + (double(t.nB) - t.nA) * w), t.zetaA};
    }
    return c;
  }
  const double r = std::clamp(double(in.r), 0.0, 1.0);
  c.m = Store(t.mA + (double(t.mB) - t.mA) * r);
  c.n = Store(t.nA + (double(t.nB) - t.nA) * r);
  c.zeta = Store(t.zetaA + (double(t.zetaB) - t.zetaA) * r);
  return c;
}

SwirlJetResult CalculateSwirlJet(const SwirlJetInput& in) {
  SwirlJetResult r;
  r.L1 = Store(Div(in.L, in.N));
  r.vo = Store(Div(r.L1, double(in.F) * 3600));
  r.dh = Store(double(in.h) - in.hz);
  r.c = Coefficients(in);
  const double rootF = Sqrt(in.F);
  r.lv = Store(rootF * r.c.m);
  r.lt = Store(rootF * r.c.n);
  const float rho = frame::AirDensity(in.t0);
  r.dP = Store(double(r.vo) * r.vo * r.c.zeta * rho / 2);
  r.H = in.tz == in.t0 ? 100.0f
                       : mirl22::GeometricCharacteristic(r.c.m, r.c.n, r.vo, in.F, Store(double(in.tz) - in.t0));
  // A short path relative to H needs no correction. Otherwise dh = H, for example, gives 2.5 to
  // the power 0.333, about 1.36.
  if (Div(r.H, rootF) > 100 || 0.35f * r.H > r.dh)
    r.Kn = 1;
  else
    r.Kn = Store(platform::Pow(1.5f * Div(r.dh, r.H) * Div(r.dh, r.H) + 1, 0.333f));
  r.v = r.dh <= r.lv ? Store(double(r.vo) * r.Kn) : Store(Div(rootF * r.vo * r.c.m * r.Kn, r.dh));
  // The air under the distributor is taken 3 K above the working zone.
  const double d0 = std::fabs(double(in.t0) - (double(in.tz) + 3));
  double d = 0;
  if (r.Kn != 0) d = r.dh <= r.lt ? Div(d0, r.Kn) : Div(d0 * rootF * r.c.n, double(r.Kn) * r.dh);
  const double s = double(in.t0) - in.tz - 3;
  // d is a magnitude, so the sign of s decides whether it adds to the 3 K or takes from it.
  r.dT = Store(3 + (s > 0 ? 1 : (s < 0 ? -1 : 0)) * Store(d));
  r.vallow = Store(double(in.K) * in.vn);
  r.velocityWarning = r.v > r.vallow;
  r.dTallow = in.tz > in.t0 ? Store(std::fabs(0.4f * (double(in.tz) - in.tlim)))
                            : Store(std::fabs(0.8f * (double(in.tlim) - in.tz)));
  r.temperatureWarning = std::fabs(r.dT) > r.dTallow;
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl221
