// Lines that go to the screen or, the same, to the printer: the result
// screens and their printouts share them.
#pragma once
#include <initializer_list>
#include <string_view>

namespace mirl34 {

struct Output {
  bool printer = false;
  void Line(std::string_view cp866 = {}) const;
  // A label followed by its value in free format.
  void Value(std::string_view label, float value) const;
  // A picture string with its values.
  void Picture(std::string_view picture, std::initializer_list<double> values) const;
};

inline constexpr Output kScreen{false};
inline constexpr Output kPrinter{true};

// The message shown in place of a result a search could not reach.
void CalculationImpossible(const Output& out);

}  // namespace mirl34
