/*
 * Calculates the rows and cut-off points of both graphs. The heating graph is the base:
 * RaisedCutoff starts from HeatingCutoff, and RaisedGraphRows takes the heating rows and shifts
 * their supply and return. Inputs should pass the checks first, since these keep the divisors of
 * the relative load, the water temperatures and the load ratio above zero.
 */
#include "heatsupply/mirl34/temperature_graphs.h"

#include <algorithm>

#include "heatsupply/mirl34/graph_point.h"
#include "heatsupply/common/relative_load.h"
#include "platform/arith.h"

namespace mirl34 {
namespace {

// The last outdoor temperature of the tables, °C.
constexpr float kLastOutdoor = 8.0f;

float MeanHeating(const GraphInput& in) {
  return platform::Store((static_cast<double>(in.t1) + in.t2) / 2);
}

}  // namespace

bool NetworkTemperaturesValid(const GraphInput& in) {
  if (in.T1D > 300 || in.T1D < 20) return false;
  // Equal temperatures pass; only a reversed order is refused.
  if (in.t2 > in.t1 || in.t1 > in.T1D) return false;
  return in.t2 > 0 && in.t1 > 0;
}

bool HeatingClimateValid(const GraphInput& in) {
  if (in.to > 10 || in.to < -50) return false;
  if (in.ti > 30 || in.ti < -50) return false;
  // Equal design temperatures leave the relative load undefined.
  return in.ti > in.to;
}

bool RaisedWaterValid(const RaisedInput& r) { return r.th > r.tc && r.th <= 70 && r.tc > 0; }

bool RaisedClimateValid(const GraphInput& in) {
  if (in.ti <= 0 || in.ti <= in.to) return false;
  return in.to <= 10 && in.to >= -50;
}

// Hot-water load may be at most three times the heating load.
bool RaisedLoadsValid(const RaisedInput& r) { return r.Qh <= 3 * r.Qo && r.Qo > 0; }

Cutoff HeatingCutoff(const GraphInput& in) {
  Cutoff c;
  float x = 0;
  c.solved = heatsupply::SolveRelativeLoad(x, kCutoffSupply, in.ti, MeanHeating(in), in.T1D, c.tcut,
                                           c.T2cut, in.to, in.t2);
  return c;
}

std::vector<GraphRow> HeatingGraphRows(const GraphInput& in, float step) {
  std::vector<GraphRow> rows;
  const float last = std::min(kLastOutdoor, in.ti);
  const float tm = MeanHeating(in);
  for (int k = 0;; ++k) {
    GraphRow row;
    // Computed from k rather than by repeated addition, so rounding does not build up. The step
    // must be positive for the loop to end. With to = 10 the first value is already past 8 and the
    // table is empty.
    row.tn = platform::Store(in.to + static_cast<double>(k) * step);
    if (row.tn > last) break;
    GraphPoint(in.ti, row.tn, in.to, tm, in.T1D, in.t2, row.T1, row.T2);
    rows.push_back(row);
  }
  return rows;
}

Raised RaisedCutoff(const GraphInput& in, const RaisedInput& r) {
  Raised s;
  s.cutoff = HeatingCutoff(in);
  const double T2cut = s.cutoff.T2cut;
  s.tfirst = platform::Store(T2cut - 5);
  // For T1D 130, t2 70 and Qh half of Qo: 60 * 1.2 * 0.5 = 36.
  s.delta = platform::Store((static_cast<double>(in.T1D) - in.t2) * 1.2f * platform::Div(r.Qh, r.Qo));
  // Continuing with T2cut 45, tc 5 and th 60: tfirst is 40 and delta2 is 36 * 35 / 55, about 22.9.
  // Then T1cr is about 83.1 and T2cr about 22.1.
  s.delta2 = platform::Store(s.delta * platform::Div(static_cast<double>(s.tfirst) - r.tc,
                                                     static_cast<double>(r.th) - r.tc));
  s.T1cr = platform::Store(kCutoffSupply + (static_cast<double>(s.delta) - s.delta2));
  s.T2cr = platform::Store(T2cut - s.delta2);
  s.possible = s.T2cr > r.tc;
  platform::CheckArithmetic();
  return s;
}

std::vector<GraphRow> RaisedGraphRows(const GraphInput& in, const RaisedInput& r, const Raised& raised,
                                      float step) {
  std::vector<GraphRow> rows = HeatingGraphRows(in, step);
  for (GraphRow& row : rows) {
    // A row exactly at the cut-off takes the formula below, which gives delta2 there when its T2
    // equals T2cut, so the two branches meet.
    if (row.tn > raised.cutoff.tcut) {
      row.T1 = raised.T1cr;
      row.T2 = raised.T2cr;
      continue;
    }
    float d2 = platform::Store(raised.delta2 * platform::Div(static_cast<double>(row.T2) - r.tc,
                                                            static_cast<double>(raised.cutoff.T2cut) - r.tc));
    // The cap keeps the raised supply from dropping below the heating graph's.
    d2 = std::min(d2, raised.delta);
    row.T1 = platform::Store(row.T1 + (static_cast<double>(raised.delta) - d2));
    row.T2 = platform::Store(row.T2 - static_cast<double>(d2));
  }
  platform::CheckArithmetic();
  return rows;
}

}  // namespace mirl34
