/*
 * Holds the arithmetic of the chart without drawing anything. A ChartView, made of the lower left
 * corner and the moisture scale, maps moisture and temperature to screen points; the curves and
 * enthalpy lines are built as segments through that mapping from the rows of the saturation table.
 * SettleView has to run after a corner changes, because the scale depends on dmin and the mapping
 * uses the stored s.
 */
#include "aircond/mirl51/id_chart_geometry.h"

#include <algorithm>
#include <cmath>

#include "aircond/mirl51/psychrometrics.h"
#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl51 {

using platform::Div;

float MoistureScale(float dmin) {
  if (dmin < 30) return 1;
  if (dmin < 50) return 2;
  if (dmin < 200) return 4;
  if (dmin < 400) return 10;
  return 40;
}

void SettleView(ChartView& view) {
  view.tmin = std::clamp(view.tmin, -30.0f, 80.0f);
  view.dmin = std::clamp(view.dmin, 0.0f, 900.0f);
  view.s = MoistureScale(view.dmin);
}

// One s spans 44 points and the field from 60 to 500 holds ten of them: with dmin 0 and s 1, d = 5
// lands on 280.
double ChartX(const ChartView& view, double d) { return Div(d - view.dmin, view.s) * 44 + 60; }
double ChartY(const ChartView& view, double t) { return 315 - (t - view.tmin) * 15; }

std::vector<float> HumidityLevels() {
  std::vector<float> levels;
  // Gives ten levels from 1 down to about 0.1; rounding takes the next step just below 0, which
  // ends the loop.
  for (float phi = 1; phi > 0; phi = static_cast<float>(D(phi) - 0.1f)) levels.push_back(phi);
  return levels;
}

std::vector<Segment> HumidityCurve(const SaturationTable& table, const ChartView& view, float phi) {
  std::vector<Segment> curve;
  const double right = D(view.dmin) + 10 * D(view.s);
  const int first = platform::ToInt(D(view.tmin) + 30);
  // The index counts one row per degree from -30, so tmin 0 reads from row 30 to row 51 at most;
  // the cap of 129 keeps rows[i + 1] at 130 or less.
  const int last = std::min(platform::ToInt(D(view.tmin) + 51), 129);
  for (int i = first; i <= last; ++i) {
    const SaturationRow& lo = table.rows[i];
    const SaturationRow& hi = table.rows[i + 1];
    // Vapour at phi of saturation; where it reaches the pressure the curve
    // has run off to unbounded moisture contents.
    const double vlo = D(phi) * lo.ps, vhi = D(phi) * hi.ps;
    if (vlo >= table.P || vhi >= table.P) break;
    const float dlo = static_cast<float>(622 * vlo / (table.P - vlo));
    const float dhi = static_cast<float>(622 * vhi / (table.P - vhi));
    // Moisture and temperature grow along the curve, so past the right or top edge nothing more
    // can be seen, while a segment still left of the field is only skipped.
    if (dlo > right || D(hi.t) > D(view.tmin) + 21) break;
    if (dhi <= view.dmin) continue;
    curve.push_back({ChartX(view, dlo), ChartY(view, lo.t), ChartX(view, dhi), ChartY(view, hi.t)});
  }
  platform::CheckArithmetic();
  return curve;
}

std::vector<Segment> EnthalpyLines(const SaturationTable& table, const ChartView& view) {
  std::vector<Segment> lines;
  const auto& rows = table.rows;
  const int count = SaturationTable::kRows;
  int first = 0;
  while (first < count && !(rows[first].onChart && rows[first].I > view.tmin)) ++first;
  if (first == count) return lines;
  // The vapour pressure of the field's right edge decides how far up the
  // saturation curve the lines go.
  const double pd = (D(view.dmin) + 10) / (D(view.dmin) + 632) * table.P;
  int last = 0;
  while (last < count && !(rows[last].ps > pd)) ++last;
  if (last == count) last = count - 1;
  last += 6 * static_cast<int>(std::floor(D(view.tmin) + 1));
  last = std::max(last, first + 22);
  last = std::min(last, 130);
  const int step = D(view.tmin) * view.dmin > 100 ? 1 : 2;
  for (int i = first; i <= last; i += step) {
    const SaturationRow& row = rows[i];
    if (!row.onChart) continue;
    float xs = static_cast<float>(ChartX(view, row.d));
    float ys = static_cast<float>(ChartY(view, row.t));
    // The line is extended to zero moisture, where it meets the temperature axis at the value of
    // I; yl is then its height at the left edge. With dmin 0, yl equals yI.
    const float yI = static_cast<float>(ChartY(view, row.I));
    const float yl = static_cast<float>(Div((D(yI) - ys) * (D(row.d) - view.dmin), row.d) + ys);
    if (xs > 500) {
      ys = static_cast<float>(yl + (D(ys) - yl) * (500 - 60) / (D(xs) - 60));
      xs = 500;
    }
    if (ys < 0) continue;
    if (ys > 315) {
      if (ys == yl) continue;  // a line lying along the bottom edge has no end on it
      xs = static_cast<float>(60 + (D(xs) - 60) * (315 - D(yl)) / (D(ys) - yl));
      ys = 315;
    }
    if (xs < 60) continue;
    lines.push_back({60, yl, xs, ys});
  }
  platform::CheckArithmetic();
  return lines;
}

bool ScrollToCursor(ChartView& view, float t, float d) {
  const double t_ = t, d_ = d, tmin = view.tmin, dmin = view.dmin, s = view.s;
  // At most one step is made, temperature first; the caller redraws and calls again until this
  // returns false. With tmin 0, t = 25 needs one step, to 5.
  if (t_ >= tmin + 20.7f && tmin < 80) {
    view.tmin = static_cast<float>(tmin + 5);
  } else if (t_ <= tmin && tmin > -30) {
    view.tmin = static_cast<float>(tmin - 5);
  } else if (d_ >= dmin + 10 * s && dmin < 900) {
    view.dmin = static_cast<float>(dmin + 2.5f * s);
  } else if (d_ <= dmin && dmin == 200) {
    // From 200 the divisions shrink from 10 to 4: step to 180, on their grid.
    view.dmin = static_cast<float>(dmin - 2 * s);
  } else if (d_ <= dmin && dmin > 0) {
    view.dmin = static_cast<float>(dmin - 2.5f * s);
  } else {
    return false;
  }
  return true;
}

MarkPlace CursorPlace(const ChartView& view, float t, float d) {
  const double x = std::clamp(ChartX(view, d), 60.0, 500.0);
  // The lower bound of 5 keeps the mark, which reaches 5 points from its centre, from crossing the
  // top of the screen.
  const double y = std::clamp(ChartY(view, t), 5.0, 315.0);
  return {platform::ToInt(x), platform::ToInt(y)};
}

AirState StateAt(float t, float d, float P) {
  AirState a;
  // For d = 5 at 101300 Pa this is 5 / 627 · 101300, about 808 Pa.
  a.p = static_cast<float>(Div(D(d), D(d) + 622) * P);
  a.ps = SaturationPressure(t);
  a.phi = static_cast<float>(Div(a.p, a.ps));
  a.I = AirEnthalpy(t, d);
  if (a.phi > 1) {
    a.phi = 1;
    a.condensation = true;
  }
  platform::CheckArithmetic();
  return a;
}

}  // namespace mirl51
