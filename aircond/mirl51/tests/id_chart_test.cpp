#include "aircond/mirl51/id_chart.h"

#include <gtest/gtest.h>

#include "aircond/mirl51/psychrometrics.h"
#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace mirl51 {
namespace {

using platform::testing::TestSystem;
namespace keys = platform::keys;

ChartView View(float tmin, float dmin) {
  ChartView v{tmin, dmin, 1};
  SettleView(v);
  return v;
}

int Pixel(int x, int y) { return platform::Sys().graphics.Point(x, y); }

using frame::testing::Cells;

bool RowHasColour(int y, int x1, int x2, int colour) {
  for (int x = x1; x <= x2; ++x)
    if (Pixel(x, y) == colour) return true;
  return false;
}

TEST(IdChartGeometry, ScalesAndMapping) {
  struct Case {
    float dmin, s;
  };
  for (Case c : {Case{0, 1}, Case{29.5f, 1}, Case{30, 2}, Case{49, 2}, Case{50, 4}, Case{199, 4},
                 Case{200, 10}, Case{399, 10}, Case{400, 40}, Case{900, 40}})
    EXPECT_EQ(MoistureScale(c.dmin), c.s) << c.dmin;

  ChartView v{-40, 950, 1};
  SettleView(v);
  EXPECT_EQ(v.tmin, -30);
  EXPECT_EQ(v.dmin, 900);
  EXPECT_EQ(v.s, 40);

  const ChartView open = View(0, 0);
  EXPECT_EQ(ChartX(open, 0), 60);
  EXPECT_EQ(ChartX(open, 10), 500);
  EXPECT_EQ(ChartY(open, 0), 315);
  EXPECT_EQ(ChartY(open, 20), 15);
  const ChartView wide = View(20, 400);
  EXPECT_EQ(ChartX(wide, 800), 500);
  EXPECT_EQ(ChartY(wide, 30), 165);

  // Ten curves: lowering 1 by 0.1 in single precision ends just below 0.
  const std::vector<float> phi = HumidityLevels();
  ASSERT_EQ(phi.size(), 10u);
  EXPECT_EQ(phi.front(), 1.0f);
  EXPECT_NEAR(phi.back(), 0.1f, 1e-6);
}

TEST(IdChartGeometry, SaturationTable) {
  const SaturationTable table = BuildSaturationTable(101300);
  const SaturationRow& r20 = table.rows[50];
  EXPECT_EQ(r20.t, 20);
  EXPECT_NEAR(r20.ps, 2337.0, 0.1);
  EXPECT_NEAR(r20.d, 14.688, 0.001);
  EXPECT_NEAR(r20.I, 57.35, 0.01);
  EXPECT_EQ(table.rows[0].t, -30);
  // At 101.3 kPa water boils just below 100 °C: the last row is off the chart.
  EXPECT_TRUE(table.rows[129].onChart);
  EXPECT_FALSE(table.rows[130].onChart);
}

TEST(IdChartGeometry, EnthalpyLinesStayInTheField) {
  for (float P : {60000.0f, 101300.0f, 120000.0f}) {
    const SaturationTable table = BuildSaturationTable(P);
    for (ChartView v : {View(0, 0), View(-30, 0), View(80, 900), View(60, 200), View(40, 60)}) {
      const std::vector<Segment> lines = EnthalpyLines(table, v);
      EXPECT_FALSE(lines.empty()) << P << " " << v.tmin << " " << v.dmin;
      for (const Segment& s : lines) {
        EXPECT_EQ(s.x1, 60);
        EXPECT_GE(s.x2, 60);
        EXPECT_LE(s.x2, 500);
        EXPECT_GE(s.y2, 0);
        EXPECT_LE(s.y2, 315);
      }
    }
  }
}

TEST(IdChartGeometry, ScrollsAtTheEdges) {
  struct Case {
    float tmin, dmin, t, d;
    bool scrolls;
    float tmin2, dmin2;
  };
  const Case cases[] = {
      {0, 0, 10, 5, false, 0, 0},
      {0, 0, 20.7f, 5, true, 5, 0},     // above the top
      {80, 0, 101, 5, false, 80, 0},    // the top of the chart
      {0, 0, 0, 5, true, -5, 0},        // down to the bottom
      {-30, 0, -30, 5, false, -30, 0},
      {0, 0, 10, 10, true, 0, 2.5f},    // right edge
      {0, 27.5f, 10, 37.5f, true, 0, 30},
      {0, 30, 10, 30, true, 0, 25},     // left edge, s = 2
      {0, 200, 10, 200, true, 0, 180},  // from 200 onto the grid of 4
      {0, 0, 10, 0, false, 0, 0},
      {0, 900, 10, 1300, false, 0, 900},
  };
  for (const Case& c : cases) {
    ChartView v = View(c.tmin, c.dmin);
    EXPECT_EQ(ScrollToCursor(v, c.t, c.d), c.scrolls) << c.tmin << " " << c.dmin << " " << c.t << " " << c.d;
    EXPECT_EQ(v.tmin, c.tmin2);
    EXPECT_EQ(v.dmin, c.dmin2);
  }
  // Scrolling towards any cursor comes to rest: the field ends up around it.
  for (float d = 0; d <= 910; d += 7.3f) {
    ChartView v = View(0, 0);
    int scrolls = 0;
    while (ScrollToCursor(v, 10, d) && scrolls < 1000) {
      SettleView(v);
      ++scrolls;
    }
    EXPECT_LT(scrolls, 1000) << d;
    EXPECT_GE(d, v.dmin);
    if (v.dmin < 900) {
      EXPECT_LT(d, v.dmin + 10 * v.s);
    }
  }
}

TEST(IdChartGeometry, AirStateAtKnownPoints) {
  const AirState open = StateAt(10, 5, 101300);
  EXPECT_NEAR(open.p, 807.8, 0.1);
  EXPECT_NEAR(open.ps, 1227.8, 0.1);
  EXPECT_NEAR(open.phi, 0.658, 0.001);
  EXPECT_NEAR(open.I, 22.64, 0.01);
  EXPECT_FALSE(open.condensation);
  const AirState wet = StateAt(10, 10, 101300);
  EXPECT_TRUE(wet.condensation);
  EXPECT_EQ(wet.phi, 1);
  // The read-out's vapour pressure gives back the moisture content.
  EXPECT_NEAR(MoistureContent(open.p, 101300), 5, 1e-4);
}

TEST(IdChart, DrawnPixelsAndLabels) {
  TestSystem t;
  IdChartModule chart;
  PrepareIdChart(chart, chart.P);
  const ChartView v = View(0, 0);
  DrawIdChart(v, chart.table);
  DrawEnthalpyLines(v, chart.table);
  EXPECT_EQ(Pixel(60, 100), 6);   // temperature axis
  EXPECT_EQ(Pixel(300, 315), 6);  // moisture axis
  EXPECT_EQ(Pixel(82, 100), 8);   // vertical grid
  EXPECT_EQ(Pixel(200, 150), 8);  // horizontal grid
  EXPECT_EQ(Pixel(170, 317), 6);  // tick under 2.5 g/kg
  EXPECT_EQ(Pixel(58, 240), 6);   // tick at 5 °C
  EXPECT_EQ(Pixel(520, 150), 0);  // right of the field
  EXPECT_EQ(Pixel(30, 150), 0);   // left of it
  // The saturation curve between 10 °C (7.63 g/kg, x 396) and 11 °C
  // (8.16 g/kg, x 419), half-way up.
  EXPECT_TRUE(RowHasColour(157, 396, 419, 6));
  // Labels in text cells.
  EXPECT_EQ(t.Row(1), "   20");
  EXPECT_EQ(t.Row(3), "t, oC");
  EXPECT_EQ(t.Row(4), "  I,");
  EXPECT_EQ(t.Row(5), "кДж/кг");
  EXPECT_EQ(t.ColourAt(4, 3), 2);
  EXPECT_EQ(t.Row(23), "   0");
  EXPECT_EQ(t.Row(24), "       0            2.5           5             7.5   d, г/кг 10");
  EXPECT_EQ(t.ColourAt(24, 55), 6);
}

TEST(IdChart, DrawsEveryFieldAndPressureWithoutError) {
  TestSystem t;
  for (float P : {kLowestChartPressure, 101300.0f, kHighestChartPressure}) {
    IdChartModule chart;
    PrepareIdChart(chart, P);
    for (float tmin = -30; tmin <= 80; tmin += 10)
      for (float dmin : {0.0f, 30.0f, 200.0f, 400.0f, 900.0f}) {
        const ChartView v = View(tmin, dmin);
        platform::Sys().graphics.Clear();
        EXPECT_NO_THROW(DrawIdChart(v, chart.table));
        EXPECT_NO_THROW(DrawEnthalpyLines(v, chart.table));
      }
  }
}

TEST(IdChart, CursorMarkComesAndGoes) {
  TestSystem t;
  IdChartModule chart;
  PrepareIdChart(chart, chart.P);
  auto& g = platform::Sys().graphics;
  // The image: rings of colour 11 (radius 2) and 12 (radius 3), black between.
  EXPECT_EQ(chart.cursorImage.width, 11);
  EXPECT_EQ(chart.cursorImage.pixels[5 * 11 + 7], 11);
  EXPECT_EQ(chart.cursorImage.pixels[5 * 11 + 8], 12);
  EXPECT_EQ(chart.cursorImage.pixels[5 * 11 + 5], 0);
  for (int x = 0; x < 11; ++x) EXPECT_EQ(Pixel(x, 5), 0);  // taken away again

  g.Line(0, 165, 639, 165, 8);
  const ChartView v = View(0, 0);
  CursorMark mark(chart.cursorImage);
  mark.Place(v, 10, 5);  // x 280, y 165
  EXPECT_EQ(mark.Where().x, 280);
  EXPECT_EQ(mark.Where().y, 165);
  EXPECT_EQ(Pixel(282, 165), 11 ^ 8);  // exclusive-or over the grid line
  EXPECT_EQ(Pixel(280, 162), 12);
  mark.Place(v, 11, 5);  // y 150
  EXPECT_EQ(Pixel(282, 165), 8);  // the grid line is back
  EXPECT_EQ(Pixel(280, 162), 0);
  EXPECT_EQ(Pixel(280, 147), 12);
  // Clamped at the edges of the field.
  mark.Place(v, 50, 50);
  EXPECT_EQ(mark.Where().x, 500);
  EXPECT_EQ(mark.Where().y, 5);
  EXPECT_EQ(Pixel(280, 147), 0);
  EXPECT_EQ(Pixel(500, 2), 12);
}

TEST(IdChart, ReadOut) {
  TestSystem t;
  platform::ScreenMode(9);
  ShowAirState(10, 5, 101300);
  EXPECT_EQ(t.Row(1).substr(64), "t= 10.00 oC");
  EXPECT_EQ(t.Row(2).substr(64), "I= 22.64 кДж/кг");
  EXPECT_EQ(t.Row(3).substr(64), "d=  5.00 г/кг");
  EXPECT_EQ(t.Row(4).substr(64), "P=   808 Па");
  EXPECT_EQ(t.Row(5).substr(64), "F=  65.8 %");
  EXPECT_EQ(t.Row(6).substr(64), "Pбар=101.3 кПа");
  EXPECT_EQ(t.Row(7), "");
  EXPECT_EQ(t.Row(15).substr(63), "<Esc> - выход");
  EXPECT_EQ(t.Row(23).substr(63), "    <-> ; <+>");
  EXPECT_EQ(t.ColourAt(15, 64), 10);
  EXPECT_EQ(t.ColourAt(1, 65), 7);

  ShowAirState(10, 10, 101300);
  EXPECT_EQ(t.Row(5).substr(64), "F= 100.0 %");
  EXPECT_EQ(t.Row(7).substr(64), "Конденсация!");
  EXPECT_EQ(t.ColourAt(7, 65), 12);
  ShowAirState(10, 5, 101300);
  EXPECT_EQ(t.Row(7), "");

  // A drifted zero does not show as -0.00.
  ShowAirState(-1.86e-6f, 5, 101300);
  EXPECT_EQ(t.Row(1).substr(64), "t=  0.00 oC");
  // Enthalpies of four digits lose a decimal.
  ShowAirState(99, 900, 101300);
  EXPECT_EQ(t.Row(2).substr(64, 7), "I=2510.");
}

// Runs the chart on scripted keys until they run out.
void RunChart(TestSystem& t, IdChartModule& chart) {
  (void)t;
  frame::testing::RunScreen([&] { IdChart(chart); });
}

// Each run opens the chart afresh (cursor at 10 °C, 5 g/kg) and ends when
// the scripted keys run out.
TEST(IdChart, KeysMoveTheCursorAndScroll) {
  TestSystem t;
  IdChartModule chart;
  t.keys.Idle().Key(keys::KeyUp);
  RunChart(t, chart);
  EXPECT_EQ(platform::CurrentScreenMode(), 9);
  EXPECT_EQ(Cells(1, 65, 11), "t= 10.10 oC");

  t.keys.Key(keys::KeyRight).Key(keys::KeyEnd).Key(keys::KeyDown).Key(keys::KeyPgDn);
  RunChart(t, chart);
  EXPECT_EQ(Cells(1, 65, 11), "t=  4.90 oC");
  EXPECT_EQ(Cells(3, 65, 13), "d=  7.55 г/кг");

  // Up past 20.7 °C: at the next poll without a key the field moves up 5.
  t.keys.Key(keys::KeyPgUp).Key(keys::KeyPgUp).Key(keys::KeyPgUp).Idle(3);
  RunChart(t, chart);
  EXPECT_EQ(Cells(1, 65, 11), "t= 25.00 oC");
  EXPECT_EQ(Cells(1, 1, 5), "   25");
  EXPECT_EQ(Cells(23, 1, 4), "   5");

  // Right past 10 g/kg: the field follows by 2.5 g/kg; from 30 g/kg on the
  // divisions are 2 g/kg.
  t.keys.Key(keys::KeyEnd).Key(keys::KeyEnd).Idle(3);
  RunChart(t, chart);
  EXPECT_EQ(Cells(24, 7, 5), " 2.5 ");
  for (int i = 0; i < 13; ++i) t.keys.Key(keys::KeyEnd).Idle(3);
  RunChart(t, chart);
  EXPECT_EQ(Cells(3, 65, 13), "d= 37.50 г/кг");
  EXPECT_EQ(Cells(24, 7, 4), " 30 ");
  EXPECT_EQ(Cells(24, 62, 4), " 50 ");

  // Down to 0 °C with the field at 0: it moves down.
  t.keys.Key(keys::KeyPgDn).Key(keys::KeyPgDn).Idle(2);
  RunChart(t, chart);
  EXPECT_EQ(Cells(23, 1, 5), "  -5 ");

  // Pressure up three times.
  t.keys.Key("=").Key("=").Key("=");
  RunChart(t, chart);
  EXPECT_EQ(Cells(6, 65, 14), "Pбар=101.6 кПа");
  EXPECT_EQ(chart.P, 101600);

  // Esc: back to the text screen. The pressure stays for the next visit.
  t.keys.Key(keys::KeyEsc);
  IdChart(chart);
  EXPECT_EQ(platform::CurrentScreenMode(), 0);
  t.keys.Idle();
  RunChart(t, chart);
  EXPECT_EQ(Cells(1, 65, 11), "t= 10.00 oC");
  EXPECT_EQ(Cells(6, 65, 14), "Pбар=101.6 кПа");
}

TEST(IdChart, PressureStaysWithinItsLimits) {
  TestSystem t;
  IdChartModule chart;
  chart.P = kLowestChartPressure + 100;
  t.keys.Key("-").Key("-").Key("-");
  RunChart(t, chart);
  EXPECT_EQ(chart.P, kLowestChartPressure);
  EXPECT_EQ(Cells(6, 65, 14), "Pбар= 60.0 кПа");
  chart.P = kHighestChartPressure;
  t.keys.Key("=").Key("+");
  RunChart(t, chart);
  EXPECT_EQ(chart.P, kHighestChartPressure);
  chart.P = 101300;
  t.keys.Key("+");
  RunChart(t, chart);
  EXPECT_EQ(chart.P, 101400);
}

}  // namespace
}  // namespace mirl51
