/*
 * Formats values into text and sends lines to the screen or the printer; both outputs take the
 * same line type, but the printer uses its text alone.
 */
#include "ventilation/mirl23/report_lines.h"

#include "platform/console.h"
#include "platform/numbers.h"

namespace mirl23 {

std::string Labelled(std::string_view label, float value) {
  return std::string(label) + platform::FreeFormat(value);
}

std::string Pictured(std::string_view picture, float value) { return platform::Using(picture, {value}); }

void ShowLines(const ReportLines& lines) {
  for (const ReportLine& line : lines) {
    platform::Color(line.colour);
    platform::PrintLn(line.text);
  }
  // Resets the colour so that a red last line does not tint what is printed next.
  platform::Color(7);
}

void PrintLines(const ReportLines& lines) {
  for (const ReportLine& line : lines) platform::LPrintLn(line.text);
}

void ScreenFrom(int row, std::initializer_list<std::string> lines) {
  platform::Cls();
  platform::Locate(row, 1);
  for (const std::string& line : lines) platform::PrintLn(line);
}

}  // namespace mirl23
