/*
 * Checks the two result sheets from the inside out: first the paging arithmetic and the text of
 * single cells and rows as plain function calls, then the whole screen and its printout. The
 * screen tests create a TestSystem, queue keys in it and call Show, which runs ResultSheets on
 * that script; afterwards they read the screen cells or the printer lines. Keys must be queued
 * before Show, and each Show is a new visit that starts at row 1 of the first sheet. The last test
 * calls ResultSheets directly, so that the printer's error reaches its own catch.
 */
#include "heatsupply/mirl31/result_sheets.h"

#include <gtest/gtest.h>

#include "heatsupply/mirl31/table_lines.h"
#include "heatsupply/mirl31/tests/harness.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl31 {
namespace {

namespace keys = platform::keys;
using platform::testing::TestSystem;
using test::Cells;

TEST(SheetPaging, DownStopsWithTheLastThreeRowsAtTheTop) {
  int top = 1;
  // Forty presses are more than the 19 steps from row 1 to row 20, the last top that still shows
  // three rows of 22.
  for (int k = 0; k < 40; ++k) top = SheetTopAfter(keys::KeyDown, top, 22);
  EXPECT_EQ(top, 20);
  // PgDn twice reaches row 21; Down then brings it back and never runs on.
  top = SheetTopAfter(keys::KeyPgDn, 1, 22);
  // Pages are ten rows: 1, 11, 21. A further page would be 31, past row 22, so the top stays.
  top = SheetTopAfter(keys::KeyPgDn, top, 22);
  EXPECT_EQ(top, 21);
  top = SheetTopAfter(keys::KeyDown, top, 22);
  EXPECT_EQ(top, 20);
  top = SheetTopAfter(keys::KeyDown, top, 22);
  EXPECT_EQ(top, 20);
  // PgDn stops when it would pass the last row.
  EXPECT_EQ(SheetTopAfter(keys::KeyPgDn, 21, 22), 21);
  EXPECT_EQ(SheetTopAfter(keys::KeyPgUp, 5, 22), 1);
  EXPECT_EQ(SheetTopAfter(keys::KeyUp, 1, 22), 1);
  // The screen holds 19 rows, so End shows rows 4 to 22; a table of 10 fits whole and stays at 1.
  EXPECT_EQ(SheetTopAfter(keys::KeyEnd, 1, 22), 4);
  EXPECT_EQ(SheetTopAfter(keys::KeyEnd, 1, 10), 1);
  EXPECT_EQ(SheetTopAfter(keys::KeyHome, 9, 22), 1);
  // Tiny tables.
  EXPECT_EQ(SheetTopAfter(keys::KeyDown, 1, 1), 1);
  // Two rows less two would give 0, but the top never falls below 1.
  EXPECT_EQ(SheetTopAfter(keys::KeyDown, 1, 2), 1);
}

TEST(SheetLines, CharacteristicCellAndDeviation) {
  EXPECT_EQ(platform::ToUtf8(ResistanceCell(0)), "          │");
  EXPECT_EQ(platform::ToUtf8(ResistanceCell(0.005f)), " .5000E-02│");
  EXPECT_EQ(platform::ToUtf8(ResistanceCell(1500)), "     1500 │");
  EXPECT_EQ(platform::ToUtf8(ResistanceCell(12.5f)), "  12.5000 │");
  EXPECT_EQ(platform::ToUtf8(ResistanceCell(2e7f)), " .2000E+08│");
  EXPECT_NEAR(FlowDeviation(2, 2.1f), 5.0, 1e-5);
  // Without a design flow there is nothing to divide by, and the deviation is 0.
  EXPECT_EQ(FlowDeviation(0, 3), 0);

  network::SectionTable t(2);
  test::SetRow(t, 1, {1, 2, 100, 250});
  t(1, Resistance) = 512.25f;
  t(1, DesignFlow) = 2;
  t(1, ComputedFlow) = 2.1f;
  t(1, ComputedLoss) = 22.6f;
  EXPECT_EQ(platform::ToUtf8(ResultRowText(t, 1)),
            "  1│   1│   2│100 │250 │ 512.2500 │   2.10│  22.60│   5.0│");
  EXPECT_EQ(platform::ToUtf8(ResultRowText(t, 2)),
            "  2│    │    │    │    │          │       │       │      │");
  // Sizes are compared before conversion to UTF-8, where each rule takes one byte and so one
  // column.
  EXPECT_EQ(ResultRowText(t, 1).size(), ResultHeader()[1].size());
}

// Gives the first rows a chain of sections, 2 to 1, 3 to 2 and so on; the others stay empty.
HeatNetwork Filled(int rows, int filled) {
  HeatNetwork net = test::MakeNetwork(rows, {});
  for (int r = 1; r <= filled; ++r) test::SetRow(net.table, r, {static_cast<float>(r + 1), static_cast<float>(r), 50, 10});
  return net;
}

void Show(HeatNetwork& net) { frame::testing::RunScreen([&] { ResultSheets(net); }); }

TEST(ResultSheets, PagingBlanksTheLinesBelowTheLastRow) {
  TestSystem t;
  HeatNetwork net = Filled(22, 22);
  t.keys.Key(keys::KeyEnd);
  // End puts row 4 on top and the presses stop at 20, so lines that held rows before must be
  // wiped.
  for (int k = 0; k < 30; ++k) t.keys.Key(keys::KeyDown);
  Show(net);
  EXPECT_EQ(Cells(5, 1, 4), " 20│");
  EXPECT_EQ(Cells(7, 1, 4), " 22│");
  for (int line = 8; line <= 23; ++line) EXPECT_EQ(t.Row(line), "") << line;
}

TEST(ResultSheets, SwitchingSheetsKeepsTheTopRow) {
  TestSystem t;
  HeatNetwork net = Filled(30, 30);
  t.keys.Key(keys::KeyPgDn).Key(keys::KeyRight);
  Show(net);
  EXPECT_EQ(t.Row(2), " N │ Na │ Nв │ Dтp│ Lyч│    S     │   Gp  │  dPp  │ Paзp │");
  EXPECT_EQ(Cells(5, 1, 4), " 11│");
  t.keys.Key(keys::KeyLeft);
  Show(net);  // a new visit starts at row 1 on the first sheet
  t.keys.Key(keys::KeyDown).Key(keys::KeyRight).Key(keys::KeyLeft);
  Show(net);
  EXPECT_EQ(t.Row(2), " N │ Nа │ Nв │ Dтр│ Lуч│  dш │ N │ N │Nп │Nс │Nт │Nт │Nт │   Gз  │  dPз  │");
  EXPECT_EQ(Cells(5, 1, 4), "  2│");
}

TEST(ResultSheets, PrintingFiftySixRowsFromTheTopAndLeavingOutEmptyOnes) {
  TestSystem t;
  HeatNetwork net = Filled(70, 70);
  // An emptied row is left out of the print but still uses one of the 56 places, so printing ends
  // at row 57, not 59.
  net.table.ClearRow(10);
  net.table.ClearRow(40);
  t.keys.Key(keys::KeyDown).Key("p");
  Show(net);
  std::vector<std::string> lines = t.printer.Lines();
  // Header, then rows 2..57 without rows 10 and 40.
  ASSERT_EQ(lines.size(), 4u + 56 - 2);
  EXPECT_EQ(lines[2], "   │    │    │ мм │  м │ мм. │з/в│отв│кмп│кмп│прх│пов│дел│  кг/с │  кПа  │     ");
  EXPECT_EQ(lines[4].substr(0, 6), "  2│");
  EXPECT_EQ(lines.back().substr(0, 6), " 57│");
  // The second sheet's printed header is shorter than its rows.
  t.printer.raw.clear();
  t.keys.Key(keys::KeyRight).Key("P");
  Show(net);
  lines = t.printer.Lines();
  EXPECT_EQ(lines[1], " N │ Na │ Nв │ Dтp│ Lyч│    S   │   Gp  │  dPp  │ Paзp│");
  EXPECT_EQ(lines[4].substr(0, 6), "  1│");
}

TEST(ResultSheets, PrinterOffIsReportedByTheTrap) {
  TestSystem t;
  HeatNetwork net = Filled(5, 5);
  t.printer.failWith = 25;
  t.keys.Key("p");
  try {
    ResultSheets(net);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, 25);
  }
}

}  // namespace
}  // namespace mirl31
