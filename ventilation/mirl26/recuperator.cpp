/*
 * Calculates a plate heat exchanger in two stages. The geometry turns the inputs into channels,
 * areas, mass flows and velocities, and the iteration uses these to find the outlet temperatures.
 * A pass takes the air properties at the current mean temperatures, derives the heat flow and new
 * outlets, and compares the new mean difference with the old. Both validity checks belong before
 * these stages, because flows, gaps and plate sizes end up in divisors.
 */
#include "ventilation/mirl26/recuperator.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/arith.h"

namespace mirl26 {

using platform::Div;
using platform::Pow;
using platform::Store;

bool StreamsValid(const RecuperatorInput& in) { return !(in.t2 >= in.t1 || in.L1 <= 0 || in.L2 <= 0); }

bool ConstructionValid(const RecuperatorInput& in) {
  // The negated comparison also rejects NaN, which a test for v <= 0 would let through.
  for (float v : {in.h, in.Lp, in.delta, in.lw, in.n, in.z1, in.z2})
    if (!(v > 0)) return false;
  return true;
}

RecuperatorGeometry ComputeGeometry(const RecuperatorInput& in) {
  RecuperatorGeometry g;
  // The n plates and the casing form n + 1 channels, and an odd one goes to the heated side: 10
  // plates give 5 and 6, 9 plates give 5 and 5.
  const double half = (double(in.n) + 1) / 2;
  g.N1 = Store(std::floor(half));
  g.N2 = Store(std::floor(half) + (half != std::floor(half) ? 1 : 0));
  // Gaps and plate height are in mm, so the free areas take 10^6.
  g.f1 = Store(double(in.z1) * in.h * g.N1 / 1000000);
  g.f2 = Store(double(in.z2) * in.h * g.N2 / 1000000);
  g.A = Store(double(in.Lp) * in.h * in.n / 1000000);
  const double rho1 = Div(353, double(in.t1) + 273), rho2 = Div(353, double(in.t2) + 273);
  g.G1 = Store(in.L1 * rho1 / 3600);
  g.G2 = Store(in.L2 * rho2 / 3600);
  g.w1 = Store(Div(in.L1, 3600.0 * g.f1));
  g.w2 = Store(Div(in.L2, 3600.0 * g.f2));
  platform::CheckArithmetic();
  return g;
}

RecuperatorResult StartValues(const RecuperatorInput& in) {
  RecuperatorResult r;
  // Inlets of 40 and 0 °C start both outlets at 20 °C, and dt at 30 - 10 = 20.
  r.t1out = r.t2out = Store((double(in.t1) + in.t2) / 2);
  r.dt = Store((double(in.t1) + r.t1out) / 2 - (double(in.t2) + r.t2out) / 2);
  return r;
}

namespace {

// Prandtl number of air at t °C.
double Prandtl(double t) { return 1.255f * Pow(1 / (t + 273), 0.1f); }

struct Side {
  double alpha = 0;  // heat transfer coefficient, W/(m2·°C)
  double dP = 0;     // pressure loss, Pa
};

// One side of the pack: mean temperature Tm, velocity w, flow length l and
// gap z in m, turns m, inlet plus outlet temperature tSum.
Side SideOf(double Tm, double Prw, double w, double l, double z, double m, double tSum) {
  Side s;
  const double lambda = 0.025f + 0.00007f * Tm;
  const double nu = (0.0000000503f * Tm + 0.00001745f) * (Tm + 273) / 353;
  const double Re = Div(w * l, nu);
  const double Pr = Prandtl(Tm);
  const double Nu = 0.037f * Pow(Re, 0.8f) * Pow(Pr, 0.43f) * Pow(Div(Pr, Prw), 0.25f);
  s.alpha = Div(Nu * lambda, l);
  const double xi = 0.11f * Pow(Div(68 * nu, w * z) + Div(0.0001f, z), 0.25f);
  // 353 / (tSum + 546) is half the air density at the mean temperature, so the resistance sum is
  // multiplied by the dynamic pressure.
  s.dP = Div((1.2f * m + 0.87f + xi * l / z) * w * w * 353, tSum + 546);
  return s;
}

}  // namespace

RecuperatorResult IterateRecuperator(const RecuperatorInput& in, const RecuperatorGeometry& g) {
  RecuperatorResult r = StartValues(in);
  const double l1 = in.Lp / 1000.0;
  const double l2 = (in.scheme == FlowScheme::CrossFlow ? in.h : in.Lp) / 1000.0;
  const double z1 = in.z1 / 1000.0, z2 = in.z2 / 1000.0;
  for (r.passes = 1; r.passes <= kMaxRecuperatorPasses; ++r.passes) {
    const double T1 = (double(in.t1) + r.t1out) / 2, T2 = (double(in.t2) + r.t2out) / 2;
    // A large heat flow can throw an outlet below absolute zero, where the fractional power in
    // Prandtl has no real value. The return leaves converged false.
    if (!(T1 > -273 && T2 > -273)) return r;
    const double tw = (T1 + T2) / 2;
    const double Prw = Prandtl(tw);
    const Side hot = SideOf(T1, Prw, g.w1, l1, z1, in.m1, double(in.t1) + r.t1out);
    const Side cold = SideOf(T2, Prw, g.w2, l2, z2, in.m2, double(in.t2) + r.t2out);
    r.dP1 = Store(hot.dP);
    r.dP2 = Store(cold.dP);
    r.k = Store(Div(1, Div(1, hot.alpha) + Div(in.delta, 1000.0 * in.lw) + Div(1, cold.alpha)));
    r.Q = Store(double(r.k) * g.A * r.dt);
    r.t1out = Store(in.t1 - Div(r.Q, 1005.0 * g.G1));
    r.t2out = Store(in.t2 + Div(r.Q, 1005.0 * g.G2));
    double dtNew;
    if (in.scheme == FlowScheme::CrossFlow) {
      dtNew = (double(in.t1) + r.t1out) / 2 - (double(in.t2) + r.t2out) / 2;
    } else {
      float a, b;
      if (in.scheme == FlowScheme::Counterflow) {
        a = Store(double(in.t1) - r.t2out);
        b = Store(double(r.t1out) - in.t2);
      } else {
        a = Store(double(in.t1) - in.t2);
        b = Store(std::fabs(double(r.t1out) - r.t2out));
      }
      if (b > a) std::swap(a, b);
      if (!(a > 0 && b > 0)) return r;
      // Equal end differences would give 0/0 in the logarithmic mean, so their common value is
      // used. Ends of 30 and 10 give 20 / ln 3 = 18.2.
      dtNew = a == b ? a : (double(a) - b) / std::log(double(a) / b);
    }
    platform::CheckArithmetic();
    if (std::fabs(dtNew - r.dt) < 0.01) {
      r.converged = true;
      return r;
    }
    // The old value weighs ten times the new: 20 followed by 9 gives 209 / 11 = 19.
    r.dt = Store((10.0 * r.dt + dtNew) / 11);
  }
  // The loop leaves the counter one above the limit.
  r.passes = kMaxRecuperatorPasses;
  return r;
}

}  // namespace mirl26
