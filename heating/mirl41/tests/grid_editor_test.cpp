/*
 * Feeds scripted keys to GridEditor and checks what they do to the cursor, the screen, the printer
 * and the table. The editor works directly on the table it is given, so the tests read their own
 * variable after the run. The cursor is described by three numbers bound together: Hour() =
 * First() + Row() - 5, since the page starts on screen row 5. A script has to end with Esc, except
 * where a test wants the keys to run out or the printer to fail.
 */
#include "heating/mirl41/grid_editor.h"

#include <gtest/gtest.h>

#include "menu/frame/screen_test.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl41 {
namespace {

namespace keys = platform::keys;
using heatingdb::DisturbanceTable;
using heatingdb::NewDisturbanceTable;
using platform::testing::KeysExhausted;
using platform::testing::TestSystem;

// A table whose cell (h, c) holds 100·c + h, so every move shows.
DisturbanceTable Numbered(int period) {
  // The hundreds name the column and the rest the hour, so (5, 2) is 205. That stays unambiguous
  // for periods below 100.
  DisturbanceTable t = NewDisturbanceTable(static_cast<float>(period));
  for (int h = 0; h <= period; ++h)
    for (int c = 1; c <= heatingdb::kDisturbanceColumns; ++c) t(h, c) = static_cast<float>(100 * c + h);
  return t;
}

// For scripts that should leave the grid by Esc; one that stops short of it fails the test here.
void RunKeys(GridEditor& grid) {
  EXPECT_TRUE(frame::testing::RunScreen([&] { grid.Run(); })) << "the grid did not end with Esc";
}

TEST(Mirl41GridRow, ZeroCellsAreBlankAndEveryCellHasItsPicture) {
  TestSystem t;
  DisturbanceTable table = NewDisturbanceTable(3);
  EXPECT_EQ(platform::ToUtf8(GridRow(table, 2)),
            "│    2 │         │         │         │         │         │         │         │ ");
  // The values show the picture of their columns: two decimals in 1, 4 and 7, three in 2 and 3,
  // whole numbers in 5 and 6.
  table(1, 1) = -3.5f;
  table(1, 2) = 0.44f;
  table(1, 3) = 1.25f;
  table(1, 4) = 150;
  table(1, 5) = 12345;
  table(1, 6) = 17;
  table(1, 7) = 18;
  EXPECT_EQ(platform::ToUtf8(GridRow(table, 1)),
            "│    1 │   -3.50 │   0.440 │   1.250 │  150.00 │   12345 │      17 │   18.00 │ ");
}

// The expected first, row and hour have to satisfy hour = first + row - 5, or the case contradicts
// itself.
struct MoveCase {
  int period;
  std::vector<std::string> keys;
  int first, row, hour;
};

TEST(Mirl41Grid, CursorMovesWithinTheTable) {
  // A page shows rows 5 to 23, which is 19 hours, so its first hour is at most N - 18 and not
  // below 0. With 48 hours the last Down scrolls the page and leaves the cursor on row 23: 11 + 23
  // - 5 = 29.
  const MoveCase cases[] = {
      {24, {keys::KeyUp}, 0, 5, 0},                                        // not above hour 0
      {24, {keys::KeyPgDn}, 0, 15, 10},
      {24, {keys::KeyPgDn, keys::KeyPgDn}, 6, 23, 24},                     // F at most N - 18
      {24, {keys::KeyPgDn, keys::KeyPgDn, keys::KeyPgDn}, 6, 23, 24},      // never past hour N
      {24, {keys::KeyEnd}, 6, 5, 6},                                       // End moves the page, y stays
      {24, {keys::KeyEnd, keys::KeyHome}, 0, 5, 0},
      {24, {keys::KeyEnd, keys::KeyPgUp}, 0, 5, 0},                        // F not below 0
      {10, {keys::KeyPgDn, keys::KeyPgDn}, 0, 15, 10},                     // a short table stops at N
      {10, {keys::KeyEnd}, 0, 5, 0},
      {48, {keys::KeyPgDn, keys::KeyPgDn, keys::KeyDown}, 11, 23, 29},     // the page scrolls by one
  };
  // A new system, table and grid for each case, so neither keys nor cursor carry over.
  for (const MoveCase& c : cases) {
    TestSystem t;
    DisturbanceTable table = Numbered(c.period);
    GridEditor grid(table);
    for (const std::string& k : c.keys) t.keys.Key(k);
    t.keys.Key(keys::KeyEsc);
    RunKeys(grid);
    SCOPED_TRACE(c.period);
    EXPECT_EQ(grid.First(), c.first);
    EXPECT_EQ(grid.Row(), c.row);
    EXPECT_EQ(grid.Hour(), c.hour);
  }
}

TEST(Mirl41Grid, DrawShowsTheHoursTheColumnMarkAndTheCurrentHour) {
  TestSystem t;
  DisturbanceTable table = Numbered(24);
  GridEditor grid(table);
  t.keys.Key(keys::KeyDown).Key(keys::KeyRight).Key(keys::KeyRight).Key(keys::KeyEsc);
  RunKeys(grid);
  // The cursor keeps its place after Esc, so this draws the page with hour 1 and column 3 current.
  grid.Draw();
  EXPECT_EQ(t.Row(2), "│ Время│  Tнар   │   Gинф  │   Gгв   │  Т1тс   │   Qcр   │   Qбыт  │ tв расч.│");
  EXPECT_EQ(t.Row(4), "├──────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤");
  EXPECT_EQ(t.ColourAt(4, 28), 10);  // column 3 is marked from 10·3 - 2
  EXPECT_EQ(t.ColourAt(4, 27), 7);
  EXPECT_EQ(t.Row(5), "│    0 │  100.00 │ 200.000 │ 300.000 │  400.00 │     500 │     600 │  700.00 │");
  // Hour 0 is on row 5, hence hour 1 on row 6. Colour 10 marks the current hour and 7 is the
  // ordinary text.
  EXPECT_EQ(t.ColourAt(6, 3), 10);   // hour 1 is the current one
  EXPECT_EQ(t.ColourAt(5, 3), 7);
  EXPECT_EQ(t.Row(23).find("│   18 │  118.00 │"), 0u);  // 19 hours a page
  EXPECT_EQ(t.Row(24), "Esc- выход; стрелки- перемещение курсора; PgUp/Dn- 10 стр.вверх/вниз; P- печать");
}

TEST(Mirl41Grid, DelAndInsWorkWithinTheColumn) {
  TestSystem t;
  DisturbanceTable table = Numbered(24);
  GridEditor grid(table);
  // Column 2, hour 5.
  t.keys.Key(keys::KeyRight);
  for (int i = 0; i < 5; ++i) t.keys.Key(keys::KeyDown);
  // Del moves the later hours of the column up by one: hour 5 takes 206, and so on to hour 23,
  // which takes 224. Hour 24 has no successor and keeps its 224, so that value then stands twice.
  t.keys.Key(keys::KeyDel).Key(keys::KeyEsc);
  RunKeys(grid);
  for (int h = 0; h < 5; ++h) EXPECT_EQ(table(h, 2), 200 + h);
  for (int h = 5; h < 24; ++h) EXPECT_EQ(table(h, 2), 200 + h + 1);
  EXPECT_EQ(table(24, 2), 224);  // the last hour keeps its value
  EXPECT_EQ(table(5, 1), 105);   // other columns untouched

  // The grid still refers to this variable, and its cursor is still at column 2, hour 5, so the
  // second run needs no moves.
  table = Numbered(24);
  t.keys.Key(keys::KeyIns).Key(keys::KeyEsc);
  RunKeys(grid);
  EXPECT_EQ(table(4, 2), 204);
  EXPECT_EQ(table(5, 2), 0);
  // Ins is the opposite shift: hour 5 becomes 0, hour 6 takes 205 and hour 24 takes 223.
  for (int h = 6; h <= 24; ++h) EXPECT_EQ(table(h, 2), 200 + h - 1);  // hour 24's value is lost
}

TEST(Mirl41Grid, EntryModeFillsTheColumnDownwards) {
  TestSystem t;
  DisturbanceTable table = NewDisturbanceTable(24);
  // Lies just below the two cells that are filled, to show whether an empty entry overwrites a
  // value.
  table(2, 1) = 7;
  GridEditor grid(table);
  // The next cell is entered as soon as no key waits.
  t.keys.Key(keys::KeyEnter).Line("5").Idle().Line("6").Idle().Key(keys::KeyEnter).Key(keys::KeyEsc);
  RunKeys(grid);
  EXPECT_EQ(table(0, 1), 5);
  EXPECT_EQ(table(1, 1), 6);
  EXPECT_EQ(table(2, 1), 7);   // Enter alone leaves the cell
  EXPECT_EQ(grid.Hour(), 2);   // and the cursor
}

TEST(Mirl41Grid, CellEntryRules) {
  TestSystem t;
  DisturbanceTable table = Numbered(3);
  GridEditor grid(table);
  // "0" sets zero, a text that reads as 0 leaves the cell, "12abc" reads 12,
  // Q ends the mode; a key other than Enter ends it too.
  t.keys.Key(keys::KeyEnter).Line("0").Idle().Line("abc").Idle().Line("12abc").Idle().Line("q");
  // The "q" came at hour 3, so this Enter opens hour 3 again and 9 is stored there. The waiting Up
  // ends the mode and still acts as a move, which leaves the cursor on hour 2.
  t.keys.Key(keys::KeyEnter).Line("9").Key(keys::KeyUp).Key(keys::KeyEsc);
  RunKeys(grid);
  EXPECT_EQ(table(0, 1), 0);
  EXPECT_EQ(table(1, 1), 101);
  EXPECT_EQ(table(2, 1), 12);
  EXPECT_EQ(table(3, 1), 9);
  EXPECT_EQ(grid.Hour(), 2);
}

TEST(Mirl41Grid, EntryStopsAfterTheLastHour) {
  TestSystem t;
  DisturbanceTable table = NewDisturbanceTable(1);
  GridEditor grid(table);
  // After the entry at hour 1 there is no next cell, so the mode ends by itself and Esc goes to
  // the grid.
  t.keys.Key(keys::KeyEnter).Line("1").Idle().Line("2").Idle().Key(keys::KeyEsc);
  RunKeys(grid);
  EXPECT_EQ(table(0, 1), 1);
  EXPECT_EQ(table(1, 1), 2);
  EXPECT_EQ(grid.Hour(), 1);
}

TEST(Mirl41Grid, CellEntryShowsItsPromptAndLabel) {
  TestSystem t;
  DisturbanceTable table = NewDisturbanceTable(3);
  GridEditor grid(table);
  // Two steps right reach column 3, whose label is expected below. Running out of keys inside the
  // entry leaves the prompt on the screen to be read.
  t.keys.Key(keys::KeyRight).Key(keys::KeyRight).Key(keys::KeyEnter);  // then the keys run out
  EXPECT_THROW(grid.Run(), KeysExhausted);
  // Seventy blanks go over the hint line before the label.
  EXPECT_EQ(t.Row(24).find(" Расход теплоносителя на отопление (до узла ввода):       "), 0u);
  EXPECT_EQ(t.Row(25), "<Q> - выход из строки набора; <Enter> - переход в следующую строку");
  EXPECT_EQ(t.ColourAt(25, 1), 3);
}

TEST(Mirl41Grid, PrintsTheChosenHours) {
  TestSystem t;
  DisturbanceTable table = Numbered(24);
  GridEditor grid(table);
  // The dialog takes the first and the last hour, then Enter. Five lines come before the rows, the
  // first of them blank, so hours 2 to 3 make 5 + 2 = 7 lines.
  t.keys.Key("p").Line("2").Line("3").Key(keys::KeyEnter).Key(keys::KeyEsc).Key(keys::KeyEsc);
  RunKeys(grid);
  const std::vector<std::string> lines = t.printer.Lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], "│ Время│   Tн    │   Gинф  │   Gо    │   Т1    │   Qвр   │   Qвт   │   tв    │");
  EXPECT_EQ(lines[5], platform::ToUtf8(GridRow(table, 2)));
  EXPECT_EQ(lines[6], platform::ToUtf8(GridRow(table, 3)));
  EXPECT_EQ(t.system.screen.WindowTop(), 1);  // the whole screen is the window again
}

TEST(Mirl41Grid, PrintDialogEndsOnHoursOutsideTheTable) {
  TestSystem t;
  DisturbanceTable table = Numbered(24);
  GridEditor grid(table);
  // 25 is past hour 24, 4 comes before the first hour 5, and -1 is below hour 0. The grid goes on
  // after these answers, with nothing printed.
  t.keys.Key("P").Line("25").Key("P").Line("5").Line("4").Key("P").Line("x").Line("-1").Key(keys::KeyEsc);
  RunKeys(grid);
  EXPECT_TRUE(t.printer.Lines().empty());
}

TEST(Mirl41Grid, PrinterFaultRaisesItsError) {
  TestSystem t;
  // The editor does not handle the fault itself: the error leaves Run(), and the caller has to
  // deal with it. That is why this test calls Run() directly instead of RunKeys.
  t.printer.failWith = platform::kErrPrinterNotReady;
  DisturbanceTable table = Numbered(24);
  GridEditor grid(table);
  t.keys.Key("p").Line("0").Line("1").Key(keys::KeyEnter);
  try {
    grid.Run();
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrPrinterNotReady);
  }
}

}  // namespace
}  // namespace mirl41
