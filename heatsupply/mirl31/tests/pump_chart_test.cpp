#include "heatsupply/mirl31/pump_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl31/pump_screens.h"
#include "heatsupply/mirl31/tests/harness.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/system.h"

namespace mirl31 {
namespace {

using platform::testing::KeysExhausted;
using platform::testing::TestSystem;

using test::Cells;

TEST(PumpChart, RoundChartScale) {
  struct Case {
    float x, expected;
  } cases[] = {{0.4f, 1}, {1, 2}, {2.9f, 2}, {4, 4}, {6, 6}, {8, 8}, {12.9f, 10}, {17, 16},
               {18, 20}, {24, 20}, {25, 40}, {31, 40}, {104, 100}, {105, 120}};
  for (const Case& c : cases) EXPECT_EQ(RoundChartScale(c.x), c.expected) << c.x;
}

TEST(PumpChart, ScalesOfTheExampleCurve) {
  const PumpChartScales s = ChartScales(300000, 0, 500);
  EXPECT_NEAR(s.a, 30.6, 1e-5);
  EXPECT_NEAR(s.gmax, std::sqrt(600.0), 1e-4);
  EXPECT_EQ(s.gscale, 20);
  EXPECT_EQ(s.hscale, 40);
  int y = 0;
  // At the right edge, G = 20: H = 10.2 m, y = 320 − 300·10.2/40 = 243.5.
  ASSERT_TRUE(CurvePoint(s, 500, y));
  EXPECT_NEAR(y, 243.5, 0.5);
}

TEST(PumpChart, OtherBranchesOfTheZeroFlow) {
  // All zero: Gmax = |a′| = 0, the axes 1 and 2, the curve on the bottom line.
  PumpChartScales s = ChartScales(0, 0, 0);
  EXPECT_EQ(s.gmax, 0);
  EXPECT_EQ(s.gscale, 1);
  EXPECT_EQ(s.hscale, 2);
  int y = 0;
  ASSERT_TRUE(CurvePoint(s, 300, y));
  EXPECT_EQ(y, 320);
  // A straight falling line: Gmax = −a′/b′.
  s = ChartScales(100000, -10000, 0);
  EXPECT_NEAR(s.gmax, 10, 1e-4);
  EXPECT_EQ(s.gscale, 10);
  // A general parabola: the 20 passes reach the root of a′ + b′G − c′G².
  s = ChartScales(200000, 5000, 1000);
  const double a = 20.4, b = 0.51, c = 0.102;
  EXPECT_NEAR(s.gmax, (b + std::sqrt(b * b + 4 * a * c)) / (2 * c), 1e-3);
  // A curve below zero with b = 0 has no real zero: the start value stays.
  s = ChartScales(-50000, 0, 500);
  EXPECT_EQ(s.gmax, 0.05f);
  EXPECT_EQ(s.gscale, 1);
  EXPECT_FALSE(CurvePoint(s, 300, y));
}

TEST(PumpChart, GridCurveAndLabelsOnTheGraphicsScreen) {
  TestSystem t;
  network::SectionTable table(3);
  table(3, PumpA) = 300000;
  table(3, PumpC) = 500;
  platform::ScreenMode(9);
  platform::Color(6);
  DrawPumpCurveChart(table, 3);
  const platform::GraphicsScreen& g = platform::Sys().graphics;
  // Grid corners and lines in colour 6, the inside of a square black.
  EXPECT_EQ(g.Point(60, 20), 6);
  EXPECT_EQ(g.Point(500, 320), 6);
  EXPECT_EQ(g.Point(82, 200), 6);
  EXPECT_EQ(g.Point(70, 35), 6);
  EXPECT_EQ(g.Point(70, 30), 0);
  // The curve in colour 3, one point per x: at x = 281 (G = 10.045 kg/s)
  // H = 25.454 m, y = 129.1; at x = 171 (G = 5.045) H = 29.302 m, y = 100.2.
  EXPECT_EQ(g.Point(281, 129), 3);
  EXPECT_EQ(g.Point(281, 128), 0);
  EXPECT_EQ(g.Point(281, 130), 0);
  EXPECT_EQ(g.Point(171, 100), 3);
  // Left of the grid nothing is drawn.
  EXPECT_EQ(g.Point(59, 91), 0);
  // Labels in the text cells, colour 2.
  EXPECT_EQ(Cells(4, 1, 4), "H, м");
  EXPECT_EQ(Cells(2, 4, 4), " 40 ");
  EXPECT_EQ(Cells(7, 4, 4), " 30 ");
  EXPECT_EQ(Cells(13, 4, 4), " 20 ");
  EXPECT_EQ(Cells(18, 4, 4), " 10 ");
  EXPECT_EQ(Cells(23, 5, 3), " 0 ");
  EXPECT_EQ(Cells(24, 7, 3), " 0 ");
  EXPECT_EQ(Cells(24, 20, 3), " 5 ");
  EXPECT_EQ(Cells(24, 34, 4), " 10 ");
  EXPECT_EQ(Cells(24, 48, 4), " 15 ");
  EXPECT_EQ(Cells(24, 62, 4), " 20 ");
  EXPECT_EQ(Cells(24, 68, 7), "G, кг/с");
  EXPECT_EQ(Cells(1, 65, 11), "Строка N 3 ");
  EXPECT_EQ(Cells(2, 64, 16), "Апрксимир. коеф.");
  EXPECT_EQ(Cells(4, 65, 11), "a1= 300000 ");
  EXPECT_EQ(Cells(6, 65, 8), "a3= 500 ");
  EXPECT_EQ(t.ColourAt(24, 68), 2);
}

TEST(PumpChart, ThreePointInputFitsStoresAndShowsTheChart) {
  TestSystem t;
  HeatNetwork net;
  t.keys.Line("100,20").Line("300,0").Line("250,10").Key("x");
  PumpCurveInput(net, 5);
  EXPECT_FLOAT_EQ(net.table(5, PumpA), 300000);
  EXPECT_NEAR(net.table(5, PumpB), 0, 1e-3);
  EXPECT_FLOAT_EQ(net.table(5, PumpC), 500);
  // Back on the text screen after the key.
  EXPECT_EQ(platform::CurrentScreenMode(), 0);
  EXPECT_TRUE(t.keys.Empty());
}

TEST(PumpChart, EqualFlowsAreRefusedAndTheOldCurveStays) {
  TestSystem t;
  HeatNetwork net;
  net.table(5, PumpA) = 7;
  t.keys.Line("300,0").Line("250,10").Line("100,10").Line("");
  PumpCurveInput(net, 5);
  EXPECT_EQ(t.Row(5), "Не выполнено условие G1><G2><G3. Повторите ввод");
  EXPECT_EQ(t.Row(7), "Для продолжения работы нажмите <Enter>");
  EXPECT_EQ(net.table(5, PumpA), 7);
}

TEST(PumpChart, PumpScreenWalksBoostersThenTheSource) {
  TestSystem t;
  HeatNetwork net = test::MakeNetwork(6, {{3, 0}, {2, 3}, {2, 2, 0, 0, 0, 0, 1, 0, 0}, {1, 2},
                                          {0, 1, 0, 0, 0, 0, 300000, 0, 500}, {0, 7}});
  // Booster: G shows its chart, a key, then N; source: N ends the screen.
  t.keys.Key("g").Key(" ").Key("n").Key("N");
  PumpCharacteristicsScreen(net);
  EXPECT_EQ(t.Row(5), "Источник теплоты на участке N 5");
  EXPECT_EQ(t.Row(7), "Будем коректировать?  Y-да / N-нет");
  EXPECT_TRUE(t.keys.Empty());

  // No source row: each booster, then the message.
  HeatNetwork boosters = test::MakeNetwork(3, {{2, 2}, {3, 3}});
  t.keys.Key("n").Key("Y").Line("10,0").Line("5,1").Line("1,2").Key(" ").Line("");
  PumpCharacteristicsScreen(boosters);
  EXPECT_NE(boosters.table(2, PumpA), 0);
  EXPECT_NE(t.Dump().find("Не введена строка насосов. Её шифр Nа=0, Nв>0."), std::string::npos);
  EXPECT_NE(t.Dump().find("Для возврата в главное меню нажмите Enter."), std::string::npos);
  EXPECT_TRUE(t.keys.Empty());
}

}  // namespace
}  // namespace mirl31
