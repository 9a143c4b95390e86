// SecantFixedPoint: solves x = g(x) by secant steps on the two last trials.
#pragma once
#include <cmath>

#include "platform/arith.h"

namespace mirl28 {

struct SecantResult {
  float value = 0;           // g at the last trial
  bool equalTrials = false;  // the two trial values met; the caller names the result
  bool converged = true;     // false when the step bound was reached
};

// The iteration stops when the secant's next point Pn lies within 0.0001 of
// g's last value relative to it, or within absTolerance of it (so that an
// answer of 0 can be reached), and returns g's last value. It never runs more
// than maxSteps steps: it then returns the last value with converged = false.
//
// The second trial is 1.01·pa. From a start of 0 that equals the first; the
// iteration then returns with equalTrials set, unless zeroStart is given, in
// which case the second trial is zeroStart.
template <class G>
SecantResult SecantFixedPoint(G g, float pa, float absTolerance, float zeroStart = 0,
                              int maxSteps = 1000) {
  SecantResult result;
  float pb = static_cast<float>(1.01f * static_cast<double>(pa));
  if (pb == pa && zeroStart != 0) pb = pa + zeroStart;
  float ga = g(pa);
  for (int step = 1;; ++step) {
    const float gb = g(pb);
    result.value = gb;
    if (pa == pb) {
      result.equalTrials = true;
      return result;
    }
    const float m = static_cast<float>(platform::Div(static_cast<double>(ga) - gb,
                                                     static_cast<double>(pa) - pb));
    const float pn = static_cast<float>(
        platform::Div(ga - static_cast<double>(m) * pa, 1.0 - m));
    platform::CheckArithmetic();
    const bool relative = gb != 0 && std::fabs(static_cast<double>(pn) / gb - 1) <= 0.0001;
    if (relative || std::fabs(static_cast<double>(pn) - gb) <= absTolerance) return result;
    if (step >= maxSteps) {
      result.converged = false;
      return result;
    }
    pa = pb;
    ga = gb;
    pb = pn;
  }
}

// Tolerances of the absolute stop test.
inline constexpr float kPressureTolerance = 1e-3f;  // Pa
inline constexpr float kFlowTolerance = 1e-6f;      // m3/s

}  // namespace mirl28
