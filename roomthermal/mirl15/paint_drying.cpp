/*
 * Computes how much thinner evaporates before and after a painted surface enters the workshop.
 * Four polynomials correct the rate constant k20, and the corrected rate then gives the fraction
 * released by each of the two moments.
 */
#include "roomthermal/mirl15/paint_drying.h"

#include "platform/arith.h"

namespace mirl15 {

using platform::Store;

PaintDryingResult PaintDrying(const PaintDryingInput& in) {
  PaintDryingResult r;
  const double T = static_cast<double>(in.t) + 50;
  // The factors are close to 1 at reference conditions: t = 20 gives T = 70 and Kt of about 1.
  r.Kt = Store(0.1168572f * T - 0.0028f * T * T - 1.3f + 0.000022857f * T * T * T);
  const double phi = in.phi;
  r.Kphi = Store(1.976f - 0.06024f * phi + 0.00112f * phi * phi - 0.000006552f * phi * phi * phi);
  const double v = in.v;
  r.Kv = Store(1 + 5.572917f * v - 6.75f * v * v + 3.177085f * v * v * v);
  const double q = in.q;
  r.Kq = Store(1.2f - 2.216905f * q + 1.349524f * q * q - 0.2314286f * q * q * q);
  r.k = Store(static_cast<double>(in.k20) * r.Kt * r.Kphi * r.Kv * r.Kq * in.Ko);
  r.G = Store(0.01f * static_cast<double>(in.kApp) * in.kEx * in.s * in.m);
  const double f1 = 1 - platform::Exp(-static_cast<double>(r.k) * in.tau1);
  const double f2 = 1 - platform::Exp(-static_cast<double>(r.k) * (static_cast<double>(in.tau1) + in.tau2));
  r.before = Store(r.G * f1);
  // Only the share added after tau1 counts here. With G = 150, k = 0.1 and both times 10 min, f1
  // is 0.632 and f2 is 0.865, so before is about 94.8 and inside about 34.9.
  r.inside = Store(r.G * (f2 - f1));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl15
