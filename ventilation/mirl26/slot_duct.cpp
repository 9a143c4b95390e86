/*
 * Sizes the slot section by section from the duct flow that ComputeDuctFlow returns. An impossible
 * or too high slot ends the work early with a stop reason, so velocities and pressure loss are
 * valid only when stop is None.
 */
#include "ventilation/mirl26/slot_duct.h"

#include <cmath>

#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl26 {

using platform::Div;
using platform::Store;

SlotDuctResult CalculateSlotDuct(const SlotDuctInput& in) {
  SlotDuctResult r;
  r.flow = ComputeDuctFlow(in.L, in.t, in.h, in.b, in.ke);
  const DuctFlow& f = r.flow;
  r.lmax = Store(std::floor(Div(10.0 * 3 * f.Pd, f.R)) / 10);
  // The cut keeps R x / (3 Pd) within 1, so the bracket in X below does not turn negative.
  r.l = in.l > r.lmax ? r.lmax : in.l;
  const float h0 = Store(Div(in.L, 3600.0 * in.vmax * r.l));
  const int N = platform::ToInt(in.N);
  r.A.assign(std::max(N, 0) + 1, 0.0f);
  r.V.assign(r.A.size(), 0.0f);
  r.A[0] = h0;
  r.dx = Store(Div(r.l, in.N));
  for (int i = 1; i <= N; ++i) {
    const double x = double(r.dx) * i;
    const double m = in.mu * x / f.F;
    const double X = Div(1.0, double(h0) * h0) - m * m * (1 - f.R * x / (3.0 * f.Pd));
    platform::CheckArithmetic();
    // No real height satisfies a negative X; its root must not be taken.
    if (X < 0) {
      r.stop = SlotStop::SlotImpossible;
      return r;
    }
    r.A[i] = Store(1 / platform::Sqrt(X));
  }
  if (r.A[N] > in.h) {
    r.stop = SlotStop::SlotTooHigh;
    return r;
  }
  r.dP = Store(f.rho * double(in.vmax) * in.vmax / (2.0 * in.mu * in.mu) + double(f.R) * r.l / 3);
  for (int i = 0; i <= N; ++i) r.V[i] = Store(Div(in.L, 3600.0 * r.A[i] * r.l));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl26
