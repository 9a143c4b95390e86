/*
 * Formats the text rows that the calculation screens and their printouts share. ShowLine and
 * PrintValue both go through FreeFormat, and the picture lines through Using, so a result reads
 * alike on screen and on paper.
 */
#include "ventilation/mirl26/screen_rows.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl26 {

void ShowField(int row, std::string_view label, float value) {
  platform::Locate(row, 1);
  platform::Print(label);
  frame::ShowValue(value);
}

void ShowLine(std::string_view label, float value) {
  platform::PrintLn(std::string(label) + platform::FreeFormat(value));
}

void UsingLine(std::string_view picture, std::initializer_list<double> values) {
  platform::PrintLn(platform::Using(picture, values));
}

void UsingAt(int row, int col, std::string_view picture, std::initializer_list<double> values) {
  platform::Locate(row, col);
  platform::Print(platform::Using(picture, values));
}

// The spaces cover columns 1 to 79, and the cursor returns to column 1 so the caller can print
// there at once.
void BlankRow(int row) {
  platform::Locate(row, 1);
  platform::Print(std::string(79, ' '));
  platform::Locate(row, 1);
}

void PrintValue(std::string_view label, float value) {
  platform::LPrintLn(std::string(label) + platform::FreeFormat(value));
}

void PrintUsing(std::string_view picture, std::initializer_list<double> values) {
  platform::LPrintLn(platform::Using(picture, values));
}

const std::string& ContinueHint() {
  // Converted once, on the first call; the reference stays valid afterwards.
  static const std::string s =
      "Для продолжения нажмите - <Enter>; для выхода - <Esc>; для печати - <P>"_cp;
  return s;
}

}  // namespace mirl26
