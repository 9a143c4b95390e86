/*
 * Turns the state of leaking equipment into releases in g/h along two independent paths.
 * PressureLeak evaluates one formula in absolute temperature. PoreLeak first converts widths and
 * depths to metres, then derives pore area, velocity, sucked-in air and release in that order,
 * each from the ones before; its caller must check valid before using them.
 */
#include "roomthermal/mirl15/leak_release.h"

#include "platform/arith.h"

namespace mirl15 {

using platform::Div;
using platform::Store;

float PressureLeak(float M, float t, float k, float P, float V) {
  const double T = static_cast<double>(t) + 273;
  // With M = 27, t = 27, k = 0.001, P = 200 and V = 1, T is 300, the root is 0.3 and G is about
  // 4.07 g/h.
  const float G = Store(67.86f * platform::Sqrt(Div(M, T)) * k * P * V);
  platform::CheckArithmetic();
  return G;
}

PoreLeakResult PoreLeak(const PoreLeakInput& in) {
  PoreLeakResult r;
  const double w = static_cast<double>(in.w) / 1000, delta = static_cast<double>(in.delta) / 1000;
  const double D = static_cast<double>(in.D) / 100;
  const double t = in.t;
  const double rho = Store(Div(353, t + 273));
  const double mu = Store(0.0000000503f * t + 0.00001745f);
  const double nu = Store(Div(mu, rho));
  r.S = Store(static_cast<double>(in.L) * w);
  if (r.S <= 0) return r;
  const double dP = Store(1000 * (static_cast<double>(kAtmosphericPressure) - in.P));
  r.u = Store(Div(w * w * dP, 32 * rho * nu));
  r.La = Store(3600.0 * r.u * r.S);
  // Both values are divisors in the next step. Leaving here keeps S, u and La filled in but valid
  // false, so the release stays 0.
  if (r.u == 0 || delta == 0) return r;
  r.G = Store(Div(1800 * D * D * r.S * in.c, delta * delta * r.u));
  r.valid = true;
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl15
