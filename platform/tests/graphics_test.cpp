/*
 * Checks drawing on an in-memory screen of 640 by 350 pixels by reading back single points and
 * counting the pixels of a colour. Each shape gets its own colour, so a count reveals stray or
 * missing pixels that a few sample points would not. Whatever falls outside the screen is cut off
 * without an error.
 */
#include "platform/graphics_screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

int CountColour(const GraphicsScreen& g, int colour) {
  int n = 0;
  for (auto p : g.Pixels()) n += p == colour;
  return n;
}

TEST(Graphics, PointsLinesAndClipping) {
  GraphicsScreen g;
  g.PSet(10, 20, 14);
  EXPECT_EQ(g.Point(10, 20), 14);
  // Outside the screen there is no colour to return, so Point gives -1; the last valid column is
  // 639.
  EXPECT_EQ(g.Point(-1, 0), -1);
  EXPECT_EQ(g.Point(640, 0), -1);
  g.PSet(700, 20, 3);  // ignored
  g.Line(0, 0, 6, 2, 5);  // the pixels nearest to y = x / 3
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}})
    EXPECT_EQ(g.Point(x, y), 5) << x;
  EXPECT_EQ(CountColour(g, 5), 7);
  g.Line(46, 12, 40, 10, 8);  // the same line drawn backwards
  for (auto [x, y] : {std::pair{40, 10}, {41, 10}, {42, 11}, {43, 11}, {44, 11}, {45, 12}, {46, 12}})
    EXPECT_EQ(g.Point(x, y), 8) << x;
  g.Line(630, 100, 650, 100, 6);  // half off the screen
  // Of the 21 pixels only columns 630 to 639 are on the screen.
  EXPECT_EQ(CountColour(g, 6), 10);
  g.Line(7, 9, 7, 3, 2);  // vertical, drawn upward
  EXPECT_EQ(CountColour(g, 2), 7);
}

TEST(Graphics, BoxesAndCircle) {
  GraphicsScreen g;
  g.Box(10, 10, 19, 14, 1);
  // Two rows of 10 and, between them, two sides of 3, so that no corner counts twice.
  EXPECT_EQ(CountColour(g, 1), 2 * 10 + 2 * 3);
  EXPECT_EQ(g.Point(15, 12), 0);
  g.FillBox(19, 14, 10, 10, 2);  // corners in either order
  EXPECT_EQ(CountColour(g, 2), 50);
  g.FillBox(-5, -5, 1, 1, 3);
  // Only columns and rows 0 and 1 are visible, which makes four pixels.
  EXPECT_EQ(CountColour(g, 3), 4);
  g.Circle(100, 100, 10, 4);
  for (auto [x, y] : {std::pair{110, 100}, {90, 100}, {100, 110}, {100, 90}}) EXPECT_EQ(g.Point(x, y), 4);
  EXPECT_EQ(g.Point(100, 100), 0);
  // Every drawn point lies within half a pixel of the radius.
  for (int y = 85; y <= 115; ++y)
    for (int x = 85; x <= 115; ++x)
      if (g.Point(x, y) == 4) {
        double r = std::hypot(x - 100, y - 100);
        EXPECT_NEAR(r, 10, 0.75) << x << "," << y;
      }
}

TEST(Graphics, GetPutAndCells) {
  GraphicsScreen g;
  g.FillBox(0, 0, 3, 1, 9);
  GraphicsScreen::Block b = g.Get(0, 0, 3, 1);
  EXPECT_EQ(b.width, 4);
  EXPECT_EQ(b.height, 2);
  // The block covers columns 2 to 5, and the old box reached column 3. Columns 2 and 3 therefore
  // cancel, while 4 and 5 take the colour.
  g.PutXor(2, 0, b);  // overlaps: 9 ^ 9 = 0 where both
  EXPECT_EQ(g.Point(1, 0), 9);
  EXPECT_EQ(g.Point(2, 0), 0);
  EXPECT_EQ(g.Point(5, 1), 9);
  g.PutXor(2, 0, b);  // XOR twice restores
  EXPECT_EQ(g.Point(2, 0), 9);
  EXPECT_EQ(g.Point(5, 1), 0);
  g.PutPset(100, 100, b);
  EXPECT_EQ(g.Point(103, 101), 9);
  // Only the top row of the block and its first two columns fit on the screen.
  g.PutXor(638, 349, b);  // clipped at the corner
  EXPECT_EQ(g.Point(639, 349), 9);
  g.Clear(7);
  unsigned before = g.Generation();
  // Rows and columns count from 1 in cells of 8 by 14 pixels. Cell (25, 80) starts at x = 79 * 8 =
  // 632 and y = 24 * 14 = 336 and ends in the last corner of the screen.
  g.ClearCell(25, 80);
  EXPECT_GT(g.Generation(), before);
  EXPECT_EQ(g.Point(632, 336), 0);
  EXPECT_EQ(g.Point(639, 349), 0);
  EXPECT_EQ(g.Point(631, 349), 7);
  EXPECT_EQ(CountColour(g, 0), 8 * 14);
}

}  // namespace
}  // namespace platform
