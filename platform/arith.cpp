/*
 * Turns floating-point faults into run-time errors. The functions here test their arguments before
 * computing, while CheckArithmetic looks at the flags left by earlier arithmetic; both raise
 * through RaiseClean.
 */
#include "platform/arith.h"

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "platform/errors.h"

namespace platform {
namespace {

constexpr int kWatched = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// Raising an error clears the flags, so one fault is reported once.
[[noreturn]] void RaiseClean(int code) {
  std::feclearexcept(kWatched);
  Raise(code);
}

}  // namespace

void CheckArithmetic() {
  int flags = std::fetestexcept(kWatched);
  if (flags == 0) return;
  // With several flags set, division by zero is reported ahead of overflow, and overflow ahead of
  // a domain error.
  if (flags & FE_DIVBYZERO) RaiseClean(kErrDivisionByZero);
  if (flags & FE_OVERFLOW) RaiseClean(kErrOverflow);
  RaiseClean(kErrDomain);
}

void ClearArithmetic() { std::feclearexcept(kWatched); }

double Div(double numerator, double denominator) {
  if (denominator == 0) RaiseClean(kErrDivisionByZero);
  return numerator / denominator;
}

double Sqrt(double x) {
  if (!(x >= 0)) RaiseClean(kErrDomain);  // negative or not a number
  return std::sqrt(x);
}

double Ln(double x) {
  if (!(x > 0)) RaiseClean(kErrDomain);
  return std::log(x);
}

double Pow(double base, double exponent) {
  if (std::isnan(base) || std::isnan(exponent)) RaiseClean(kErrDomain);
  if (base == 0 && exponent < 0) RaiseClean(kErrDivisionByZero);
  if (base < 0 && exponent != std::trunc(exponent)) RaiseClean(kErrDomain);
  return std::pow(base, exponent);
}

double Exp(double x) {
  if (std::isnan(x)) RaiseClean(kErrDomain);
  if (x > std::log(static_cast<double>(FLT_MAX))) RaiseClean(kErrOverflow);
  return std::exp(x);
}

// The limit is FLT_MAX plus half its last step, 2^128 - 2^103; from there on rounding to float
// would give infinity. False for not a number.
bool FitsSingle(double x) { return std::fabs(x) < FLT_MAX + 0.5 * std::ldexp(1.0, 104); }

float Store(double x) {
  // Tested first, since FitsSingle would otherwise turn not a number into an overflow.
  if (std::isnan(x)) RaiseClean(kErrDomain);
  if (!FitsSingle(x)) RaiseClean(kErrOverflow);
  // Values a hair above the largest single still round down to it.
  if (std::fabs(x) > FLT_MAX) return x > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(x);
}

}  // namespace platform
