// The pump-curve chart on the 640x350 graphics screen: the curve
// H = a + b·G − c·G² in metres of water against the flow in kg/s, on a grid
// of 20 by 20 squares between x = 60..500 and y = 20..320.
#pragma once
#include "common/network/section_table.h"

namespace mirl31 {

// Pa to metres of water column.
inline constexpr float kMetresPerPascal = 0.000102f;

// RoundChartScale: a round number for the end of an axis.
float RoundChartScale(float x);

struct PumpChartScales {
  float a = 0, b = 0, c = 0;  // the coefficients in metres of water
  float gmax = 0;             // flow at which the head falls to 0
  float gscale = 0;           // flow at the right end of the axis
  float hmax = 0;             // largest head between 0 and gscale
  float hscale = 0;           // head at the top of the axis
};
PumpChartScales ChartScales(float pumpA, float pumpB, float pumpC);

// The screen point of the curve at x (60..500); false where the head is
// below 0, which is not drawn.
bool CurvePoint(const PumpChartScales& s, int x, int& y);

// Draws the chart of a row's curve on the graphics screen (which must be on):
// grid in colour 6, curve in colour 3, labels in colour 2.
void DrawPumpCurveChart(const network::SectionTable& t, int row);

// PumpCurveChart: the graphics screen with the chart, until a key is pressed.
void PumpCurveChart(const network::SectionTable& t, int row);

}  // namespace mirl31
