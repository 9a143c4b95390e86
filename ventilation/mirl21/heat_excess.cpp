/*
 * Two nested searches: the inner one finds, by secants, the supply temperature that reproduces
 * itself through the heat balance; the outer one raises Lup until that temperature and the supply
 * flow are acceptable. The lambda g also writes tup and G into the result, so these hold the
 * values of its latest call, and Lsup is computed from that G.
 */
#include "ventilation/mirl21/heat_excess.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl21 {

using frame::AirDensity;
using platform::Div;

HeatExcessResult SolveHeatExcess(const HeatExcessInput& in) {
  HeatExcessResult r;
  const float rhoWz = AirDensity(in.twz);
  const float rhoLs = AirDensity(in.tls);
  // A flow kept from an earlier run is used again, but not below the current minimum.
  r.Lup = in.Lup < in.Lmin ? in.Lmin : in.Lup;

  // The supply temperature that balances the heat of the room when the
  // supply air is at x: its fixed point x = g(x) is the answer.
  auto g = [&](float x) -> float {
    r.tup = in.Kt * double(in.twz) + (1.0 - in.Kt) * x;
    float rhoUp = AirDensity(r.tup);
    r.G = in.Llo * double(rhoWz) + r.Lup * double(rhoUp) - in.Lls * double(rhoLs);
    if (r.G == 0) return 0.0f;
    return Div(-3.6f * double(in.Q) + in.twz * double(in.Llo) * rhoWz +
                   r.tup * double(r.Lup) * rhoUp - in.tls * double(in.Lls) * rhoLs,
               r.G);
  };

  for (int raises = 0;; ++raises) {
    float x0 = in.twz - 3.0;
    float x1 = x0 + double(0.1f);
    float g0 = g(x0);
    float x2 = x1;
    for (int k = 0;; ++k) {
      platform::CheckArithmetic();
      float g1 = g(x1);
      float s = Div(g0 - double(g1), x0 - double(x1));
      // Where the secant meets y = x. With x0 15, g0 13 and slope 0.5 it gives (13 - 7.5) / 0.5 =
      // 11, and the line indeed has the value 11 at 11.
      x2 = Div(g0 - s * double(x0), 1.0 - s);
      if (k > kMaxSecantRounds) {
        r.approximate = true;
        r.tsup = x2;
        r.Lsup = r.G / double(AirDensity(x2));
        platform::CheckArithmetic();
        return r;
      }
      // Stops when two successive estimates agree to 0.002 %, so G, evaluated at x1, is close
      // enough to serve for x2.
      if (std::fabs(1.0 - Div(x2, x1)) <= double(0.00002f)) break;
      x0 = x1;
      x1 = x2;
      g0 = g1;
    }
    r.tsup = x2;
    r.Lsup = r.G / double(AirDensity(r.tsup));
    double dt = double(r.tsup) - in.twz;
    bool outside = r.Lsup < 0 || dt < -double(in.dtmax) || dt > in.dtmax;
    if (!outside) break;
    if (raises >= kMaxUpperAirRaises) {
      r.approximate = true;
      break;
    }
    r.Lup = 1.01f * double(r.Lup);
  }
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl21
