/*
 * Sorts a typed number into accept, ignore or ask again.
 */
#include "heating/mirl44/field_rules.h"

#include <cmath>

namespace mirl44 {

namespace {

bool Whole(float v) { return v == std::floor(v); }

}  // namespace

Verdict Positive(float v) { return v > 0 ? Verdict::Accept : Verdict::Ignore; }

FieldRule WholeFromTo(int low, int high) {
  return [low, high](float v) {
    // The negated test also ignores NaN.
    if (!(v > 0)) return Verdict::Ignore;
    return Whole(v) && v >= low && v <= high ? Verdict::Accept : Verdict::AskAgain;
  };
}

Verdict TimeStep(float v) {
  if (!(v > 0)) return Verdict::Ignore;
  // Turning fractions away here keeps the divisor below from being zero: 0.5 would cast to 0.
  if (!Whole(v) || v > kMaxTimeStep) return Verdict::AskAgain;
  return 3600 % static_cast<int>(v) == 0 ? Verdict::Accept : Verdict::AskAgain;
}

FieldRule BelowInnerCoefficient(const float& inner) {
  // The cell is read at each check, so it must outlive the rule.
  const float* cell = &inner;
  return [cell](float v) {
    if (!(v > 0)) return Verdict::Ignore;
    return v < *cell ? Verdict::Accept : Verdict::AskAgain;
  };
}

}  // namespace mirl44
