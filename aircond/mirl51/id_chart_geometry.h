// The geometry of the I-d chart: the field shown, how a state maps to screen
// points, what the curves and lines are made of, when the field scrolls.
// Plain computations; id_chart.cpp draws them.
#pragma once
#include <vector>

#include "aircond/mirl51/saturation_table.h"

namespace mirl51 {

// The field: temperatures tmin..tmin + 20 from y = 315 up to y = 15 (15
// points a degree), moisture contents dmin..dmin + 10·s from x = 60 to
// x = 500 (44 points a division of s g/kg).
struct ChartView {
  float tmin = 0;
  float dmin = 0;
  float s = 1;
};

// The moisture per division for the lowest moisture content shown.
float MoistureScale(float dmin);
// Clamps tmin to -30..80 and dmin to 0..900 and chooses s, as each redraw does.
void SettleView(ChartView& view);

double ChartX(const ChartView& view, double d);
double ChartY(const ChartView& view, double t);

// A line between two screen points, in real coordinates.
struct Segment {
  double x1, y1, x2, y2;
};

// The relative humidities of the curves: 1.0, 0.9, ... while above 0, lowered
// in single precision as the chart always has (ten curves).
std::vector<float> HumidityLevels();

// The pieces of the curve of relative humidity phi within the field.
std::vector<Segment> HumidityCurve(const SaturationTable& table, const ChartView& view, float phi);

// The lines of constant enthalpy, each from the left edge of the field to the
// saturation curve, clipped to the field.
std::vector<Segment> EnthalpyLines(const SaturationTable& table, const ChartView& view);

// The automatic scroll when the cursor (t, d) has reached an edge: changes
// view and returns true (the chart is then redrawn), or returns false.
bool ScrollToCursor(ChartView& view, float t, float d);

// Where the cursor mark's centre stands: the state's point clamped to the
// field (x 60..500, y 5..315).
struct MarkPlace {
  int x = 0, y = 0;
};
MarkPlace CursorPlace(const ChartView& view, float t, float d);

// The state under the cursor.
struct AirState {
  float p = 0;     // vapour pressure, Pa
  float ps = 0;    // saturation pressure, Pa
  float phi = 0;   // relative humidity, 0..1 (limited to 1)
  float I = 0;     // enthalpy, kJ/kg
  bool condensation = false;  // more moisture than saturated air holds
};
AirState StateAt(float t, float d, float P);

// The chart pressure keys stay within these, Pa: the barometric pressures of
// places people build (sea level to some 4000 m) with a margin. Far below,
// water boils inside the chart's temperatures and its moisture contents lose
// their meaning.
inline constexpr float kLowestChartPressure = 60000;
inline constexpr float kHighestChartPressure = 120000;

}  // namespace mirl51
