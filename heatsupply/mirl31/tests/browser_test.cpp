#include "heatsupply/mirl31/browser.h"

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

TEST(BrowserCursor, DownStopsOnTheLastRow) {
  BrowserCursor c;
  for (int k = 0; k < 10; ++k) c.Down(5);
  EXPECT_EQ(c.Row(), 5);
  EXPECT_EQ(c.Line(), 9);
  EXPECT_EQ(c.Top(), 1);
  for (int k = 0; k < 40; ++k) c.Down(30);
  EXPECT_EQ(c.Row(), 30);
  EXPECT_EQ(c.Top(), 12);
  EXPECT_EQ(c.Line(), 23);
}

TEST(BrowserCursor, EndShowsTheLastNineteenRows) {
  BrowserCursor c;
  c.End(700);
  EXPECT_EQ(c.Top(), 682);
  EXPECT_EQ(c.Row(), 682);
  c.End(10);
  EXPECT_EQ(c.Top(), 1);
  c.Home();
  EXPECT_EQ(c.Top(), 1);
}

TEST(BrowserCursor, AfterEditOnTheLastPageStaysOnTheRowBeforeTheLast) {
  BrowserCursor c;
  for (int k = 0; k < 40; ++k) c.Down(30);  // row 30 on line 23, top 12
  c.AfterEdit(30);
  EXPECT_EQ(c.Line(), 22);
  EXPECT_EQ(c.Row(), 29);
  c.AfterEdit(30);
  EXPECT_EQ(c.Row(), 29);
  // A short table: Enter on the last row leaves the cursor on it.
  BrowserCursor s;
  for (int k = 0; k < 9; ++k) s.AfterEdit(10);
  EXPECT_EQ(s.Row(), 10);
  s.AfterEdit(10);
  EXPECT_EQ(s.Row(), 10);
  // Lower down the cursor moves to the next row, at most to line 22.
  BrowserCursor m;
  for (int k = 0; k < 20; ++k) m.AfterEdit(100);
  EXPECT_EQ(m.Line(), 22);
  EXPECT_EQ(m.Row(), 21);
}

TEST(BrowserCursor, PagesOfTen) {
  BrowserCursor c;
  c.PageDown(100);
  EXPECT_EQ(c.Row(), 11);
  c.PageDown(100);  // past the last line: the page moves by ten
  EXPECT_EQ(c.Row(), 29);
  EXPECT_EQ(c.Top(), 11);
  c.PageDown(25);
  EXPECT_EQ(c.Top(), 7);  // clamped to the last page
  c.PageUp();
  c.PageUp();
  c.PageUp();
  EXPECT_EQ(c.Top(), 1);
  EXPECT_EQ(c.Line(), 5);
  c.Up();
  EXPECT_EQ(c.Row(), 1);
}

TEST(RowLines, CellsStandUnderTheirHeaders) {
  network::SectionTable t(3);
  test::SetRow(t, 2, {12, 13, 100, 250, 1.5f, 40.25f});
  t(2, OrificeDiameter) = 35.5f;
  t(2, ValvePairs) = 2;
  t(2, GlandCompensatorPairs) = 3;
  t(2, TeeDivision) = 1;
  const std::string line = platform::ToUtf8(SectionRowText(t, 2));
  EXPECT_EQ(line, "  2│  12│  13│100 │250 │ 35.5│ 2 │   │   │ 3 │   │   │  1│  1.500│  40.25│     ");
  EXPECT_EQ(platform::ToUtf8(SectionRowText(t, 1)),
            "  1│    │    │    │    │     │   │   │   │   │   │   │   │       │       │     ");
  // The printed form always shows the design flow and loss.
  test::SetRow(t, 3, {4, 0});
  EXPECT_EQ(platform::ToUtf8(SectionRowPrintText(t, 3)),
            "  3│   4│   0│    │    │     │   │   │   │   │   │   │   │  0.000│   0.00│     ");
  // Every line of the first sheet is as wide as its header.
  EXPECT_EQ(SectionRowText(t, 2).size(), InputHeader()[1].size());
}

// Runs the browser on the network until the keys run out.
void Browse(TestSystem& t, HeatNetwork& net) {
  (void)t;
  frame::testing::RunScreen([&] { SectionTableBrowser(net); });
}

TEST(Browser, ScreenHeaderHintsAndHighlight) {
  TestSystem t;
  HeatNetwork net = test::MakeNetwork(30, {{2, 0, 0, 0, 1, 50}, {1, 2, 100, 100}});
  t.keys.Key(keys::KeyDown);
  Browse(t, net);
  EXPECT_EQ(t.Row(2), " N │ Nа │ Nв │ Dтр│ Lуч│  dш │ N │ N │Nп │Nс │Nт │Nт │Nт │   Gз  │  dPз  │");
  EXPECT_EQ(Cells(5, 1, 14), "  1│   2│   0│");
  EXPECT_EQ(t.ColourAt(5, 1), 7);
  EXPECT_EQ(t.ColourAt(6, 1), 10);  // the highlighted second row
  EXPECT_EQ(Cells(23, 1, 5), " 19│ ");
  EXPECT_EQ(t.Row(24), "Esc- выход; стрелки- 1 стр.вверх и 1 вниз; PgUp- 10 стр.вверх; PgDn- 10 стр.вниз");
  EXPECT_EQ(t.Row(25), "Home- начало файла; End- конец файла; Enter изменение; Del удаление; Ins вставка");
  EXPECT_EQ(t.ColourAt(25, 1), 10);
}

TEST(Browser, DelClearsTheLastRowAndInsNeverDropsARow) {
  TestSystem t;
  HeatNetwork net = test::MakeNetwork(3, {{3, 0, 0, 0, 1, 50}, {2, 3, 80, 10}, {0, 2}});
  // Del on row 1: the rows move up and the last row is cleared, not doubled.
  t.keys.Key(keys::KeyDel);
  Browse(t, net);
  EXPECT_EQ(net.table.StartNode(1), 2);
  EXPECT_EQ(net.table.EndNode(2), 2);
  EXPECT_TRUE(net.table.IsEmptyRow(3));
  // Ins while the last row is empty: a blank row at the cursor.
  t.keys.Key(keys::KeyIns);
  Browse(t, net);
  EXPECT_TRUE(net.table.IsEmptyRow(1));
  EXPECT_EQ(net.table(2, PipeDiameter), 80);
  EXPECT_EQ(net.table.EndNode(3), 2);
  // Ins with a section in the last row changes nothing.
  t.keys.Key(keys::KeyIns);
  Browse(t, net);
  EXPECT_TRUE(net.table.IsEmptyRow(1));
  EXPECT_EQ(net.table.EndNode(3), 2);
  // Del on the last row clears it.
  t.keys.Key(keys::KeyEnd).Key(keys::KeyDown).Key(keys::KeyDown).Key(keys::KeyDel);
  Browse(t, net);
  EXPECT_TRUE(net.table.IsEmptyRow(3));
}

TEST(RowForm, PipeRowFieldByField) {
  TestSystem t;
  HeatNetwork net = test::MakeNetwork(20, {});
  net.table(1, SectionLength) = 30;
  // Enter on row 1: nodes 1 and 2 make a pipe; diameter 100; a negative
  // length is refused; orifice kept (empty); valves 2; "0" clears nothing
  // there; bends 3; U 0; gland 1; a tee typed as 5 stores 1; then Q.
  t.keys.Key(keys::KeyEnter)
      .Line("1").Line("2").Line("100").Line("-5").Line("").Line("2").Line("3").Line("0").Line("1")
      .Line("5").Line("q");
  Browse(t, net);
  const network::SectionTable& tb = net.table;
  EXPECT_EQ(tb.StartNode(1), 1);
  EXPECT_EQ(tb.EndNode(1), 2);
  EXPECT_EQ(tb(1, PipeDiameter), 100);
  EXPECT_EQ(tb(1, SectionLength), 30);
  EXPECT_EQ(tb(1, OrificeDiameter), 0);
  EXPECT_EQ(tb(1, ValvePairs), 2);
  EXPECT_EQ(tb(1, BendPairs), 3);
  EXPECT_EQ(tb(1, UCompensatorPairs), 0);
  EXPECT_EQ(tb(1, GlandCompensatorPairs), 1);
  EXPECT_EQ(tb(1, TeePassage), 1);
  EXPECT_EQ(tb(1, TeeTurn), 0);
  // After the form the browser is drawn again, the cursor on the next row.
  EXPECT_EQ(t.ColourAt(6, 1), 10);
  EXPECT_EQ(Cells(5, 1, 24), "  1│   1│   2│100 │ 30 │");
}

TEST(RowForm, ConsumerAsksOnlyFlowAndLossAndZeroClears) {
  TestSystem t;
  HeatNetwork net = test::MakeNetwork(20, {{0, 0, 100}});
  // Nodes 3 and 0 (Enter keeps it): a consumer; flow 1.5, loss 40.
  t.keys.Key(keys::KeyEnter).Line("3").Line("").Line("1.5").Line("40");
  t.keys.Key(keys::KeyUp).Key(keys::KeyEnter).Line("0");
  Browse(t, net);
  EXPECT_EQ(net.table(1, DesignFlow), 1.5f);
  EXPECT_EQ(net.table(1, DesignLoss), 40);
  EXPECT_EQ(net.table(1, PipeDiameter), 100);
  EXPECT_EQ(net.table.StartNode(1), 0);  // "0" cleared it; the form waits on the end node
  EXPECT_EQ(t.Row(24), "Номер конца участка:");
  EXPECT_EQ(t.ColourAt(5, 1), 3);
}

TEST(RowForm, PromptAndFieldPositions) {
  TestSystem t;
  HeatNetwork net = test::MakeNetwork(20, {{1, 2, 100}});
  t.keys.Key(keys::KeyEnter).Line("").Line("").Type("7");
  Browse(t, net);
  EXPECT_EQ(t.Row(24), "Диаметер трубопровода, мм.:");
  EXPECT_EQ(t.Row(25), "<Q> - выход из строки набора; <Enter> - переход в следующую колонку");
  // The old value's cells are blanked when typing starts.
  EXPECT_EQ(Cells(5, 1, 19), "  1|   1|   2|7   |");
  EXPECT_EQ(t.ColourAt(5, 15), 10);
}

TEST(RowForm, PumpRowsGoToTheCurveInput) {
  TestSystem t;
  HeatNetwork net = test::MakeNetwork(20, {});
  t.keys.Key(keys::KeyEnter).Line("0").Line("4").Line("300,0").Line("250,10").Line("100,20").Key(" ");
  Browse(t, net);
  EXPECT_FLOAT_EQ(net.table(1, PumpA), 300000);
  EXPECT_FLOAT_EQ(net.table(1, PumpC), 500);
  EXPECT_EQ(Cells(1, 1, 3), "───");  // the browser again
}

}  // namespace
}  // namespace mirl31
