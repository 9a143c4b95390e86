// The 80x25 text screen as the programs see it: cells of a CP866 character and
// a colour, a cursor, and the DOS rules for printing, wrapping and scrolling.
// It is only a buffer; a Display shows it (the terminal, or nothing in tests).
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
  unsigned char ch = ' ';
  unsigned char colour = 7;
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  TextScreen();

  // Clears the rows of the scrolling window and puts the cursor at its top row,
  // column 1.
  void Cls();
  // Cursor to row and column, both counted from 1.
  void Locate(int row, int col);
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }
  // True after a character went into column 80: the next one starts the
  // next row (the cursor still reports column 80).
  bool WrapPending() const { return wrapPending_; }

  void Color(int colour) { colour_ = static_cast<unsigned char>(colour & 15); }
  int CurrentColor() const { return colour_; }

  // Prints at the cursor and leaves the cursor behind the text. A character
  // printed in column 80 leaves the cursor waiting there; the next character
  // goes to column 1 of the next row, scrolling the window when that row is
  // below it. So printing up to column 80 of the last row does not scroll.
  // A CR or LF inside the text ends the line (CR LF counts once).
  void Print(std::string_view cp866);
  // Prints and ends the line: the cursor goes to column 1 of the next row,
  // scrolling the window when the cursor was on its last row.
  void PrintLn(std::string_view cp866 = {});

  // The scrolling window: printing scrolls only rows top..bottom and Cls
  // clears only them.
  void SetWindow(int top, int bottom);
  void ResetWindow();
  int WindowTop() const { return top_; }
  int WindowBottom() const { return bottom_; }

  const Cell& At(int row, int col) const { return cells_[row - 1][col - 1]; }
  void Put(int row, int col, Cell c);
  // The characters of one row (80 CP866 bytes), and the same in UTF-8 with the
  // trailing blanks dropped, for tests.
  std::string RowText(int row) const;
  std::string RowUtf8(int row) const;

  // Rows changed since the last call of ClearDamage, for the display.
  bool RowDamaged(int row) const { return damaged_[row - 1]; }
  void ClearDamage();
  void DamageAll();

 private:
  void PutChar(unsigned char c);
  void NewLine();
  void ScrollWindow();

  std::array<std::array<Cell, kCols>, kRows> cells_;
  std::array<bool, kRows> damaged_{};
  int row_ = 1, col_ = 1;
  bool wrapPending_ = false;
  int top_ = 1, bottom_ = kRows;
  unsigned char colour_ = 7;
};

}  // namespace platform
