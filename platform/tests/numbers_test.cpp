/*
 * Checks how numbers are printed, parsed, rounded and guarded against arithmetic errors. Printing
 * covers a free format of seven digits and pictures with fixed fields; parsing comes in a strict
 * form and in one that reads as far as it can. The last test follows floating-point flags: an
 * operation sets one, and the next check turns it into a run-time error and clears it.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/arith.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/testing.h"

namespace platform {
namespace {

using platform::testing::ErrorOf;

TEST(FreeFormat, Table) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.25, " .25 "},
      {20000, " 20000 "},
      {-3.5, "-3.5 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {1E-04, " 1E-04 "},
      {0.001, " .001 "},
      {12345678, " 1.234568E+07 "},
      {9999999, " 9999999 "},
      {1e7, " 1E+07 "},
      {1.0 / 3, " .3333333 "},
      {-2.0 / 3, "-.6666667 "},
      {0.1f, " .1 "},
      {123.456f, " 123.456 "},
      {31.5, " 31.5 "},
      {-0.00012, "-1.2E-04 "},
  };
  // A blank or minus comes first and a blank last. Seven digits are the limit: 9999999 is printed
  // in full, while 12345678 is rounded to 1.234568E+07. The zero before the point is dropped.
  for (const Case& c : cases) EXPECT_EQ(FreeFormat(c.value), c.text) << c.value;
  // StrNum keeps the place for the sign but adds no blank at the end.
  EXPECT_EQ(StrNum(10), " 10");
}

// A value too wide for its field is printed in full behind a "%". Width is judged after rounding:
// 999.96 becomes 1000.0 and no longer fits "###.#". Ties go away from zero, so 2.5 gives 3, unlike
// in ToInt. With "##.##^^^^" one of the two leading places is kept for the sign, so 234.56 becomes
// 2.35E+02. For -0.5 in "#.##" the minus takes the place of the zero.
TEST(Using, Table) {
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"###.#", 3.14159, "  3.1"},
      {"###.#", -3.14159, " -3.1"},
      {"###.#", 12345, "%12345.0"},
      {"###.#", -123.4, "%-123.4"},
      {"###.#", 999.96, "%1000.0"},
      {"#######", 9999999, "9999999"},
      {"###.#", 1e30, "%1E+30"},
      {"########", -1.4285714e32, "%-1.428571E+32"},
      {".####^^^^", 1234.5, ".1235E+04"},
      {".####^^^^", 0.000123456, ".1235E-03"},
      {"##.##^^^^", 234.56, " 2.35E+02"},
      {"##.##^^^^", -234.56, "-2.35E+02"},
      {"##", 2.5, " 3"},
      {"##", -2.5, "-3"},
      {"##", 3.5, " 4"},
      {"#.##", 2.675f, "2.68"},   // the single's decimal value is 2.675
      {"###.##", -1.86e-6, "  0.00"},  // rounded to zero: no sign
      {"###.##", -0.0, "  0.00"},
      {"##.##", 0.5, " 0.50"},
      {"#.##", -0.5, "-.50"},
      {".##", 0.25, ".25"},
      {"F= ###.# %", 12.34, "F=  12.3 %"},
      {"P=###### Па", 101325, "P=101325 Па"},
      {"###.", 12, " 12."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(Using(ToCp866(c.picture), {c.value})), c.text) << c.picture << " " << c.value;
}

TEST(Using, ItemsFieldsAndReuse) {
  // Literal text up to the next field after the last item, then stop.
  EXPECT_EQ(Using("a=## b=## c", {1, 2}), "a= 1 b= 2 c");
  EXPECT_EQ(Using("a=## b=## c", {1}), "a= 1 b=");
  // More items than fields: the picture starts again.
  EXPECT_EQ(Using("[##]", {1, 2, 3}), "[ 1][ 2][ 3]");
  EXPECT_EQ(Using("x", {}), "x");
  // String fields of n + 2 characters; "!" and "&" are literal.
  EXPECT_EQ(Using("\\  \\|## & !", {std::string("abcdef"), 5.0}), "abcd| 5 & !");
  // The field is four characters wide, two blanks and two backslashes, so a shorter text is filled
  // up with blanks.
  EXPECT_EQ(Using("\\  \\|", {std::string("ab")}), "ab  |");
  // This picture is not converted to CP866; bytes that belong to no field pass through unchanged.
  EXPECT_EQ(Using("│ ###.# │", {1.25}), "│   1.3 │");  // box drawing as literal text
  // A string item does not fit a number field and raises an error.
  EXPECT_EQ(ErrorOf([] { Using("##", std::vector<UsingItem>{std::string("a")}); }), kErrBadData);
}

// A blank line counts as 0, but anything left over after the number gives no value at all. 1e39 is
// well formed and still refused, since it exceeds the range of a single, about 3.4e38.
TEST(ParseNumber, StrictWholeLine) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"", 0.0},        {"   ", 0.0},     {"12", 12.0},   {" -3.5 ", -3.5}, {"+.5", 0.5},
      {"5.", 5.0},      {"1E3", 1000.0},  {"1d-2", 0.01}, {"2.5e+1", 25.0}, {"1,5", std::nullopt},
      {"12abc", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt}, {"1E", std::nullopt},
      {"1 2", std::nullopt},   {"--1", std::nullopt}, {"1e39", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, ReadsAsFarAsItGoes) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12}, {"1,5", 1}, {"", 0}, {"abc", 0}, {"  -2.5e1x", -25}, {"3e", 3}, {".5.5", 0.5},
      {" 0", 0},
  };
  // Parsing stops at the first character that cannot continue the number, so "3e" gives 3 because
  // no digits follow the exponent letter. With no number at all the result is 0.
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(ToInt, TiesToEvenAndRange) {
  EXPECT_EQ(ToInt(2.5), 2);
  EXPECT_EQ(ToInt(3.5), 4);
  EXPECT_EQ(ToInt(-2.5), -2);
  EXPECT_EQ(ToInt(2.4999), 2);
  EXPECT_EQ(ToInt(-0.6), -1);
  // The range is checked after rounding: 32767.4 rounds down into range, while 32767.5 does not.
  EXPECT_EQ(ToInt(32767.4), 32767);
  EXPECT_EQ(ToInt(-32768), -32768);
  EXPECT_EQ(ErrorOf([] { ToInt(32767.5); }), kErrOverflow);  // ties to 32768
  EXPECT_EQ(ErrorOf([] { ToInt(-32769); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { ToInt(1e10); }), kErrOverflow);
}

TEST(Arithmetic, FlagsBecomeErrors) {
  // Floating-point flags outlast the code that set them, so earlier work has to be cleared first.
  ClearArithmetic();
  // Volatile keeps the compiler from working out the results at build time, in which case no flag
  // would be set at run time.
  volatile double zero = 0, one = 1, big = 1e300;
  volatile double r = one / zero;
  EXPECT_EQ(ErrorOf([] { CheckArithmetic(); }), kErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { CheckArithmetic(); }), 0);  // raised once, then clear
  // Div reports 0 / 0 as a division by zero, whereas the plain operator further down sets only the
  // invalid flag and ends as kErrDomain.
  EXPECT_EQ(ErrorOf([&] { Div(zero, zero); }), kErrDivisionByZero);
  EXPECT_EQ(ErrorOf([&] { Div(one, zero); }), kErrDivisionByZero);
  EXPECT_EQ(Div(one, 4), 0.25);
  // 1e300 is a valid double but too large for the single that Store produces. The error is
  // reported at once and leaves no flag for the next check.
  EXPECT_EQ(ErrorOf([&] { Store(big); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { CheckArithmetic(); }), 0);
  r = big * big;
  EXPECT_EQ(ErrorOf([] { CheckArithmetic(); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { Sqrt(-1); }), kErrDomain);
  r = zero / zero;  // invalid only
  EXPECT_EQ(ErrorOf([] { CheckArithmetic(); }), kErrDomain);
  EXPECT_EQ(ErrorOf([] { Ln(0); }), kErrDomain);
  // A negative base has no real result for a fractional exponent; with a whole one, as in Pow(-2,
  // 3), it is allowed.
  EXPECT_EQ(ErrorOf([] { Pow(-8, 1.0 / 3); }), kErrDomain);
  EXPECT_EQ(ErrorOf([] { Pow(0, -1); }), kErrDivisionByZero);
  EXPECT_EQ(Pow(-2, 3), -8);
  // The result, about 2.7E+43, would fit a double, so the limit applied here is that of a single.
  EXPECT_EQ(ErrorOf([] { Exp(100); }), kErrOverflow);
  EXPECT_EQ(Store(3.4028235e38), 3.4028235e38f);
  // Valid library calls leave no flag behind.
  r = Sqrt(2) + Ln(3) + Pow(2.5, 1.7) + Exp(3);
  (void)ParseNumber("1.5e3");
  (void)FreeFormat(r);
  EXPECT_EQ(ErrorOf([] { CheckArithmetic(); }), 0);
  // A pending error surfaces when a value is shown.
  r = one / zero;
  // The 1 itself is harmless; the error comes from the division before it.
  EXPECT_EQ(ErrorOf([] { FreeFormat(1); }), kErrDivisionByZero);
}

}  // namespace
}  // namespace platform
