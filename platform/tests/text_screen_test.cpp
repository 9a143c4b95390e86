/*
 * Checks the printing rules of the screen buffer by placing the cursor, printing, and reading back
 * rows, cursor and colours. Rows are mostly compared with their trailing blanks dropped, so an
 * expected empty string means a blank row. The cases gather at the edges: column 80, the last row
 * and the borders of the scrolling window.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"

namespace platform {
namespace {

TEST(TextScreen, PrintLeavesCursorBehindTextAndPrintLnEndsLine) {
  TextScreen s;
  s.Locate(3, 5);
  s.Print("Расход"_cp);
  EXPECT_EQ(s.CursorRow(), 3);
  EXPECT_EQ(s.CursorCol(), 11);  // six characters, not twelve bytes
  s.PrintLn(" м3/ч"_cp);
  EXPECT_EQ(s.CursorRow(), 4);
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.RowUtf8(3), "    Расход м3/ч");
}

// Columns 75 to 80 take the six letters a to f; g to j fill columns 1 to 4 of the next row, which
// leaves the cursor in column 5.
TEST(TextScreen, WrapsAtColumn80) {
  TextScreen s;
  s.Locate(1, 75);
  s.Print("abcdefghij");
  EXPECT_EQ(s.RowUtf8(1), std::string(74, ' ') + "abcdef");
  EXPECT_EQ(s.RowUtf8(2), "ghij");
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.CursorCol(), 5);
}

TEST(TextScreen, FullLastRowWithoutLineEndDoesNotScroll) {
  TextScreen s;
  s.Locate(1, 1);
  s.Print("top");
  s.Locate(25, 1);
  s.Print(std::string(80, 'k'));
  EXPECT_EQ(s.RowUtf8(1), "top");
  EXPECT_EQ(s.RowUtf8(25), std::string(80, 'k'));
  EXPECT_EQ(s.CursorRow(), 25);
  EXPECT_EQ(s.CursorCol(), 80);
}

// A second scroll would push "second" off the screen and leave the row of k in row 23.
TEST(TextScreen, LineEndOnLastRowScrollsOnce) {
  TextScreen s;
  s.Locate(1, 1);
  s.Print("top");
  s.Locate(2, 1);
  s.Print("second");
  s.Locate(25, 1);
  s.PrintLn(std::string(80, 'k'));  // a full row and its line end: one scroll
  EXPECT_EQ(s.RowUtf8(1), "second");
  EXPECT_EQ(s.RowUtf8(24), std::string(80, 'k'));
  EXPECT_EQ(s.RowUtf8(25), "");
  EXPECT_EQ(s.CursorRow(), 25);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST(TextScreen, WindowScrollsAndClearsOnlyItsRows) {
  TextScreen s;
  s.Locate(1, 1);
  s.Print("header");
  s.Locate(23, 1);
  s.Print("keys");
  s.SetWindow(2, 22);
  s.Cls();
  EXPECT_EQ(s.CursorRow(), 2);
  for (int i = 1; i <= 22; ++i) s.PrintLn("line " + std::to_string(i));
  EXPECT_EQ(s.RowUtf8(1), "header");
  EXPECT_EQ(s.RowUtf8(2), "line 3");  // 21 rows: two lines scrolled out
  EXPECT_EQ(s.RowUtf8(21), "line 22");
  EXPECT_EQ(s.RowUtf8(22), "");  // the cursor waits on the window's last row
  EXPECT_EQ(s.RowUtf8(23), "keys");
  EXPECT_EQ(s.CursorRow(), 22);
  s.Cls();
  EXPECT_EQ(s.RowUtf8(1), "header");
  EXPECT_EQ(s.RowUtf8(2), "");
  EXPECT_EQ(s.RowUtf8(23), "keys");
  s.ResetWindow();
  s.Cls();
  EXPECT_EQ(s.RowUtf8(1), "");
  EXPECT_EQ(s.RowUtf8(23), "");
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST(TextScreen, CellsKeepTheirColourAndRowsReportDamage) {
  TextScreen s;
  // A new screen starts with all rows damaged, so without this call row 5 would be reported too.
  s.ClearDamage();
  s.Locate(4, 1);
  s.Color(10);
  s.Print("A");
  s.Color(7);
  s.Print("B");
  EXPECT_EQ(s.At(4, 1), (Cell{'A', 10}));
  EXPECT_EQ(s.At(4, 2), (Cell{'B', 7}));
  EXPECT_TRUE(s.RowDamaged(4));
  EXPECT_FALSE(s.RowDamaged(5));
  EXPECT_EQ(s.RowText(4).size(), 80u);
}

}  // namespace
}  // namespace platform
