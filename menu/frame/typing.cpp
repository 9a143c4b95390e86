/*
 * Reads a line key by key and paints it over the old text of a field. TypeOver blanks the given
 * cells at the first printable key and not before, so Enter alone leaves the field as it was.
 * Blanking and restoring go through PutCell, and SavedCells keeps what stood in the cells.
 * RetypeNotice uses the same pair to borrow a screen row for a message and give it back.
 */
#include "menu/frame/typing.h"

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/system.h"

namespace frame::detail {
namespace {

// Where the character just printed stands: behind it is the cursor, unless it
// went into column 80 and the cursor waits there.
CellPos LastPrinted(const platform::TextScreen& s) {
  return {s.CursorRow(), s.WrapPending() ? platform::TextScreen::kCols : s.CursorCol() - 1};
}

// Writes the text cell and, in graphics mode, clears the same cell of the graphics layer, so the
// two change together.
void PutCell(const CellPos& p, platform::Cell c) {
  platform::System& sys = platform::Sys();
  sys.screen.Put(p.row, p.col, c);
  if (sys.graphicsMode) sys.graphics.ClearCell(p.row, p.col);
}

}  // namespace

void Erase(const std::vector<CellPos>& cells) {
  const auto colour = static_cast<unsigned char>(platform::CurrentColor());
  for (const CellPos& p : cells) PutCell(p, platform::Cell{' ', colour});
}

std::vector<CellPos> ShownRun(int row, int col) {
  std::vector<CellPos> run;
  const platform::TextScreen& s = platform::Sys().screen;
  // The column is checked before the cell is read, and a run ends at the last column instead of
  // going on in the next row.
  for (int c = col; c >= 1 && c <= platform::TextScreen::kCols && s.At(row, c).ch != ' '; ++c)
    run.push_back({row, c});
  return run;
}

std::string TypeOver(const std::vector<CellPos>& blank, std::vector<CellPos>& typed,
                     bool* scrolled) {
  platform::TextScreen& s = platform::Sys().screen;
  std::string text;
  typed.clear();
  if (scrolled) *scrolled = false;
  bool blanked = false;
  SavedCells shown;
  for (;;) {
    std::string k = platform::WaitKey();
    if (k == platform::keys::KeyEnter) {
      // Typed and taken back to nothing: the value stays, and so does its
      // look on the screen.
      if (blanked && text.empty()) shown.Restore();
      break;
    }
    if (k == platform::keys::KeyBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      CellPos p = typed.back();
      typed.pop_back();
      Erase({p});
      s.Locate(p.row, p.col);
      continue;
    }
    if (k == platform::keys::KeyEsc) {
      if (text.empty()) continue;
      Erase(typed);
      // typed holds one cell for each byte of text, so a text that is not empty has a first cell
      // to go back to. It must be read before typed is cleared.
      s.Locate(typed.front().row, typed.front().col);
      text.clear();
      typed.clear();
      continue;
    }
    if (k.size() != 1) continue;  // extended keys are not text
    unsigned char c = static_cast<unsigned char>(k[0]);
    if (c < 0x20 || c == 0x7F) continue;
    if (!blanked) {
      blanked = true;
      int row = s.CursorRow(), col = s.CursorCol();
      shown.Save(blank);
      Erase(blank);
      s.Locate(row, col);
    }
    // When the echo scrolls the window the characters typed before move up.
    int expectRow = s.WrapPending() ? s.CursorRow() + 1 : s.CursorRow();
    platform::Print(std::string(1, static_cast<char>(c)));
    CellPos p = LastPrinted(s);
    // With the cursor waiting after column 80 of row 25, row 26 is expected; the character lands
    // on row 25 instead, so the earlier cells now stand on row 24.
    if (p.row < expectRow) {
      for (CellPos& q : typed) --q.row;
      if (scrolled) *scrolled = true;
    }
    typed.push_back(p);
    text += static_cast<char>(c);
  }
  return text;
}

void SavedCells::Save(const std::vector<CellPos>& w) {
  where = w;
  cells.clear();
  for (const CellPos& p : w) cells.push_back(platform::Sys().screen.At(p.row, p.col));
}

void SavedCells::Restore() const {
  for (std::size_t i = 0; i < where.size(); ++i) PutCell(where[i], cells[i]);
}

void RetypeNotice::Show() {
  // A second save would take the notice itself for the old content of the row.
  if (shown_) return;
  std::vector<CellPos> whole;
  for (int c = 1; c <= platform::TextScreen::kCols; ++c) whole.push_back({row_, c});
  saved_.Save(whole);
  const std::string notice = "Неверное число. Повторите ввод."_cp;
  for (std::size_t i = 0; i < notice.size(); ++i)
    PutCell({row_, static_cast<int>(i) + 1},
            platform::Cell{static_cast<unsigned char>(notice[i]), 12});
  shown_ = true;
}

void RetypeNotice::Clear() {
  if (!shown_) return;
  saved_.Restore();
  shown_ = false;
}

}  // namespace frame::detail
