/*
 * Works from the permitted deviation to the duct: delta gives the area ratio K, K gives the flow
 * excess and resistance, and these give the slot and then the section. Sizes are cut to whole
 * millimetres before the velocity and pressure loss are taken from them.
 */
#include "ventilation/mirl26/constant_slot_duct.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl26 {

using platform::Div;
using platform::Store;

ConstantSlotDuctResult CalculateConstantSlotDuct(const ConstantSlotDuctInput& in) {
  ConstantSlotDuctResult r;
  r.K = Store(1.17f - 1.17f * platform::Exp(-in.delta / 18.0));
  r.P1 = Store(4.6f * platform::Exp(1.6f * double(r.K)) - 4.6f);
  r.zeta = Store(Div(2.5f, platform::Pow(double(r.K) + 0.0005f, 1.5)) - 1.75f);
  // The defaults give K of about 0.499 and P1 of 5.6 %, so 11.7 mm is cut to 11 mm.
  r.b = Store(std::floor(Div(1000.0 * in.L * (1 + 0.01f * double(r.P1)), 3600.0 * in.vmax * in.l)) / 1000);
  r.h = in.h;
  if (r.b > r.h) r.h = Store(2.0 * r.b);
  r.F = Store(Div(double(in.mu) * r.b * in.l, r.K));
  r.B = Store(std::floor(Div(1000.0 * r.F, r.h)) / 1000);
  // Recomputed from the rounded sides: 0.0893 m2 becomes 0.178 by 0.5, or 0.089 m2.
  r.F = Store(double(r.B) * r.h);
  r.v = Store(Div(in.L, 3600.0 * r.F));
  const float rho = frame::AirDensity(in.t);
  r.dP = Store(double(rho) * r.v * r.v * r.zeta / 2);
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl26
