/*
 * Pages through the section table on two alternative sheets and sends the current one to the
 * printer. A Sheet pairs header lines with row formatters, so one drawing routine and one printing
 * routine serve both. ResultSheets polls the keyboard, lets SheetTopAfter work out the new first
 * row and redraws from it. The table is only read here.
 */
#include "heatsupply/mirl31/result_sheets.h"

#include <algorithm>
#include <functional>

#include "heatsupply/mirl31/table_lines.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace mirl31 {

namespace keys = platform::keys;

namespace {

constexpr int kScreenRows = 19;   // lines 5 to 23
constexpr int kPrintedRows = 56;  // rows sent to the printer from the top row shown

using RowText = std::function<std::string(const network::SectionTable&, int)>;

struct Sheet {
  const std::array<std::string, 4>& header;
  const std::array<std::string, 4>& printHeader;
  RowText screenRow;
  RowText printRow;
};

// The rows from top down; the lines below the last row are blanked so that
// nothing of an earlier page stays.
void DrawRows(const network::SectionTable& t, const Sheet& sheet, int top) {
  platform::Locate(5, 1);
  int line = 5;
  for (int r = top; r <= top + kScreenRows - 1 && r <= t.RowCount(); ++r, ++line)
    platform::PrintLn(sheet.screenRow(t, r));
  for (; line <= 23; ++line) {
    platform::Locate(line, 1);
    platform::Print(std::string(80, ' '));
  }
}

// Empty rows are left off the paper but still count towards the 56: from top 1 the range ends at
// row 56 however few lines print.
void PrintSheet(const network::SectionTable& t, const Sheet& sheet, int top) {
  for (const std::string& line : sheet.printHeader) platform::LPrintLn(line);
  for (int r = top; r <= top + kPrintedRows - 1 && r <= t.RowCount(); ++r)
    if (!t.IsEmptyRow(r)) platform::LPrintLn(sheet.printRow(t, r));
}

}  // namespace

int SheetTopAfter(const std::string& key, int top, int rowCount) {
  if (key == keys::KeyDown) {
    ++top;
    if (top > rowCount - 2) top = std::max(1, rowCount - 2);
  } else if (key == keys::KeyPgDn) {
    // A step that would reach or pass the last row is undone whole, not clamped: with 30 rows, 15
    // goes to 25 and the next press stays there.
    top += 10;
    if (top >= rowCount) top -= 10;
  } else if (key == keys::KeyPgUp) {
    top -= 10;
    if (top <= 0) top = 1;
  } else if (key == keys::KeyUp) {
    --top;
    if (top == 0) top = 1;
  } else if (key == keys::KeyHome) {
    top = 1;
  } else if (key == keys::KeyEnd) {
    top = std::max(1, rowCount - 18);
  }
  return top;
}

void ResultSheets(HeatNetwork& net) {
  const network::SectionTable& t = net.table;
  const Sheet sheets[2] = {
      {InputHeader(), InputPrintHeader(), SectionRowText, SectionRowPrintText},
      {ResultHeader(), ResultPrintHeader(), ResultRowText, ResultRowText},
  };
  // Both sheets share one top, so switching keeps the same sections in view.
  int top = 1;
  int shown = 0;
  for (;;) {
    const Sheet& sheet = sheets[shown];
    platform::Cls();
    for (const std::string& line : sheet.header) platform::PrintLn(line);
    int next = shown;
    // The header is drawn once per sheet; paging redraws only the rows under it.
    while (next == shown) {
      DrawRows(t, sheet, top);
      for (;;) {
        const std::string key = platform::InKey();
        if (key.empty()) continue;
        if (key == keys::KeyEsc) return;
        if (frame::IsLetter(key, 'P')) {
          PrintSheet(t, sheet, top);
          continue;
        }
        if (key == keys::KeyRight && shown == 0) next = 1;
        else if (key == keys::KeyLeft && shown == 1) next = 0;
        else if (key == keys::KeyDown || key == keys::KeyPgDn || key == keys::KeyPgUp ||
                 key == keys::KeyUp || key == keys::KeyHome || key == keys::KeyEnd)
          top = SheetTopAfter(key, top, t.RowCount());
        else
          continue;
        break;
      }
    }
    shown = next;
  }
}

}  // namespace mirl31
