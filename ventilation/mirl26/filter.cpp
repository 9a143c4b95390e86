/*
 * Finds a filter's resistance, service life and efficiency from its row of FilterTable, scaling
 * the row's coefficients by the face load and by the share of the dust capacity used.
 */
#include "ventilation/mirl26/filter.h"

#include <cmath>

#include "platform/arith.h"
#include "ventilation/mirl26/tables.h"

namespace mirl26 {

using platform::Div;
using platform::Pow;
using platform::Store;

float CellArea(float N) { return Store(0.22f * double(N)); }

FilterResult CalculateFilter(const FilterInput& in) {
  FilterResult r;
  const auto& C = FilterTable.at(in.row);
  // An oil filter's capacity grows with the oil mass, at the rate held in row 3.
  r.D = in.kind == FilterKind::Oil ? Store(double(in.Moil) * FilterTable[3][2]) : C[2];
  // No capacity (or a negative oil mass typed): nothing to calculate.
  if (!(r.D > 0)) return r;
  r.calculated = true;
  r.m = Store(double(r.D) * in.p / 100);
  r.q = Store(Div(in.L, in.A));
  const double load = Pow(r.q / 7000.0, C[3]);
  const double share = double(r.m) / r.D;
  r.P0 = Store(C[0] * load);
  r.P1 = Store(r.P0 + C[1] * Pow(share, C[4]) * load);
  r.eta = Store(1 - 0.01f * C[5] * Pow(share, C[6]));
  r.T = Store(Div(1000.0 * r.m, double(r.eta) * in.c0 * r.q));
  // Rounds to the nearest day: 100 hours at 24 a day is 4.17, shown as 4.
  r.days = Store(std::floor(Div(r.T, in.H) + 0.5));
  r.c1 = Store((1 - double(r.eta)) * in.c0);
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl26
