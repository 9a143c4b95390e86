/*
 * Answers questions about chamber sizes and nozzles from two constant tables, one per series, and
 * computes the nozzle pressure by a formula of the series. A size N is a column index into the
 * table of its series; column 0 is a zero filler that lets sizes count from 1.
 */
#include "aircond/mirl51/chamber_tables.h"

#include "aircond/mirl51/psychrometrics.h"
#include "platform/arith.h"

namespace mirl51 {

const float ChamberTable2a[4][8] = {
    {},
    {0, 10000, 20000, 31500, 40000, 63000, 80000, 125000},
    {0, 42, 70, 95, 130, 209, 286, 418},
    {0, 54, 90, 135, 180, 297, 396, 594},
};

const float ChamberTable3[4][11] = {
    {},
    {0, 10000, 20000, 31500, 40000, 63000, 80000, 125000, 160000, 200000, 250000},
    {0, 18, 42, 63, 84, 144, 192, 288, 384, 414, 552},
    {0, 24, 48, 72, 96, 162, 216, 324, 432, 468, 624},
};

namespace {
// N is not checked here: 8 to 10 exist only for КТЦ-3.
float Cell(Series series, int row, int N) {
  return series == Series::Ktc2a ? ChamberTable2a[row][N] : ChamberTable3[row][N];
}
}  // namespace

int SizeCount(Series series) { return series == Series::Ktc2a ? 7 : 10; }

float Capacity(Series series, int N) { return Cell(series, 1, N); }

int NozzleCount(Series series, int N, int ex) {
  return static_cast<int>(Cell(series, ex == 2 ? 3 : 2, N));
}

int SelectSize(Series series, float L) {
  // Relies on the capacities ascending: КТЦ-2а with 25000 m3/h gives size 3 (31500).
  for (int N = 1; N <= SizeCount(series); ++N)
    if (Capacity(series, N) >= L) return N;
  return 0;
}

float NozzlePressure(Series series, float q, float dn) {
  using platform::Div;
  using platform::Pow;
  // At q = 38.5 · dn^1.58 the base is 1 and the pressure 100 kPa.
  if (series == Series::Ktc2a)
    return static_cast<float>(100 * Pow(Div(q, 38.5f * Pow(dn, 1.58f)), 2.0833335f));
  if (dn == 10) return static_cast<float>(Pow(D(q) / 412, 2.145923f));
  return static_cast<float>(Pow(D(q) / 118.2f, Div(1, 0.454f)));
}

float LowestNozzlePressure(Series series) { return series == Series::Ktc2a ? 50 : 20; }

float HighestHeatingPressure(Series series) { return series == Series::Ktc2a ? 180 : 300; }

}  // namespace mirl51
