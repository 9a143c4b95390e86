/*
 * Turns the text screen and the graphics picture into a grid of glyph and colour cells and sends
 * curses the cells that differ from the last drawing. Flush is the way in: it rebuilds the wanted
 * grid, clears the damage marks, then goes on to Paint, a pending resize or the notice for a small
 * terminal. Paint skips cells that match drawn_, so drawn_ must mirror the window while
 * drawnValid_ is set, and code that erases the window elsewhere has to clear that flag. A resize
 * signal only sets a flag; the curses work waits for a later call. Curses must be initialised
 * before the display is constructed.
 */
#include "platform/terminal_display.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cwchar>
#include <string>

#include "platform/cp866.h"

// Has to stand before curses.h, because ncurses declares cchar_t, setcchar and mvadd_wch only when
// it is set.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace platform {
namespace {

volatile sig_atomic_t resizePending = 0;

// The symbols a DOS screen shows for the codes 1 to 31.
constexpr char32_t kControlGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

bool IsBlank(unsigned char c) { return c == ' ' || c == 0 || c == 255; }

// DOS colour numbers (blue 1, green 2, red 4) in the curses order (red 1,
// green 2, blue 4).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

// A code that still maps to a control character after the special cases becomes a question mark,
// since curses could not show it as one plain cell.
char32_t DisplayGlyph(unsigned char c) {
  if (c < 32) return kControlGlyphs[c];
  if (c == 127) return U'\u2302';
  if (c == 255) return U' ';
  char32_t u = Cp866ToUnicode(c);
  if (u < 0x20 || (u >= 0x7f && u < 0xa0)) return U'?';
  return u;
}

GlyphRow RenderTextRow(const TextScreen& text, int row) {
  GlyphRow out;
  for (int col = 1; col <= TextScreen::kCols; ++col) {
    const Cell& c = text.At(row, col);
    out[col - 1] = {DisplayGlyph(c.ch), c.colour};
  }
  return out;
}

// Each lit pixel sets one of eight dot bits and is counted under its colour. A single pixel of
// colour 4 at x 5, y 3 of the cell falls in dot column 5 / 4 = 1 and dot row 1, so the bit is 0x10
// and the result is U+2810 in colour 4.
GlyphCell BrailleCell(const GraphicsScreen& picture, int row, int col) {
  // Dot bits of the braille block U+2800: column 0 rows 0-2 are 1, 2, 4 and
  // row 3 is 0x40; column 1 rows 0-2 are 8, 0x10, 0x20 and row 3 is 0x80.
  static constexpr unsigned kDot[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
  // Pixel rows of the four dot rows: 3.5 pixels each, as 3, 4, 3, 4.
  static constexpr int kRowStart[5] = {0, 3, 7, 10, 14};
  const std::vector<std::uint8_t>& px = picture.Pixels();
  int x0 = (col - 1) * GraphicsScreen::kCellWidth;
  int y0 = (row - 1) * GraphicsScreen::kCellHeight;
  unsigned bits = 0;
  int count[16] = {};
  for (int dy = 0; dy < 4; ++dy) {
    for (int y = y0 + kRowStart[dy]; y < y0 + kRowStart[dy + 1]; ++y) {
      const std::uint8_t* line = px.data() + static_cast<std::size_t>(y) * GraphicsScreen::kWidth;
      for (int dx = 0; dx < GraphicsScreen::kCellWidth; ++dx) {
        std::uint8_t v = line[x0 + dx] & 15;
        if (v == 0) continue;
        bits |= kDot[dx / 4][dy];
        ++count[v];
      }
    }
  }
  if (bits == 0) return {U' ', 7};
  // Charts draw their grids in dark grey; a cell one shares with a curve
  // takes the curve's colour, so the curve stays readable.
  bool otherThanGrid = false;
  for (int v = 1; v < 16; ++v) otherThanGrid |= (v != 8 && count[v] > 0);
  if (otherThanGrid) count[8] = 0;
  unsigned char colour = 1;
  // Only a strictly larger count replaces the choice, so with five pixels each of colours 2 and 4
  // the result is 2. Some pixel was lit, so the colour chosen has a count above zero.
  for (int v = 2; v < 16; ++v) {
    if (count[v] > count[colour]) colour = static_cast<unsigned char>(v);
  }
  return {static_cast<char32_t>(0x2800 + bits), colour};
}

GlyphGrid RenderGraphics(const GraphicsScreen& picture, const TextScreen& text) {
  GlyphGrid out;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const Cell& c = text.At(row, col);
      out[row - 1][col - 1] =
          IsBlank(c.ch) ? BrailleCell(picture, row, col) : GlyphCell{DisplayGlyph(c.ch), c.colour};
    }
  }
  return out;
}

void NoteTerminalResized() { resizePending = 1; }

TerminalDisplay::TerminalDisplay() {
  if (has_colors()) {
    start_color();
    if (COLORS >= 16 && COLOR_PAIRS > 16) {
      colours_ = 16;
      for (short i = 0; i < 16; ++i) {
        // Curses reserves pair 0 for the default colours, so colour i lives in pair i + 1. Colour
        // 12 takes kCursesColour[4], which is COLOR_RED, plus 8 for the bright half, and is stored
        // in pair 13.
        init_pair(static_cast<short>(i + 1), static_cast<short>(kCursesColour[i & 7] + (i & 8)),
                  COLOR_BLACK);
      }
    } else if (COLOR_PAIRS > 8) {
      colours_ = 8;
      for (short i = 0; i < 8; ++i) init_pair(static_cast<short>(i + 1), kCursesColour[i], COLOR_BLACK);
    }
  }
}

unsigned long TerminalDisplay::Attributes(unsigned char colour, short& pair) const {
  colour &= 15;
  switch (colours_) {
    case 16:
      pair = static_cast<short>(colour + 1);
      return A_NORMAL;
    case 8:
      // With eight colours the bright half is shown in bold: colour 12 gives pair 5 with A_BOLD.
      pair = static_cast<short>((colour & 7) + 1);
      return (colour & 8) ? A_BOLD : A_NORMAL;
    default:
      pair = 0;
      return (colour & 8) ? A_BOLD : A_NORMAL;
  }
}

bool TerminalDisplay::TooSmall() const {
  return LINES < TextScreen::kRows || COLS < TextScreen::kCols;
}

void TerminalDisplay::SetCursor(bool visible) {
  int want = visible ? 1 : 0;
  if (cursorShown_ != want) {
    curs_set(want);
    cursorShown_ = want;
  }
}

void TerminalDisplay::HandleResize() {
  if (!resizePending) return;
  // Cleared before the size is read, so a signal that arrives during the work sets it again and is
  // handled next time.
  resizePending = 0;
  struct winsize ws {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
  // Whatever the terminal kept, it is drawn anew.
  drawnValid_ = false;
  noticeShown_ = false;
  // Makes the next refresh repaint the whole terminal instead of trusting what curses believes is
  // on it.
  clearok(curscr, TRUE);
  if (!live_) return;
  if (TooSmall()) {
    ShowNotice();
  } else if (haveFrame_) {
    Paint();
  }
}

void TerminalDisplay::ShowNotice() {
  erase();
  SetCursor(false);
  attrset(A_NORMAL);
  std::string line1 = "Увеличьте окно терминала до 80x25";
  std::string line2 = "(сейчас " + std::to_string(COLS) + "x" + std::to_string(LINES) + ").";
  mvaddnstr(0, 0, line1.c_str(), -1);
  // On a terminal one line high the size goes over the first text, as there is no second row.
  mvaddnstr(LINES > 1 ? 1 : 0, 0, line2.c_str(), -1);
  refresh();
  noticeShown_ = true;
  drawnValid_ = false;
}

void TerminalDisplay::Paint() {
  if (!drawnValid_) erase();
  for (int r = 0; r < TextScreen::kRows; ++r) {
    for (int c = 0; c < TextScreen::kCols; ++c) {
      const GlyphCell& w = wanted_[r][c];
      if (drawnValid_ && drawn_[r][c] == w) continue;
      wchar_t wch[2] = {static_cast<wchar_t>(w.glyph), 0};
      // A glyph the locale does not show in exactly one column would shift the rest of the row.
      if (wcwidth(wch[0]) != 1) wch[0] = L'?';
      short pair = 0;
      attr_t attrs = static_cast<attr_t>(Attributes(w.colour, pair));
      cchar_t cc;
      setcchar(&cc, wch, attrs, pair, nullptr);
      mvadd_wch(r, c, &cc);
      // Keeps the wanted cell even when a question mark was sent, so the comparison matches next
      // time and the cell is not sent again.
      drawn_[r][c] = w;
    }
  }
  drawnValid_ = true;
  noticeShown_ = false;
  ++paints_;
  // Placed after the loop because every mvadd_wch moves the cursor; curses counts from 0, the text
  // cursor from 1.
  move(cursorRow_ - 1, cursorCol_ - 1);
  SetCursor(cursorWanted_);
  refresh();
}

void TerminalDisplay::Flush(TextScreen& text, const GraphicsScreen* graphics) {
  bool graphicsMode = graphics != nullptr;
  bool changed = false;
  if (graphicsMode) {
    bool damaged = false;
    for (int r = 1; r <= TextScreen::kRows && !damaged; ++r) damaged = text.RowDamaged(r);
    // A picture is rendered as a whole, so one damaged text row or a new generation number is
    // enough to rebuild every cell.
    if (!haveFrame_ || !lastGraphics_ || damaged || graphics->Generation() != lastGeneration_) {
      wanted_ = RenderGraphics(*graphics, text);
      lastGeneration_ = graphics->Generation();
      changed = true;
    }
  } else {
    // After a picture, or before the first frame, wanted_ holds no usable text rows, so undamaged
    // rows are rendered too.
    bool all = !haveFrame_ || lastGraphics_;
    for (int r = 1; r <= TextScreen::kRows; ++r) {
      if (all || text.RowDamaged(r)) {
        wanted_[r - 1] = RenderTextRow(text, r);
        changed = true;
      }
    }
  }
  text.ClearDamage();
  haveFrame_ = true;
  lastGraphics_ = graphicsMode;
  // The cursor stands at the text cursor in text mode; a picture has none.
  int row = text.CursorRow(), col = text.CursorCol();
  // cursorWanted_ still holds the opposite of the previous mode, so being equal to graphicsMode
  // means the mode has switched.
  if (row != cursorRow_ || col != cursorCol_ || cursorWanted_ == graphicsMode) changed = true;
  cursorRow_ = row;
  cursorCol_ = col;
  cursorWanted_ = !graphicsMode;

  if (!live_) return;
  if (resizePending) {
    HandleResize();
    return;
  }
  if (TooSmall()) {
    if (!noticeShown_) ShowNotice();
    return;
  }
  if (changed || !drawnValid_) Paint();
}

void TerminalDisplay::Bell() {
  if (live_) beep();
}

}  // namespace platform
