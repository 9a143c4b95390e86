/*
 * Provides the printing, prompting and name-entry steps shared by the calculation screens. The
 * printing helpers work at the cursor and leave it on the next line, so calls can be stacked to
 * build a form. Those that change the colour finish by setting 7, the screens' normal text colour.
 */
#include "roomthermal/mirl15/screen_parts.h"

#include "menu/frame/typing.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl15 {

void ValueLine(std::string_view label, float value) {
  platform::PrintLn(std::string(label) + platform::FreeFormat(value));
}

void ValueRow(int row, std::string_view label, float value) {
  platform::Locate(row, 1);
  ValueLine(label, value);
}

void Warning(std::string_view text) {
  platform::Color(12);
  platform::PrintLn(text);
  platform::Color(7);
}

void BlankRows(int first, int last, int count) {
  for (int row = first; row <= last; ++row) {
    platform::Locate(row, 1);
    platform::Print(std::string(static_cast<size_t>(count), ' '));
  }
}

bool ContinueOrLeave(std::string_view hint) {
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn(hint);
  platform::Color(7);
  return frame::ResultKeyLoop("") == platform::keys::KeyEnter;
}

bool Temperature(float t) { return t != 0 && t > -273; }

std::string ReadName(size_t shownLength) {
  const int row = platform::CsrLin(), col = platform::Pos();
  std::vector<frame::detail::CellPos> shown;
  // Cells beyond column 80 are left out: 5 characters starting at column 78 give only columns 78,
  // 79 and 80.
  for (int i = 0; i < static_cast<int>(shownLength) && col + i <= 80; ++i) shown.push_back({row, col + i});
  for (;;) {
    platform::Locate(row, col);
    std::vector<frame::detail::CellPos> typed;
    std::string line = frame::detail::TypeOver(shown, typed);
    const size_t first = line.find_first_not_of(' ');
    // A line of blanks becomes an empty string. Otherwise the inner spaces are kept: "  ab c " has
    // its first letter at 2 and its last at 5, so 4 characters remain, "ab c".
    line = first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (IsStorableName(line)) return line;
    platform::Beep();
    // Clears the refused text, so the next attempt does not start among its remains.
    frame::detail::Erase(typed);
  }
}

void ShowOrAskName(SubstanceTable& table, int record) {
  if (!table.Name(record).empty()) {
    platform::PrintLn("Испаряющееся вещество: "_cp + table.Name(record));
    return;
  }
  platform::Print("Введите название испаряющегося вещества"_cp);
  platform::Print("? ");
  const std::string name = ReadName(0);
  platform::PrintLn();
  // The answer goes into the table in memory, so the same record is not asked about again on a
  // later pass.
  table.SetName(record, name);
}

}  // namespace mirl15
