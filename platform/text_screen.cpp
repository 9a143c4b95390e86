/*
 * Turns printed CP866 bytes into changed cells, cursor moves and scrolling. Print sends each byte
 * to PutChar, or to NewLine for a line end, and NewLine alone decides when the window scrolls. A
 * full row is remembered in wrapPending_ until the next character, so code that places the cursor
 * must clear that flag. Rows and columns count from 1 and the arrays from 0; a change to a cell
 * marks its row as damaged.
 */
#include "platform/text_screen.h"

#include <algorithm>

#include "platform/cp866.h"

namespace platform {

TextScreen::TextScreen() { DamageAll(); }

void TextScreen::Cls() {
  for (int r = top_; r <= bottom_; ++r) {
    // Cleared cells get the default colour 7, not the current colour_.
    cells_[r - 1].fill(Cell{});
    damaged_[r - 1] = true;
  }
  row_ = top_;
  col_ = 1;
  wrapPending_ = false;
}

void TextScreen::Locate(int row, int col) {
  // Positions off the screen are held at its edge rather than failing.
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  wrapPending_ = false;
}

void TextScreen::Print(std::string_view cp866) {
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(cp866[i]);
    // The pair is recognised only within one call: a CR ending one text and an LF starting the
    // next end two lines.
    if (c == '\r' || c == '\n') {
      // A line end inside the text ends the line; CR LF counts once.
      if (c == '\n' && i > 0 && cp866[i - 1] == '\r') continue;
      NewLine();
      continue;
    }
    PutChar(c);
  }
}

void TextScreen::PrintLn(std::string_view cp866) {
  Print(cp866);
  NewLine();
}

void TextScreen::SetWindow(int top, int bottom) {
  top = std::clamp(top, 1, kRows);
  // Clamping against the corrected top keeps at least one row in the window: 30 and 10 become 25
  // and 25.
  bottom = std::clamp(bottom, top, kRows);
  top_ = top;
  bottom_ = bottom;
  if (row_ < top_ || row_ > bottom_) {
    row_ = top_;
    col_ = 1;
    wrapPending_ = false;
  }
}

void TextScreen::ResetWindow() {
  top_ = 1;
  bottom_ = kRows;
}

void TextScreen::Put(int row, int col, Cell c) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return;
  Cell& cell = cells_[row - 1][col - 1];
  // Writing the same cell again leaves the row undamaged, so unchanged text needs no redraw.
  if (cell == c) return;
  cell = c;
  damaged_[row - 1] = true;
}

std::string TextScreen::RowText(int row) const {
  std::string s(kCols, ' ');
  for (int c = 0; c < kCols; ++c) s[c] = static_cast<char>(cells_[row - 1][c].ch);
  return s;
}

std::string TextScreen::RowUtf8(int row) const {
  std::string s = RowText(row);
  // On a blank row the search returns npos, and adding 1 wraps it to 0, so the whole string is
  // erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return ToUtf8(s);
}

void TextScreen::ClearDamage() { damaged_.fill(false); }

void TextScreen::DamageAll() { damaged_.fill(true); }

void TextScreen::PutChar(unsigned char c) {
  if (wrapPending_) NewLine();
  Put(row_, col_, Cell{c, colour_});
  if (col_ == kCols)
    wrapPending_ = true;
  else
    ++col_;
}

void TextScreen::NewLine() {
  wrapPending_ = false;
  col_ = 1;
  if (row_ == bottom_) {
    ScrollWindow();
  } else if (row_ < kRows) {
    ++row_;
  } else {
    // On the last screen row below a window: scroll the window, stay put.
    ScrollWindow();
  }
}

void TextScreen::ScrollWindow() {
  // Index r is row r + 1, so each row takes the one below it. Going from top to bottom reads every
  // row before it is overwritten; a window of one row is only cleared.
  for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
  cells_[bottom_ - 1].fill(Cell{});
  for (int r = top_; r <= bottom_; ++r) damaged_[r - 1] = true;
}

}  // namespace platform
