/*
 * Shows the table as two sheets that share one top row, so switching sheets keeps the place.
 * Moving keys repaint only the rows, while a change of sheet also needs its own header and redraws
 * everything.
 */
#include <algorithm>
#include <string>

#include "platform/console.h"
#include "platform/keys.h"
#include "ventilation/mirl28/screen_helpers.h"
#include "ventilation/mirl28/screens.h"
#include "ventilation/mirl28/section_lines.h"

namespace mirl28 {

using network::SectionTable;

namespace {

constexpr int kFirstLine = 6;
constexpr int kPageRows = 18;

void DrawPage(const SectionTable& t, int top, int sheet) {
  platform::Locate(kFirstLine, 1);
  int line = kFirstLine;
  // The row functions get no screen line and follow the cursor set above. With 22 rows and top 20,
  // three rows are drawn and the other fifteen lines blanked.
  for (int r = top; r <= top + kPageRows - 1 && r <= t.RowCount(); ++r, ++line) {
    if (sheet == 1) SectionRowLine(t, r);
    else ResultRowLine(t, r);
  }
  // Below the last row nothing of an earlier page stays.
  for (; line < kFirstLine + kPageRows; ++line) {
    platform::Locate(line, 1);
    platform::Print(std::string(80, ' '));
  }
}

void DrawSheet(const SectionTable& t, int top, int sheet, bool notFinished) {
  platform::Cls();
  if (sheet == 1) SectionTableHeader();
  else ResultTableHeader();
  DrawPage(t, top, sheet);
  if (notFinished) NotFinishedNote(24, 1);
}

}  // namespace

void ResultSheets(const SectionTable& t, bool notFinished) {
  namespace k = platform::keys;
  const int rowCount = t.RowCount();
  int top = 1, sheet = 1;
  DrawSheet(t, top, sheet, notFinished);
  for (;;) {
    const std::string key = platform::WaitKey();
    if (key == k::KeyDown) {
      // Stops with the last three rows in view: of 22 rows, top goes no further than 20.
      if (++top >= rowCount - 1) top = rowCount - 2;
    } else if (key == k::KeyPgDn) {
      top += 10;
      // A step that reaches the last row is taken back whole: of 22 rows, top 12 stays 12.
      if (top >= rowCount) top -= 10;
    } else if (key == k::KeyPgUp) {
      top -= 10;
    } else if (key == k::KeyUp) {
      --top;
    } else if (key == k::KeyHome) {
      top = 1;
    } else if (key == k::KeyEnd) {
      // Fills the page with the last 18 rows; a shorter table gives a value below 1, which the
      // clamp raises.
      top = rowCount - 17;
    } else if (key == k::KeyRight && sheet == 1) {
      sheet = 2;
      DrawSheet(t, top, sheet, notFinished);
      continue;
    } else if (key == k::KeyLeft && sheet == 2) {
      sheet = 1;
      DrawSheet(t, top, sheet, notFinished);
      continue;
    } else if (key == k::KeyEsc) {
      return;
    } else {
      continue;
    }
    // The page stays within the table, whatever its size.
    top = std::clamp(top, 1, std::max(1, rowCount - 2));
    DrawPage(t, top, sheet);
  }
}

}  // namespace mirl28
