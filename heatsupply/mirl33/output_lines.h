// Lines that go to the screen or, the same, to the printer: result screens and
// their printouts share them.
#pragma once
#include <initializer_list>
#include <string_view>

namespace mirl33 {

struct Output {
  bool printer = false;
  void Line(std::string_view cp866 = {}) const;
  void Text(std::string_view cp866) const;  // no line end
  // A label followed by its value in free format (and a tail).
  void Value(std::string_view label, float value, std::string_view tail = {}) const;
  // A picture string with its values.
  void Picture(std::string_view picture, std::initializer_list<double> values) const;
};

inline constexpr Output kScreen{false};
inline constexpr Output kPrinter{true};

// The message shown where a calculation cannot be made with the data given.
void CalculationImpossible(const Output& out = kScreen);

}  // namespace mirl33
