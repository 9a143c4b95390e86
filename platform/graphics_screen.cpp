/*
 * Draws into one array of palette indices stored row by row, with pixel (x, y) at y * kWidth + x.
 * Line, Box and Circle reach it through PSet, which clips each point; FillBox clips the whole
 * rectangle first and fills it by rows, and ClearCell relies on that. Get copies a block out, and
 * PutXor and PutPset write one back. Every method that writes pixels also raises generation_.
 */
#include "platform/graphics_screen.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {
bool Inside(int x, int y) {
  return x >= 0 && x < GraphicsScreen::kWidth && y >= 0 && y < GraphicsScreen::kHeight;
}
}  // namespace

GraphicsScreen::GraphicsScreen() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0) {}

void GraphicsScreen::Clear(int colour) {
  std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint8_t>(colour & 15));
  ++generation_;
}

void GraphicsScreen::PSet(int x, int y, int colour) {
  if (!Inside(x, y)) return;
  // Only the low four bits count, so colour 17 is stored as 1.
  pixels_[static_cast<std::size_t>(y) * kWidth + x] = static_cast<std::uint8_t>(colour & 15);
  ++generation_;
}

int GraphicsScreen::Point(int x, int y) const {
  if (!Inside(x, y)) return -1;
  return pixels_[static_cast<std::size_t>(y) * kWidth + x];
}

void GraphicsScreen::Line(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham, both end points drawn.
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // err weighs the steps in x against those in y; dy is kept negative so that one sum serves all
  // directions. From (0,0) to (3,1) it starts at 2 and the points are (0,0), (1,0), (2,1), (3,1).
  int err = dx + dy;
  for (;;) {
    PSet(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void GraphicsScreen::Box(int x1, int y1, int x2, int y2, int colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x1, y2, x2, y2, colour);
  Line(x1, y1, x1, y2, colour);
  Line(x2, y1, x2, y2, colour);
}

void GraphicsScreen::FillBox(int x1, int y1, int x2, int y2, int colour) {
  int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kWidth - 1);
  int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kHeight - 1);
  // A box wholly outside ends up reversed: x from 700 to 800 gives left 700 and right 639. Without
  // this test fill_n would start outside the row.
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y)
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * kWidth + left, right - left + 1,
                static_cast<std::uint8_t>(colour & 15));
  ++generation_;
}

void GraphicsScreen::Circle(int cx, int cy, int radius, int colour) {
  if (radius < 0) return;
  // Midpoint circle: one octant computed, eight mirrored.
  int x = radius, y = 0, d = 1 - radius;
  // Radius 3 computes (3,0), (3,1) and (2,2), then stops as y passes x. Radius 0 draws the centre
  // alone.
  while (x >= y) {
    PSet(cx + x, cy + y, colour);
    PSet(cx - x, cy + y, colour);
    PSet(cx + x, cy - y, colour);
    PSet(cx - x, cy - y, colour);
    PSet(cx + y, cy + x, colour);
    PSet(cx - y, cy + x, colour);
    PSet(cx + y, cy - x, colour);
    PSet(cx - y, cy - x, colour);
    ++y;
    if (d < 0) {
      d += 2 * y + 1;
    } else {
      --x;
      d += 2 * (y - x) + 1;
    }
  }
}

void GraphicsScreen::ClearCell(int row, int col) {
  int x = (col - 1) * kCellWidth, y = (row - 1) * kCellHeight;
  // Both corners are inclusive, hence the - 1: row 25, column 80 covers x 632 to 639 and y 336 to
  // 349.
  FillBox(x, y, x + kCellWidth - 1, y + kCellHeight - 1, 0);
}

GraphicsScreen::Block GraphicsScreen::Get(int x1, int y1, int x2, int y2) const {
  int left = std::min(x1, x2), top = std::min(y1, y2);
  Block b;
  b.width = std::abs(x2 - x1) + 1;
  b.height = std::abs(y2 - y1) + 1;
  b.pixels.resize(static_cast<std::size_t>(b.width) * b.height, 0);
  for (int j = 0; j < b.height; ++j)
    for (int i = 0; i < b.width; ++i) {
      // Parts off the screen are saved as 0, so the block keeps its full size.
      int v = Point(left + i, top + j);
      b.pixels[static_cast<std::size_t>(j) * b.width + i] = static_cast<std::uint8_t>(v < 0 ? 0 : v);
    }
  return b;
}

// Putting the same block twice at one place restores the picture.
void GraphicsScreen::PutXor(int x, int y, const Block& b) {
  for (int j = 0; j < b.height; ++j)
    for (int i = 0; i < b.width; ++i)
      if (Inside(x + i, y + j))
        pixels_[static_cast<std::size_t>(y + j) * kWidth + x + i] ^=
            b.pixels[static_cast<std::size_t>(j) * b.width + i] & 15;
  ++generation_;
}

void GraphicsScreen::PutPset(int x, int y, const Block& b) {
  for (int j = 0; j < b.height; ++j)
    for (int i = 0; i < b.width; ++i)
      if (Inside(x + i, y + j))
        pixels_[static_cast<std::size_t>(y + j) * kWidth + x + i] =
            b.pixels[static_cast<std::size_t>(j) * b.width + i] & 15;
  ++generation_;
}

}  // namespace platform
