// Result lines shared by the screens and their printed reports: each line a
// text and the colour it is shown in.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mirl23 {

struct ReportLine {
  std::string text;  // CP866
  int colour = 7;
};
using ReportLines = std::vector<ReportLine>;

// A label followed by a value in free format.
std::string Labelled(std::string_view label, float value);
// A picture string filled with one value.
std::string Pictured(std::string_view picture, float value);

// The lines at the cursor, each in its colour; light grey after.
void ShowLines(const ReportLines& lines);
// The lines on the printer.
void PrintLines(const ReportLines& lines);

// Clears the screen and prints the lines from the given row.
void ScreenFrom(int row, std::initializer_list<std::string> lines);

}  // namespace mirl23
