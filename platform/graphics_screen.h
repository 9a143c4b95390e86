// The 640x350 graphics screen of 16 colours: a framebuffer of palette indices
// with the drawing primitives the charts use. A Display shows it; tests read
// its pixels. Text printed while the graphics mode is on goes to the text
// screen's cells, which the display lays over the picture in 8x14 cells; the
// pixels under such a cell are cleared (text cells are opaque).
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class GraphicsScreen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 14;

  GraphicsScreen();

  void Clear(int colour = 0);
  // Points outside the screen are ignored by every primitive (clipped).
  void PSet(int x, int y, int colour);
  int Point(int x, int y) const;  // -1 outside the screen
  void Line(int x1, int y1, int x2, int y2, int colour);
  void Box(int x1, int y1, int x2, int y2, int colour);        // outline
  void FillBox(int x1, int y1, int x2, int y2, int colour);    // filled
  void Circle(int cx, int cy, int radius, int colour);
  // Clears the pixels of the text cell at row, column (counted from 1).
  void ClearCell(int row, int col);

  // A saved block of pixels (GET) and putting it back (PUT): XOR with what is
  // there, or plain copy.
  struct Block {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
  };
  Block Get(int x1, int y1, int x2, int y2) const;
  void PutXor(int x, int y, const Block& b);
  void PutPset(int x, int y, const Block& b);

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Bumped on every change, so a display can tell whether to redraw.
  unsigned Generation() const { return generation_; }

 private:
  std::vector<std::uint8_t> pixels_;
  unsigned generation_ = 0;
};

}  // namespace platform
