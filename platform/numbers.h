// How numbers are shown and read: free format, picture strings, strict number
// entry, the leading-number parse of text fields, and conversion to integer.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Free format, as PRINT shows a number: a blank or "-", the value's shortest
// form with at most 7 significant digits and no leading zero (.25, 20000,
// -3.5), then one blank. Below 0.001 and from 10^7 in exponent form
// (" 1E-04 ", " 1.234568E+07 "). The value is taken as a single first.
std::string FreeFormat(double value);
// The same without the trailing blank (STR$).
std::string StrNum(double value);

// Picture strings (PRINT USING). Items fill the fields from left to right;
// "#" digit positions with an optional "." and "^^^^" for exponent form;
// "\  \" string fields of n + 2 characters; every other character literal. A
// value that does not fit is printed in full after "%". Numbers round half
// away from zero on the decimal value. With more items than fields the
// picture starts again; output stops at a field that has no item left.
using UsingItem = std::variant<double, std::string>;
std::string Using(std::string_view picture, const std::vector<UsingItem>& items);
// Convenience for the common case of numbers only.
std::string Using(std::string_view picture, std::initializer_list<double> values);

// Strict number entry: the whole line is one number (optional sign, digits,
// optional point, optional exponent E or D with sign and digits), blanks
// around it allowed. An empty or blank line is 0. Anything else: nullopt.
std::optional<double> ParseNumber(std::string_view text);

// The leading number of a text (VAL): leading blanks, a sign, digits, a point
// and an exponent read as far as they go; "12abc" is 12, "1,5" is 1, an empty
// or non-numeric text is 0.
double LeadingNumber(std::string_view text);

// A real used as an integer (index, row, count, screen position): the nearest
// whole number, ties to even; error 6 outside -32768..32767.
int ToInt(double value);

}  // namespace platform
