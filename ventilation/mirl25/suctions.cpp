/*
 * Works out the exhaust flow, in m3/h, of a side, a rim or a ring rim suction from sizes,
 * temperatures and correction factors. The three calculations share no state and start alike, with
 * a temperature difference held up by RaisedDifference. The side and ring ones turn it into a heat
 * flow Q and scale a flow drawn from Q by their factors, while the rim one goes from the
 * difference straight to the flow. Within each, a step feeds the next, so their order matters, and
 * CheckArithmetic comes last, once all the arithmetic is done.
 */
#include "ventilation/mirl25/suctions.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl25 {

using platform::Div;
using platform::Pow;
using platform::Sqrt;

namespace {
constexpr float kFourThirds = 4.0f / 3.0f;
constexpr float kFiveThirds = 5.0f / 3.0f;
constexpr float kSevenThirds = 7.0f / 3.0f;
}  // namespace

float SurfaceFactorKt(float ts) { return static_cast<float>(Div(455, 0.13f * ts + 273)); }

// The floor also replaces a negative difference. For a source of 1 by 0.5 m, de is 0.667 and the
// floor 8.95 / 0.667 = 13.4, so 30 against 20 °C counts as 13.4 and not 10.
float RaisedDifference(float ts, float ta, float minimum) {
  const float dt = static_cast<float>(double(ts) - ta);
  return dt < minimum ? minimum : dt;
}

SideSuctionResult SideSuction(const SideSuctionInput& in, int scheme, float alpha) {
  SideSuctionResult r;
  r.de = static_cast<float>(Div(2.0 * in.L * in.B, double(in.L) + in.B));
  r.dt = RaisedDifference(in.ts, in.ta, static_cast<float>(Div(8.95f, r.de)));
  r.Q = static_cast<float>(1.3f * Pow(r.dt, kFourThirds) * SurfaceFactorKt(in.ts) * in.L * in.B);
  // Half the sum of both projections and the straight distance: 1 and 1 give 0.5 · (2 + 1.414) =
  // 1.707.
  r.x = static_cast<float>(0.5f * (double(in.xh) + in.xv + std::sqrt(double(in.xh) * in.xh + double(in.xv) * in.xv)));
  const float ds = static_cast<float>(Div(2.0 * in.l * in.b, double(in.l) + in.b));
  r.r = static_cast<float>(Div(4.17f, double(r.x) + r.de) * ds);
  const double rr = double(r.r) * r.r;
  const double ratio = Div(in.b, in.l);
  switch (scheme) {
    case 1: r.ks = static_cast<float>(0.22f * (1 - 0.0625f * rr)); break;
    case 2: r.ks = static_cast<float>((0.32f + 0.06f * Pow(ratio, kSevenThirds)) * (1 - 0.0625f * rr)); break;
    case 3: r.ks = static_cast<float>((0.2f + 0.025f * Pow(ratio, kSevenThirds)) * (1 - 0.0625f * rr)); break;
    // Takes schemes 4 and 5. They share one formula in the angle, in radians, and 5 then divides
    // it by 1.6.
    default: {
      const float phi = static_cast<float>(alpha * 3.1416f / 180.0);
      r.ks = static_cast<float>((0.15f + 0.043f * phi) * (1 - 0.25f * (1 - 0.32f * phi) * rr));
      if (scheme == 5) r.ks = static_cast<float>(r.ks / 1.6f);
    }
  }
  r.K1 = static_cast<float>(20.8f * Pow(Div(double(r.de) * r.de, double(in.xv) * r.Q), 0.333f) * in.v + 1);
  r.Lo = static_cast<float>(310 * Pow(Pow(double(r.x) + r.de, 5) * r.Q, 0.333f) * r.K1 * r.ks * in.kt);
  platform::CheckArithmetic();
  return r;
}

RimSuctionResult RimSuction(const RimSuctionInput& in, float Kb, BlowOver blow, float k1, float k2, float k3) {
  RimSuctionResult r;
  // The floor is the same 8.95/de as for the side suction, with de = 2·B·L/(L + B) folded into one
  // division.
  r.dt = RaisedDifference(in.tl, in.ta,
                          static_cast<float>(Div(8.95f * (double(in.L) + in.B), 2.0 * in.B * in.L)));
  // Kb, k1 to k3, kt and the depth h enter only this branch.
  if (blow == BlowOver::None) {
    const double K = (1 + 0.16f * r.dt) * in.B * in.L * Kb * k1 * k2 * k3 * in.kt;
    const double depth = 0.53f * Div(double(in.B) * in.L, double(in.B) + in.L) + in.h;
    r.Lo = static_cast<float>(1400 * Pow(depth, 0.333f) * K);
  } else {
    r.Lo = static_cast<float>(1200 * Pow(in.B, 1.5f) * (1 + 0.03f * r.dt) * in.L);
    // Two-sided blow-over replaces the value above by 0.7 of it: 595 becomes 417 for the default
    // bath.
    if (blow == BlowOver::TwoSided) r.Lo = static_cast<float>(0.7f * 1200 * Pow(in.B, 1.5f) * (1 + 0.03f * r.dt) * in.L);
    r.Lb = static_cast<float>((60 + 60 * 0.03f * r.dt) * in.B * in.L);
  }
  platform::CheckArithmetic();
  return r;
}

RingSuctionResult RingRimSuction(const RingSuctionInput& in) {
  RingSuctionResult r;
  const float F = static_cast<float>(3.1416f * in.d * double(in.d) / 4);
  const float dt = RaisedDifference(in.ts, in.ta, static_cast<float>(Div(8.95f, in.d)));
  r.Q = static_cast<float>(1.3f * Pow(dt, kFourThirds) * SurfaceFactorKt(in.ts) * F);
  r.L0 = static_cast<float>(69.3f * Pow(r.Q, 0.333f) * Pow(in.d, kFiveThirds));
  r.K1 = static_cast<float>(42.4f * Sqrt(Div(double(in.v) * in.v * in.v * in.d, r.Q)) + 1);
  // The numerator is 1 when h is 0.1 of D or d is 0.875 of D.
  r.K2 = static_cast<float>(Div((0.1f - Div(in.h, in.D)) * (Div(in.d, in.D) - 0.875f) * 12 / 0.875f + 1,
                                1.7f * Div(in.b, in.D) + 0.2f));
  r.Lo = static_cast<float>(double(r.L0) * r.K1 * in.kt * r.K2);
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl25
