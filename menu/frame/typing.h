// Line entry typed over what a field shows, and the notice row used when an
// entry must be typed again. Used by the input idioms only.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_screen.h"

namespace frame::detail {

struct CellPos {
  int row, col;
};

// Reads a line at the cursor, echoed in the current colour. When the first
// character is typed the cells in `blank` are cleared first (the old value the
// user types over); they are put back when the line ends empty. Backspace
// takes the last character back, Esc clears the line, Enter ends it; the
// cursor stays behind the text. `typed` receives the cells the echo went to;
// `scrolled`, when given, is set when the echo scrolled the screen (the cells
// typed over then moved).
std::string TypeOver(const std::vector<CellPos>& blank, std::vector<CellPos>& typed,
                     bool* scrolled = nullptr);

// The cells of the run of non-blank characters that starts at row, col.
std::vector<CellPos> ShownRun(int row, int col);

// Blanks cells in the current colour.
void Erase(const std::vector<CellPos>& cells);

// Saved cells, to be put back as they were.
struct SavedCells {
  std::vector<CellPos> where;
  std::vector<platform::Cell> cells;
  void Save(const std::vector<CellPos>& w);
  void Restore() const;
};

// A short notice on the bottom row (row 24 when the entry itself is on row
// 25) while a malformed number is typed again; Clear puts the row back.
class RetypeNotice {
 public:
  explicit RetypeNotice(int entryRow) : row_(entryRow == 25 ? 24 : 25) {}
  ~RetypeNotice() { Clear(); }
  void Show();
  void Clear();

 private:
  int row_;
  bool shown_ = false;
  SavedCells saved_;
};

}  // namespace frame::detail
