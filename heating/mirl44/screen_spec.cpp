/*
 * Turns the data of a ScreenSpec into output and editing. DrawScreen prints each line, filling its
 * picture with the numbers its pointers lead to at that moment. EditFields passes the fields to
 * EditField in list order, each with the screen cells of the number it replaces, which are found
 * by scanning the pictures with NumericSpans.
 */
#include "heating/mirl44/screen_spec.h"

#include <climits>
#include <cstdlib>

#include "heating/mirl44/field_edit.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace mirl44 {

namespace {

bool IsDigitPlace(char c) { return c == '#'; }

// The screen cells of the value shown nearest to a field's position.
std::vector<frame::detail::CellPos> ShownValueCells(const ScreenSpec& screen, int row, int col) {
  // The empty span stands for "nothing found": a row without values yields no cells.
  int bestDistance = INT_MAX;
  Span best{0, -1};
  for (const ShownLine& line : screen.lines) {
    if (line.row != row || line.values.empty()) continue;
    for (Span s : NumericSpans(line.picture)) {
      // Spans count from 0 and line.col from 1, so the sum is a screen column.
      s.first += line.col;
      s.last += line.col;
      const int distance = col < s.first ? s.first - col : col > s.last ? col - s.last : 0;
      // On a tie the number further left stays chosen.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = s;
      }
    }
  }
  std::vector<frame::detail::CellPos> cells;
  for (int c = best.first; c <= best.last && c <= 80; ++c) cells.push_back({row, c});
  return cells;
}

}  // namespace

// A field runs on over '#', '.' and '^'. "## час ## мин" in CP866 gives {0,1} and {7,8}.
std::vector<Span> NumericSpans(const std::string& picture) {
  std::vector<Span> spans;
  const int n = static_cast<int>(picture.size());
  for (int i = 0; i < n;) {
    // A point opens a field when a '#' follows, so full stops in the text are passed over.
    const bool starts = IsDigitPlace(picture[i]) || (picture[i] == '.' && i + 1 < n && IsDigitPlace(picture[i + 1]));
    if (!starts) {
      ++i;
      continue;
    }
    int j = i;
    while (j < n && (IsDigitPlace(picture[j]) || picture[j] == '.' || picture[j] == '^')) ++j;
    spans.push_back({i, j - 1});
    i = j;
  }
  return spans;
}

void DrawScreen(const ScreenSpec& screen) {
  // Must come before the values are read below, since it may compute them.
  if (screen.beforeDraw) screen.beforeDraw();
  platform::Cls();
  for (const ShownLine& line : screen.lines) {
    platform::Locate(line.row, line.col);
    if (line.values.empty()) {
      platform::Print(line.picture);
      continue;
    }
    std::vector<platform::UsingItem> items;
    for (const float* v : line.values) items.emplace_back(static_cast<double>(*v));
    platform::Print(platform::Using(line.picture, items));
  }
  platform::Locate(screen.hintRow, 1);
  platform::Color(screen.hintColour);
  platform::Print(screen.hint);
  platform::Color(7);
}

void EditFields(const ScreenSpec& screen) {
  for (const EditedField& f : screen.fields)
    EditField(f.row, f.col, ShownValueCells(screen, f.row, f.col), *f.cell, f.rule, screen.editColour);
  platform::Color(7);
  if (screen.afterEdit) screen.afterEdit();
}

}  // namespace mirl44
