#include "heatsupply/common/relative_load.h"

#include <cmath>

#include "platform/arith.h"

namespace heatsupply {

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

ChordResult ChordFixedPoint(const ChordSearch& search, const ChordValue& value) {
  ChordResult result;
  int evaluations = 0;
  // One evaluation within the bound; false ends the search.
  auto evaluate = [&](float& x, float& g) {
    if (++evaluations > search.maxEvaluations) return false;
    const bool ok = value(x, g);
    platform::CheckArithmetic();
    result.x = x;
    result.g = g;
    return ok;
  };
  float a = search.start;
  float b = platform::Store(static_cast<double>(a) + search.step);
  for (;;) {
    // (Re)start from the two points a and b.
    float ga = 0;
    if (!evaluate(a, ga)) return result;
    const int sa = Sign(ga);
    float xp = a;
    float xc = b;
    float gb = 0;
    if (!evaluate(xc, gb)) return result;
    b = xc;
    for (;;) {
      if (std::fabs(static_cast<double>(xc) - xp) < search.tolerance) {
        result.converged = true;
        return result;
      }
      xp = xc;
      // Equal residuals at the two points give no chord: no root is found.
      const double slope = (static_cast<double>(gb) - b) - (static_cast<double>(ga) - a);
      if (slope == 0) return result;
      xc = platform::Store(a - (static_cast<double>(b) - a) * (static_cast<double>(ga) - a) / slope);
      float gc = 0;
      if (!evaluate(xc, gc)) return result;
      if (std::fabs(static_cast<double>(xc) - gc) < search.tolerance) {
        result.converged = true;
        return result;
      }
      if (Sign(gc) == sa) {
        a = xc;
        ga = gc;
        continue;
      }
      b = xc;
      break;
    }
  }
}

double RelativeLoadGraph(double x, double A, double B, double C, double D) {
  return platform::Div((A - B) - (C - B) * platform::Pow(x, 0.8), D - C);
}

bool SolveRelativeLoad(float& x, float A, float B, float C, float D, float& Tout, float& Tret,
                       float E, float F) {
  if (x == 0) x = 0.5f;
  ChordSearch search;
  search.start = x;
  search.step = 0.01f;
  search.tolerance = 0.001f;
  const ChordResult r = ChordFixedPoint(search, [&](float& xi, float& g) {
    // A chord point below no load has no power 0.8: it is taken at no load.
    if (xi < 0) xi = 0;
    g = platform::Store(RelativeLoadGraph(xi, A, B, C, D));
    return true;
  });
  x = r.x;
  Tout = platform::Store(B - (static_cast<double>(B) - E) * x);
  Tret = platform::Store(A - (static_cast<double>(D) - F) * x);
  platform::CheckArithmetic();
  return r.converged;
}

}  // namespace heatsupply
