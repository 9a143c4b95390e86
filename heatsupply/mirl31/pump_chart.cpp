/*
 * Plots a row's pump curve point by point on a labelled grid. ChartScales comes first: it converts
 * the coefficients to metres, looks for the flow where the head reaches zero, rounds that to an
 * axis length and samples the curve for its highest head. CurvePoint then maps each pixel column
 * to a flow and the head back to a pixel row, using those scales.
 */
#include "heatsupply/mirl31/pump_chart.h"

#include <cmath>

#include "heatsupply/mirl31/columns.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "platform/system.h"

namespace mirl31 {

using platform::Div;
using platform::Store;

namespace {

// The plot is 440 by 300 pixels. CurvePoint repeats these two spans as plain numbers, and the grid
// steps of 22 and 15 divide them into 20, so they must change together.
constexpr int kLeft = 60, kRight = 500, kTop = 20, kBottom = 320;

float Head(const PumpChartScales& s, double G) { return Store(s.b * G - s.c * G * G + s.a); }

void Label(int row, int col, const std::string& cp866) {
  platform::Locate(row, col);
  platform::Print(cp866);
}

}  // namespace

float RoundChartScale(float x) {
  if (x < 1) return 1;
  if (x < 3) return 2;
  if (x < 5) return 4;
  if (x < 7) return 6;
  if (x < 9) return 8;
  if (x < 13) return 10;
  if (x < 18) return 16;
  // 44 gives 2.2, below 2.25, and rounds to 40; 45 gives exactly 2.25 and rounds to 60.
  const double twentieths = x / 20.0;
  const double n = std::floor(twentieths);
  // Less than 5 above a multiple of 20 rounds down to it.
  return Store(twentieths < n + 0.25 ? 20 * n : 20 * n + 20);
}

PumpChartScales ChartScales(float pumpA, float pumpB, float pumpC) {
  PumpChartScales s;
  s.a = Store(kMetresPerPascal * static_cast<double>(pumpA));
  s.b = Store(kMetresPerPascal * static_cast<double>(pumpB));
  s.c = Store(kMetresPerPascal * static_cast<double>(pumpC));
  // Serves both as the non-zero start of the iteration and as the answer when no zero is found.
  float gmax = 0.05f;
  if (s.c == 0 && s.b < 0) {
    // A falling straight line reaches zero head at −a / b.
    gmax = Store(Div(-s.a, s.b));
  } else if (s.c > 0 && s.b == 0) {
    // A curve that never reaches a positive head has no zero to find: the
    // start value stays.
    const double q = Div(s.a, s.c);
    if (q >= 0) gmax = Store(platform::Sqrt(q));
  } else if (s.c <= 0 && s.b >= 0) {
    // With these signs the head never falls as the flow grows, so the size of a merely sets the
    // axis length.
    gmax = std::fabs(s.a);
  } else {
    // Solves H = 0 by repeating G = √(a/c + G·b/c). For a = 30, b = 1, c = 0.1 the passes give
    // 17.3, 21.8, 22.7 and close in on 23.03. A negative radicand has no root, so the flow is
    // doubled instead.
    for (int pass = 0; pass < 20; ++pass) {
      const double q = Div(s.a, s.c) + gmax * Div(s.b, s.c);
      gmax = q < 0 ? Store(2.0 * gmax) : Store(platform::Sqrt(q));
      platform::CheckArithmetic();
    }
  }
  s.gmax = gmax;
  s.gscale = RoundChartScale(std::floor(gmax));
  const float step = Store(s.gscale / 100.0);
  for (int k = 0; k <= 100; ++k) {
    const float H = Head(s, static_cast<double>(k) * step);
    if (H > s.hmax) s.hmax = H;
  }
  // hmax starts at 0, so the argument is at least 1 and the scale at least 2; CurvePoint can
  // divide by it even when the head is nowhere positive.
  s.hscale = RoundChartScale(Store(std::floor(s.hmax) + 1.0));
  platform::CheckArithmetic();
  return s;
}

bool CurvePoint(const PumpChartScales& s, int x, int& y) {
  // With gscale = 40, x = 280 is halfway along the axis and gives 20 kg/s.
  const double G = Div(static_cast<double>(x - kLeft) * s.gscale, 440.0);
  const float H = Head(s, G);
  if (H < 0) return false;
  // Screen rows count downwards: zero head lands on row 320, a head equal to hscale on row 20.
  y = platform::ToInt(kBottom - Div(300.0 * H, s.hscale));
  return true;
}

void DrawPumpCurveChart(const network::SectionTable& t, int row) {
  using platform::FreeFormat;
  platform::GraphicsScreen& g = platform::Sys().graphics;
  const PumpChartScales s = ChartScales(t(row, PumpA), t(row, PumpB), t(row, PumpC));
  // The grid takes whatever colour is current, so the caller has to set it beforehand.
  const int grid = platform::CurrentColor();
  for (int x = kLeft; x <= kRight; x += 22) g.Line(x, kTop, x, kBottom, grid);
  for (int y = kTop; y <= kBottom; y += 15) g.Line(kLeft, y, kRight, y, grid);
  for (int x = kLeft; x <= kRight; ++x) {
    int y = 0;
    if (CurvePoint(s, x, y)) g.PSet(x, y, 3);
  }
  platform::Color(2);
  Label(4, 1, "H, м"_cp);
  Label(2, 4, FreeFormat(s.hscale));
  Label(7, 4, FreeFormat(0.75f * static_cast<double>(s.hscale)));
  Label(13, 4, FreeFormat(0.5f * static_cast<double>(s.hscale)));
  Label(18, 4, FreeFormat(0.25f * static_cast<double>(s.hscale)));
  Label(23, 5, FreeFormat(0));
  Label(24, 7, FreeFormat(0));
  Label(24, 20, FreeFormat(s.gscale / 4.0));
  Label(24, 34, FreeFormat(s.gscale / 2.0));
  Label(24, 48, FreeFormat(0.75f * static_cast<double>(s.gscale)));
  Label(24, 62, FreeFormat(s.gscale));
  Label(24, 68, "G, кг/с"_cp);
  Label(1, 65, "Строка N"_cp + FreeFormat(row));
  Label(2, 64, "Апрксимир. коеф."_cp);
  Label(4, 65, "a1=" + FreeFormat(t(row, PumpA)));
  Label(5, 65, "a2=" + FreeFormat(t(row, PumpB)));
  Label(6, 65, "a3=" + FreeFormat(t(row, PumpC)));
}

void PumpCurveChart(const network::SectionTable& t, int row) {
  platform::Cls();
  platform::ScreenMode(9);
  platform::Color(6);
  DrawPumpCurveChart(t, row);
  platform::WaitKey();
  // Text mode returns only after the key press, since the chart lives on the graphics screen.
  platform::ScreenMode(0);
  platform::Color(7);
}

}  // namespace mirl31
