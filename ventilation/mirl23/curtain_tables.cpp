/*
 * Holds the curtain tables and reads values out of them. Gate coefficients are interpolated
 * linearly in both q and f, whereas the people factor is taken from a column without
 * interpolation. Axis values share the arrays with the data, in row 0 and column 0, so the
 * searches start at index 1.
 */
#include "ventilation/mirl23/curtain_tables.h"

namespace mirl23 {

const float GateFlowCoefficients[3][5][7] = {
    {},
    {
        {.4f, .5f, .6f, .7f, .8f, .9f, 1.0f},
        {10, .42f, .38f, .35f, .33f, .31f, .29f},
        {20, .35f, .32f, .3f, .29f, .29f, .29f},
        {30, .31f, .29f, .29f, .29f, .29f, .29f},
        {40, .29f, .29f, .29f, .29f, .29f, .29f},
    },
    {
        {.4f, .5f, .6f, .7f, .8f, .9f, 1.0f},
        {10, .36f, .33f, .31f, .28f, .26f, .25f},
        {20, .3f, .27f, .26f, .25f, .25f, .25f},
        {30, .27f, .25f, .25f, .25f, .25f, .25f},
        {40, .25f, .25f, .25f, .25f, .25f, .25f},
    },
};

const float GateHeatLossRatios[3][7] = {
    {0, .5f, .6f, .7f, .8f, .9f, 1.0f},
    {10, -.03f, 0, .06f, .12f, .18f, .25f},
    {100, .38f, .55f, .68f, .8f, .93f, .999f},
};

const float PeopleFactors[4][16] = {
    {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500},
    {0, .05f, .1f, .15f, .2f, .25f, .28f, .31f, .35f, .39f, .43f, .47f, .51f, .55f, .58f, .61f},
    {0, .04f, .08f, .11f, .15f, .19f, .21f, .26f, .3f, .34f, .38f, .41f, .44f, .48f, .51f, .54f},
    {0, .03f, .06f, .08f, .11f, .14f, .16f, .2f, .25f, .28f, .32f, .35f, .38f, .41f, .44f, .46f},
};

namespace {

// The first column 1..6 whose q value is q or more; 6 when none is.
int FlowColumn(const float (&qRow)[7], float q) {
  for (int c = 1; c <= 6; ++c)
    if (q <= qRow[c]) return c;
  return 6;
}

// The heat-loss ratio of column c at f, on the line between f = 10 and 100.
float RatioAt(int c, float f) {
  const double low = GateHeatLossRatios[1][c], high = GateHeatLossRatios[2][c];
  // Halfway, at f = 55, column 1 gives -0.03 + 0.41 * 0.5 = 0.175.
  return static_cast<float>(low + (high - low) * (double(f) - 10) / 90);
}

}  // namespace

void GateCurtainCoefficients(int g, float f, float q, float& mu, float& Rh) {
  const float(&t)[5][7] = GateFlowCoefficients[g];
  // Above f = 40 no row matches and the last one is used as it stands.
  int r = 4;
  for (int i = 1; i <= 4; ++i) {
    if (f <= t[i][0]) {
      r = i;
      break;
    }
  }
  const int c = FlowColumn(t[0], q);
  mu = t[r][c];

  // The neighbours towards smaller q and f, where q or f lies inside the cell.
  float muL = 0, muU = 0, muC = 0;
  const bool left = t[0][c] > q, up = t[r][0] > f;
  if (left) muL = t[r][c - 1];
  if (up) muU = t[r - 1][c];
  if (left && up) muC = t[r - 1][c - 1];
  // Weights of the smaller neighbours: 1 on their grid line, 0 on that of the cell found. For g =
  // 1, q = 0.65, f = 15 both are 0.5, so a = 0.365, b = 0.31 and mu = 0.3375.
  const float tq = static_cast<float>(1 - (double(q) - t[0][c - 1]) * 10);
  const float tf = static_cast<float>(1 - (double(f) - t[r - 1][0]) * 0.1f);
  // Zero marks a neighbour that was not needed, which works because the coefficients in the table
  // are positive.
  if (muU > 0 && muL > 0) {
    const float a = static_cast<float>(muU + (double(muC) - muU) * tq);
    const float b = static_cast<float>(mu + (double(muL) - mu) * tq);
    mu = static_cast<float>(b + (double(a) - b) * tf);
  } else if (muU > 0) {
    mu = static_cast<float>(mu + (double(muU) - mu) * tf);
  } else if (muL > 0) {
    mu = static_cast<float>(mu + (double(muL) - mu) * tq);
  }

  const int rc = FlowColumn(GateHeatLossRatios[0], q);
  const float ra = RatioAt(rc, f);
  if (q < GateHeatLossRatios[0][rc]) {
    const float rb = RatioAt(rc - 1, f);
    // The q columns are 0.1 apart, hence the factor 10. At f = 10 and q = 0.65 the ratio is 0 +
    // 0.06 * 0.05 * 10 = 0.03.
    Rh = static_cast<float>(rb + (ra - rb) * (double(q) - GateHeatLossRatios[0][rc - 1]) * 10);
  } else {
    Rh = static_cast<float>(ra);
  }
}

// Takes the next higher column, so 250 people in group 1 get the 0.15 of column 300. Counts under
// 100 use the first column and counts over 1500 the last.
float PeopleFactor(int group, float P) {
  for (int c = 1; c <= 15; ++c)
    if (PeopleFactors[0][c] >= P) return PeopleFactors[group][c];
  return PeopleFactors[group][15];
}

}  // namespace mirl23
