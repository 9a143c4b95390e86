// Arithmetic errors. Values are stored as float and computed in double. IEEE
// exceptions stay masked; their sticky flags are tested at fixed points (a
// value shown, printed, written, converted to an integer, every key read, the
// end of each calculation and inside every iteration) and raised as run-time
// errors: division by zero 11, overflow 6, invalid operation the domain error.
#pragma once

namespace platform {

// Raises 11, 6 or 5 if a flag is set since the last check, and clears them.
void CheckArithmetic();
// Clears the flags without raising.
void ClearArithmetic();

// Division that raises 11 for any zero divisor (0/0 included, which IEEE
// reports only as invalid).
double Div(double numerator, double denominator);
// Square root, natural logarithm and power that raise the domain error (5)
// where the original did: sqrt of a negative, log of zero or less, a negative
// base to a fraction; 0 to a negative power raises 11.
double Sqrt(double x);
double Ln(double x);
double Pow(double base, double exponent);
// exp that raises 6 when the result overflows a single.
double Exp(double x);
// True when a single holds x: it is finite and short of the largest single
// by less than half a step beyond it (what rounds down to the largest single).
bool FitsSingle(double x);
// A double stored into a single: error 6 when it is out of its range.
float Store(double x);

}  // namespace platform
