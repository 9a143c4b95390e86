#include "platform/terminal_display.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/graphics_screen.h"
#include "platform/text_screen.h"

namespace platform {
namespace {

// Braille dots: column 0 rows 0-3 are dots 1, 2, 3, 7; column 1 rows 0-3 are
// dots 4, 5, 6, 8 (Unicode numbers dot n as bit n-1).
constexpr char32_t Braille(unsigned bits) { return 0x2800 + bits; }

TEST(BrailleRendering, EmptyCellIsABlank) {
  GraphicsScreen g;
  EXPECT_EQ(BrailleCell(g, 1, 1).glyph, U' ');
  EXPECT_EQ(BrailleCell(g, 25, 80).glyph, U' ');
}

TEST(BrailleRendering, EachPixelLightsTheDotOfItsBlock) {
  // Cell (row 3, column 5) starts at pixel x 32, y 28. The dot rows cover the
  // pixel rows 0-2, 3-6, 7-9 and 10-13 of the cell; the dot columns the pixel
  // columns 0-3 and 4-7.
  struct Case {
    int dx, dy;
    unsigned bits;
  };
  const Case cases[] = {
      {0, 0, 0x01},  {3, 2, 0x01},  {0, 3, 0x02},  {2, 6, 0x02},  {1, 7, 0x04},  {3, 9, 0x04},
      {0, 10, 0x40}, {3, 13, 0x40}, {4, 0, 0x08},  {7, 2, 0x08},  {5, 3, 0x10},  {7, 6, 0x10},
      {4, 7, 0x20},  {6, 9, 0x20},  {4, 10, 0x80}, {7, 13, 0x80},
  };
  for (const Case& c : cases) {
    GraphicsScreen g;
    g.PSet(32 + c.dx, 28 + c.dy, 14);
    GlyphCell cell = BrailleCell(g, 3, 5);
    EXPECT_EQ(cell.glyph, Braille(c.bits)) << "pixel " << c.dx << "," << c.dy;
    EXPECT_EQ(cell.colour, 14);
    // The neighbouring cells stay blank.
    EXPECT_EQ(BrailleCell(g, 3, 4).glyph, U' ');
    EXPECT_EQ(BrailleCell(g, 3, 6).glyph, U' ');
    EXPECT_EQ(BrailleCell(g, 2, 5).glyph, U' ');
    EXPECT_EQ(BrailleCell(g, 4, 5).glyph, U' ');
  }
}

TEST(BrailleRendering, FullCellAndCorners) {
  GraphicsScreen g;
  g.FillBox(0, 0, 7, 13, 2);
  EXPECT_EQ(BrailleCell(g, 1, 1).glyph, Braille(0xff));
  // The last cell of the screen: pixels 632-639, 336-349.
  g.PSet(639, 349, 9);
  EXPECT_EQ(BrailleCell(g, 25, 80).glyph, Braille(0x80));
  EXPECT_EQ(BrailleCell(g, 25, 80).colour, 9);
}

TEST(BrailleRendering, ColourIsTheMostFrequentNonZeroOne) {
  GraphicsScreen g;
  // Three pixels of 4, two of 12 and the black background.
  g.PSet(0, 0, 12);
  g.PSet(1, 0, 12);
  g.PSet(4, 4, 4);
  g.PSet(5, 4, 4);
  g.PSet(6, 4, 4);
  EXPECT_EQ(BrailleCell(g, 1, 1).colour, 4);
  EXPECT_EQ(BrailleCell(g, 1, 1).glyph, Braille(0x01 | 0x10));
  // On a tie the lower colour wins, so the result does not flicker.
  g.PSet(2, 0, 12);
  EXPECT_EQ(BrailleCell(g, 1, 1).colour, 4);
  g.PSet(3, 0, 12);
  EXPECT_EQ(BrailleCell(g, 1, 1).colour, 12);
}

TEST(BrailleRendering, AGridCellSharedWithACurveTakesTheCurvesColour) {
  GraphicsScreen g;
  g.Line(0, 5, 7, 5, 8);  // a grid line across the cell
  EXPECT_EQ(BrailleCell(g, 1, 1).colour, 8);
  g.PSet(3, 9, 6);        // one pixel of a brown curve
  EXPECT_EQ(BrailleCell(g, 1, 1).colour, 6);
}

TEST(BrailleRendering, TextCellsLieOverThePicture) {
  GraphicsScreen g;
  TextScreen t;
  g.FillBox(0, 0, 639, 349, 1);
  t.Locate(2, 3);
  t.Color(15);
  t.Print("Т ╬"_cp);
  GlyphGrid grid = RenderGraphics(g, t);
  EXPECT_EQ(grid[1][2], (GlyphCell{U'Т', 15}));
  EXPECT_EQ(grid[1][4], (GlyphCell{U'╬', 15}));
  // The blank between them and every other cell show the picture.
  EXPECT_EQ(grid[1][3], (GlyphCell{Braille(0xff), 1}));
  EXPECT_EQ(grid[0][0], (GlyphCell{Braille(0xff), 1}));
  EXPECT_EQ(grid[24][79], (GlyphCell{Braille(0xff), 1}));
}

TEST(TextRendering, EveryCodeIsOneVisibleCharacter) {
  for (int c = 0; c < 256; ++c) {
    char32_t u = DisplayGlyph(static_cast<unsigned char>(c));
    EXPECT_TRUE(u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0)) << "code " << c;
  }
  EXPECT_EQ(DisplayGlyph(0), U' ');
  EXPECT_EQ(DisplayGlyph(255), U' ');
  EXPECT_EQ(DisplayGlyph('A'), U'A');
  EXPECT_EQ(DisplayGlyph(0x80), U'А');
  EXPECT_EQ(DisplayGlyph(0xaf), U'п');
  EXPECT_EQ(DisplayGlyph(0xe0), U'р');
  EXPECT_EQ(DisplayGlyph(0xf1), U'ё');
  EXPECT_EQ(DisplayGlyph(0xc5), U'┼');
  EXPECT_EQ(DisplayGlyph(0xcd), U'═');
  EXPECT_EQ(DisplayGlyph(0xb0), U'░');
  EXPECT_EQ(DisplayGlyph(0xdb), U'█');
}

TEST(TextRendering, RowKeepsCharactersAndColours) {
  TextScreen t;
  t.Locate(5, 1);
  t.Color(10);
  t.Print("Выход - <Esc>"_cp);
  GlyphRow row = RenderTextRow(t, 5);
  EXPECT_EQ(row[0], (GlyphCell{U'В', 10}));
  EXPECT_EQ(row[12], (GlyphCell{U'>', 10}));
  EXPECT_EQ(row[13].glyph, U' ');
}

}  // namespace
}  // namespace platform
