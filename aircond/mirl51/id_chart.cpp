/*
 * Runs an interactive chart as nested loops. The outer loop settles the view and redraws the whole
 * picture, the middle one places the mark and prints the state under it, and the inner one reads
 * keys until the point moves or a redraw is due. Temperature and moisture are kept in real units
 * and turned into screen points only for drawing. A pressure change rebuilds the saturation table,
 * since the curves, the enthalpy lines and the printed state must belong to the same pressure.
 */
#include "aircond/mirl51/id_chart.h"

#include <algorithm>
#include <cmath>

#include "aircond/mirl51/psychrometrics.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/system.h"

namespace mirl51 {

using namespace platform;

namespace {

GraphicsScreen& Screen() { return Sys().graphics; }

// Clips a segment to the rectangle in real coordinates (Liang-Barsky);
// false when nothing of it is inside.
bool Clip(Segment& s, double left, double top, double right, double bottom) {
  // t0 and t1 bound the part of the segment still inside, as fractions of its length; each border
  // can only narrow them.
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - left, right - s.x1, s.y1 - top, bottom - s.y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this border: the segment is either wholly outside it or not limited by it, and
    // the division below would be by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    // A negative p means the segment enters across this border, so it may raise t0; otherwise it
    // leaves and may lower t1. From x = -10 to 30 with left = 0, r is 10/40 and t0 becomes 0.25.
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
  return true;
}

// A line in screen points; ends far off the screen are first brought to its
// border along the line, so no coordinate overflows.
void DrawSegment(Segment s, int colour) {
  constexpr double kFar = 16000;
  const bool far = std::fabs(s.x1) > kFar || std::fabs(s.x2) > kFar || std::fabs(s.y1) > kFar ||
                   std::fabs(s.y2) > kFar;
  if (far && !Clip(s, -1, -1, GraphicsScreen::kWidth, GraphicsScreen::kHeight)) return;
  Screen().Line(ToInt(s.x1), ToInt(s.y1), ToInt(s.x2), ToInt(s.y2), colour);
}

void Label(int row, int col, double value) {
  Locate(row, col);
  Print(FreeFormat(value));
}

// A read-out value that rounds to zero at two decimals shows as 0, not -0.
double Tidy(double x) { return std::fabs(x) < 0.005 ? 0.0 : x; }

}  // namespace

void PrepareIdChart(IdChartModule& chart, float P) {
  ScreenMode(9);
  GraphicsScreen& g = Screen();
  // The mark: black, a ring of radius 2 in colour 11 inside one of radius 3
  // in colour 12, centred in 11 by 11 points.
  g.FillBox(0, 0, 10, 10, 0);
  g.Circle(5, 5, 2, 11);
  g.Circle(5, 5, 3, 12);
  chart.cursorImage = g.Get(0, 0, 10, 10);
  g.FillBox(0, 0, 10, 10, 0);
  chart.table = BuildSaturationTable(P);
}

void DrawIdChart(const ChartView& view, const SaturationTable& table) {
  GraphicsScreen& g = Screen();
  for (float phi : HumidityLevels())
    for (const Segment& s : HumidityCurve(table, view, phi)) DrawSegment(s, 6);
  // Black beside the field cuts the curves at its edges.
  g.FillBox(501, 0, 640, 320, 0);
  g.FillBox(0, 0, 59, 320, 0);
  g.Line(60, 0, 60, 318, 6);
  g.Line(57, 315, 500, 315, 6);
  // Vertical lines stand every 22 points, half of one view.s, and the horizontal ones every 15
  // points, one degree.
  for (int x = 82; x <= 500; x += 22) g.Line(x, 0, x, 318, 8);
  for (int y = 0; y <= 300; y += 15) g.Line(57, y, 500, y, 8);
  for (int x : {60, 170, 280, 390, 500}) g.Line(x, 315, x, 318, 6);
  for (int y : {15, 90, 165, 240}) g.Line(57, y, 60, y, 6);

  Color(6);
  Locate(3, 1);
  Print("t, oC");
  Color(2);
  Locate(4, 3);
  Print("I,");
  Locate(5, 1);
  Print("кДж/кг"_cp);
  Color(6);
  const double tmin = view.tmin, dmin = view.dmin, s = view.s;
  // The labels belong to the ticks above: y = 15 is (315 - 15) / 15 = 20 degrees over tmin.
  Label(1, 3, tmin + 20);
  Label(7, 3, tmin + 15);
  Label(12, 3, tmin + 10);
  Label(18, 3, tmin + 5);
  Label(23, 3, tmin);
  Label(24, 7, dmin);
  Label(24, 20, dmin + 2.5f * s);
  Label(24, 34, dmin + 5 * s);
  Label(24, 48, dmin + 7.5f * s);
  Label(24, 62, dmin + 10 * s);
  Locate(24, 55);
  Print("d, г/кг"_cp);
}

void DrawEnthalpyLines(const ChartView& view, const SaturationTable& table) {
  // The lines take the colour in force, which after DrawIdChart is 6, so a Color call between the
  // two would change them.
  for (const Segment& s : EnthalpyLines(table, view)) DrawSegment(s, CurrentColor());
}

void CursorMark::Place(const ChartView& view, float t, float d) {
  GraphicsScreen& g = Screen();
  // Drawing the same image again at the same place removes it, so this must use the old at_ before
  // it is replaced.
  if (shown_) g.PutXor(at_.x - 5, at_.y - 5, image_);
  at_ = CursorPlace(view, t, d);
  g.PutXor(at_.x - 5, at_.y - 5, image_);
  shown_ = true;
}

void ShowAirState(float t, float d, float P) {
  const AirState a = StateAt(t, d, P);
  Color(7);
  Locate(1, 65);
  Print(Using("t=###.## oC", {Tidy(t)}));
  Locate(2, 65);
  Print(a.I > 999.99f ? Using("I=####.# кДж/кг"_cp, {a.I}) : Using("I=###.## кДж/кг"_cp, {a.I}));
  Locate(3, 65);
  Print(Using("d=###.## г/кг"_cp, {Tidy(d)}));
  Locate(4, 65);
  Print(Using("P=###### Па"_cp, {a.p}));
  Locate(7, 65);
  if (a.condensation) {
    Color(12);
    Print("Конденсация!"_cp);
    Color(7);
  } else {
    // Blanks cover an earlier condensation text, as the screen is not cleared between moves.
    Print(std::string(14, ' '));
  }
  Locate(5, 65);
  Print(Using("F= ###.# %", {100 * D(a.phi)}));
  Locate(6, 65);
  Print(Using("Pбар=###.# кПа"_cp, {D(P) / 1000}));
  Color(10);
  const char* legend[] = {"<Esc> - выход",   "Курсор быстро:", " ^PgUp^ ; vPgDnv",
                          " <-Home ; End ->", "Курсор точно:",  "    <-- ; -->",
                          "      ^ ; v",      "Баром. давление:", "    <-> ; <+>"};
  for (int i = 0; i < 9; ++i) {
    Locate(15 + i, 64);
    Print(ToCp866(legend[i]));
  }
  Color(7);
}

void IdChart(IdChartModule& chart) {
  PrepareIdChart(chart, chart.P);
  ChartView view;  // from 0 °C and 0 g/kg
  float t = 10, d = 5;
  CursorMark mark(chart.cursorImage);
  for (;;) {
    // Redraw.
    ScreenMode(9);
    // Must come before drawing: it sets the scale s, which ScrollToCursor leaves at its old value.
    SettleView(view);
    DrawIdChart(view, chart.table);
    DrawEnthalpyLines(view, chart.table);
    // The screen has just been cleared; without this the next Place would stamp a stray mark at
    // the old position.
    mark.Forget();
    bool redraw = false;
    while (!redraw) {
      t = std::clamp(t, -30.0f, 100.0f);
      d = std::clamp(d, 0.0f, 910.0f);
      mark.Place(view, t, d);
      ShowAirState(t, d, chart.P);
      for (bool moved = false; !moved && !redraw;) {
        const std::string key = InKey();
        const double s = view.s;
        moved = true;
        if (key == keys::KeyEsc) {
          ScreenMode(0);
          return;
        } else if (key == keys::KeyRight) {
          // Moisture steps scale with s, so a press covers the same distance on screen: 0.05 · 44
          // = 2.2 points, and 110 for End and Home.
          d = static_cast<float>(d + 0.05f * s);
        } else if (key == keys::KeyLeft) {
          d = static_cast<float>(d - 0.05f * s);
        } else if (key == keys::KeyUp) {
          t = static_cast<float>(D(t) + 0.1f);
        } else if (key == keys::KeyDown) {
          t = static_cast<float>(D(t) - 0.1f);
        } else if (key == keys::KeyPgUp) {
          t = static_cast<float>(D(t) + 5);
        } else if (key == keys::KeyPgDn) {
          t = static_cast<float>(D(t) - 5);
        } else if (key == keys::KeyEnd) {
          d = static_cast<float>(d + 2.5f * s);
        } else if (key == keys::KeyHome) {
          d = static_cast<float>(d - 2.5f * s);
        } else if (key == "-" || key == "=" || key == "+") {
          // 100 Pa a key, within the pressures of the chart.
          const double P = D(chart.P) + (key == "-" ? -100 : 100);
          moved = false;
          if (P >= kLowestChartPressure && P <= kHighestChartPressure) {
            chart.P = static_cast<float>(P);
            // Builds the table for the new pressure; a redraw has to follow, as this also clears
            // the screen.
            PrepareIdChart(chart, chart.P);
            redraw = true;
          }
        } else {
          // Any other key string lands here, an empty one included, so the view follows the cursor
          // once the movement keys pause, one step and one redraw at a time.
          moved = false;
          redraw = ScrollToCursor(view, t, d);
        }
      }
    }
  }
}

}  // namespace mirl51
