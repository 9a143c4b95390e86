/*
 * Finds the three coefficients by substitution from two chord slopes, c first, and evaluates the
 * resulting curve.
 */
#include "common/network/three_point_fit.h"

#include "platform/arith.h"

namespace network {

bool DistinctAbscissae(const CurvePoint& p1, const CurvePoint& p2, const CurvePoint& p3) {
  return p1.x != p2.x && p1.x != p3.x && p2.x != p3.x;
}

CurveCoefficients FitThreePointCurve(const CurvePoint& p1, const CurvePoint& p2,
                                     const CurvePoint& p3) {
  using platform::Div;
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  // The two chord slopes; their sum isolates c, then b and a follow.
  const float s12 = static_cast<float>(Div(y2 - y1, x2 - x1));
  // The slope from p1 to p3 with its sign turned, so that the sum below cancels b and leaves c·(x3
  // − x2). For (0, 1000), (1, 900), (2, 600): s12 = -100, s13 = 200, c = 100, b = 0, a = 1000.
  const float s13 = static_cast<float>(Div(y1 - y3, x3 - x1));
  CurveCoefficients k;
  k.c = static_cast<float>(Div(static_cast<double>(s13) + s12, x3 - x2));
  k.b = static_cast<float>(s12 + (x1 + x2) * k.c);
  k.a = static_cast<float>(y1 - k.b * x1 + k.c * x1 * x1);
  platform::CheckArithmetic();
  return k;
}

float CurveValue(const CurveCoefficients& k, float x) {
  const double v = x;
  return static_cast<float>(k.a + k.b * v - k.c * v * v);
}

}  // namespace network
