// Showing the screens in a terminal: the cells the terminal gets (a Unicode
// character and a colour each), worked out from the text screen or from the
// graphics picture, and the ncurses display that sends only what changed.
#pragma once
#include <array>

#include "platform/devices.h"
#include "platform/graphics_screen.h"
#include "platform/text_screen.h"

namespace platform {

// One cell as the terminal shows it.
struct GlyphCell {
  char32_t glyph = U' ';
  unsigned char colour = 7;
  bool operator==(const GlyphCell&) const = default;
};
using GlyphRow = std::array<GlyphCell, TextScreen::kCols>;
using GlyphGrid = std::array<GlyphRow, TextScreen::kRows>;

// The single-width character a CP866 code shows as; the control codes show the
// symbols a DOS screen has for them, 0 and 255 a blank.
char32_t DisplayGlyph(unsigned char cp866);

// One row of the text screen (counted from 1).
GlyphRow RenderTextRow(const TextScreen& text, int row);

// One cell of the picture in braille: the cell's 8x14 pixels as 2x4 dots, each
// dot a block of 4 by 3 or 4 pixels that is lit when any of its pixels is not
// 0; the colour the most frequent non-zero one of the cell (the lower one on a
// tie). A cell without lit pixels is a blank. Row and column count from 1.
GlyphCell BrailleCell(const GraphicsScreen& picture, int row, int col);

// The whole picture, with the text screen's non-blank cells drawn over it.
GlyphGrid RenderGraphics(const GraphicsScreen& picture, const TextScreen& text);

// Called from the SIGWINCH handler (async-signal-safe): the next flush or key
// read re-reads the terminal size and draws everything again.
void NoteTerminalResized();

// The display on an initialised ncurses screen. The 80x25 cells are drawn at
// the top left; while the terminal is smaller a notice asks to enlarge it.
class TerminalDisplay : public Display {
 public:
  TerminalDisplay();
  void Flush(TextScreen& text, const GraphicsScreen* graphics) override;
  void Bell() override;
  // Handles a pending resize: new size, everything drawn again.
  void HandleResize();
  // While not live (the terminal restored) nothing is drawn.
  void SetLive(bool live) { live_ = live; }
  // Counts the flushes that sent something, so the keyboard can tell a
  // screen at rest from a moving one.
  unsigned long Paints() const { return paints_; }

 private:
  bool TooSmall() const;
  void Paint();
  void ShowNotice();
  void SetCursor(bool visible);
  unsigned long Attributes(unsigned char colour, short& pair) const;

  GlyphGrid wanted_{};
  GlyphGrid drawn_{};
  bool drawnValid_ = false;
  bool noticeShown_ = false;
  bool haveFrame_ = false;    // wanted_ holds a whole screen
  bool lastGraphics_ = false;
  unsigned lastGeneration_ = 0;
  int cursorRow_ = 1, cursorCol_ = 1;
  bool cursorWanted_ = true;
  int cursorShown_ = -1;  // curs_set state sent last, -1 unknown
  int colours_ = 0;       // 16, 8, or 0 for a terminal without colour
  bool live_ = true;
  unsigned long paints_ = 0;
};

}  // namespace platform
