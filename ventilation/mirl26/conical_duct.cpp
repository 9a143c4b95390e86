/*
 * Sizes a tapering duct in two steps, because the limit of its end height comes out of the first.
 * CalculateConicalRoot finds the outflow and root velocities, the width and that limit;
 * CalculateConicalDuct then takes this root with the end height chosen within the limit and gives
 * the outlets and the pressure loss.
 */
#include "ventilation/mirl26/conical_duct.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "ventilation/mirl26/duct_flow.h"

namespace mirl26 {

using platform::Div;
using platform::Store;

ConicalRoot CalculateConicalRoot(ConicalDuctInput& in) {
  ConicalRoot r;
  // Keeps the height difference under the square root from going negative. The raised H returns to
  // the caller through the reference and is the one the result shows.
  if (in.H < in.hwz) in.H = in.hwz;
  r.bs = Store(in.s / 1000.0);
  r.vo = Store(in.vwz * platform::Sqrt((0.5 * (double(in.H) - in.hwz) / r.bs + 0.205f) / 0.866f));
  r.vd = Store(1.5f * double(r.vo));
  const float F0 = Store(Div(in.L, 3600.0 * r.vd));
  // With the default inputs vo is about 2.785, vd 4.178 and F0 0.0665, so 13.298 is cut to 13 and
  // B is 0.13 m.
  r.B = Store(std::floor(Div(100.0 * F0, in.h0)) / 100);
  // 0.65 held in single precision lies just below 0.65: a root of 0.5 m
  // gives 0.324, not 0.325.
  r.hendMax = Store(std::floor(1000.0 * 0.65f * in.h0) / 1000);
  platform::CheckArithmetic();
  return r;
}

ConicalDuctResult CalculateConicalDuct(const ConicalDuctInput& in, const ConicalRoot& root) {
  ConicalDuctResult r;
  r.q1 = Store(3600.0 * root.vo * root.B * root.bs);
  r.vlast = Store(Div(r.q1, 3600.0 * root.B * in.hend));
  // Only whole outlets count: the default root gives q1 of about 39.1, so 25.57 becomes 25
  // outlets, spaced 5 / 25 = 0.2 m.
  r.n = Store(std::floor(Div(in.L, r.q1)));
  r.a = Store(std::floor(Div(100.0 * in.l, r.n)) / 100);
  const float d1 = Store(Div(2.0 * root.B * in.h0, double(root.B) + in.h0));
  const float d2 = Store(Div(2.0 * root.B * in.hend, double(root.B) + in.hend));
  r.dm = Store((double(d1) + d2) / 2);
  const float rho = frame::AirDensity(in.t);
  const float Pd = Store(double(rho) * root.vd * root.vd / 2);
  const float Re = Store(double(root.vd) * r.dm / 0.000015f);
  r.lambda = AltshulFriction(0.16499999f, Re, Div(in.ke, 1000.0 * r.dm));
  const double ratio = Div(root.vo, root.vd);
  r.dP = Store(Div(double(r.lambda) * Pd * in.l, r.dm) +
               0.122f * double(root.vd) * root.vd * (ratio * ratio + 1));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl26
