/*
 * Sizes the holes of the duct one after another from hole 1, whose area follows from the flow, the
 * velocity limit and the count. A later area is derived from the one before it, so the order of
 * the loop matters, and an impossible hole ends the work with stopped set. Velocities, pressure
 * loss and spacing are filled in once the areas are complete.
 */
#include "ventilation/mirl26/hole_duct.h"

#include <cmath>

#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl26 {

using platform::Div;
using platform::Store;

float GeometricHoleLimit(float h, float b, float l) {
  return Store(std::floor(Div(100.0 * EquivalentDiameter(h, b), l)));
}

HoleDuctResult CalculateHoleDuct(const HoleDuctInput& in) {
  HoleDuctResult r;
  r.flow = ComputeDuctFlow(in.L, in.t, in.h, in.b, in.ke);
  const DuctFlow& f = r.flow;
  r.n = in.n;
  r.nFr = Store(std::floor(Div(2.0 * f.Pd, double(f.R) * in.l)));
  if (r.nFr < r.n) r.n = r.nFr;
  const int n = platform::ToInt(r.n);
  r.A.assign(std::max(n, 0) + 1, 0.0f);
  r.V.assign(r.A.size(), 0.0f);
  // The defaults, 1000 m3/h, 3 m/s and 10 holes, give 1000 / 108000 = 0.00926 m2.
  r.A[1 < r.A.size() ? 1 : 0] = Store(Div(in.L, 3600.0 * in.vmax * r.n));
  const double muF = Div(in.mu, f.F);
  for (int i = 1; i <= n - 1; ++i) {
    const double a = r.A[i];
    const double X = Div(1.0, a * a) -
                     muF * muF *
                         (double(i + 1) * (i + 1) - double(i) * i -
                          double(i) * i * f.R * in.l / (double(r.n) * f.Pd));
    platform::CheckArithmetic();
    if (X < 0) {
      r.stopped = true;
      return r;
    }
    r.A[i + 1] = Store(1 / platform::Sqrt(X));
  }
  r.dP = Store(f.rho * double(in.vmax) * in.vmax / (2.0 * in.mu * in.mu) + double(f.R) * in.l / 3);
  for (int i = 1; i <= n; ++i) r.V[i] = Store(Div(in.L, 3600.0 * r.A[i] * r.n));
  r.s = Store(in.l / (double(r.n) + 1));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl26
