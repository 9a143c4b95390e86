/*
 * Stateless formulas that lead from water flow to heater size: Alpha gives the coefficient on one
 * side of the tubes, OverallCoefficient joins both sides with the wall, and RequiredSurface
 * divides the load by that result and the log-mean difference.
 */
#include "heatsupply/mirl33/heat_transfer.h"

#include "platform/arith.h"

namespace mirl33 {

double AlphaTurbulent(double t, double w, double d) {
  return (1630 + 21 * t - 0.041f * t * t) * platform::Pow(w, 0.8f) / platform::Pow(d, 0.2f);
}

double AlphaLaminar(double t, double w, double d, double lmtd) {
  // Both terms in the bracket are linear in t.
  return (93.04f + 1.163f * (0.6f * t - 0.0015f * t)) * platform::Pow(w, 0.2f) *
         platform::Pow(lmtd, 0.1f) / platform::Pow(d, 0.5f);
}

double Reynolds(double w, double d) { return w * d / kViscosity; }

double Alpha(double t, double w, double d, double lmtd) {
  if (Reynolds(w, d) < kLaminarReynolds) return AlphaLaminar(t, w, d, lmtd);
  return AlphaTurbulent(t, w, d);
}

double AnnulusDiameter(const HeaterType& h) {
  const double D = h.shell, z = h.tubes;
  // Four times the flow area over the wetted perimeter, with pi cancelled; the 1000 turns mm into
  // m.
  return (D * D - z * kTubeOuter * kTubeOuter) / (D + z * kTubeOuter) / 1000;
}

double OverallCoefficient(double alphaTube, double alphaAnnulus) {
  return platform::Div(1, platform::Div(1, alphaTube) + kWallTerm + platform::Div(1, alphaAnnulus));
}

double Lmtd(double da, double db) {
  // Equal differences would give 0 / ln 1, that is 0 / 0.
  if (da == db) return da;
  return platform::Div(da - db, platform::Ln(platform::Div(da, db)));
}

double RequiredSurface(double q, double k, double lmtd) {
  return platform::Div(q * 1000, k * lmtd * kSurfaceFactor);
}

}  // namespace mirl33
