// The energy balance of a calculated network, walked from the source down:
// the pump head at the source's computed flow, less the loss S·G² of every
// section on the way, plus the head of every booster passed, must be what
// each consumer loses at its own computed flow.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "heatsupply/mirl31/columns.h"

namespace mirl31::test {

struct ConsumerBalance {
  int row;
  double offPa;  // the head that reaches the consumer less what it loses, Pa
};

inline double PumpHead(const network::SectionTable& t, int r) {
  const double G = t(r, ComputedFlow);
  return t(r, PumpA) + t(r, PumpB) * G - t(r, PumpC) * G * G;
}

inline double SectionLoss(const network::SectionTable& t, int r) {
  const double G = t(r, ComputedFlow);
  return t(r, Resistance) * G * G;
}

// One entry per consumer that the walk reaches from a source.
inline std::vector<ConsumerBalance> EnergyBalance(const network::SectionTable& t) {
  const int n = t.RowCount();
  std::vector<double> outlet(static_cast<std::size_t>(n) + 2, 0);
  std::vector<bool> reached(static_cast<std::size_t>(n) + 2, false);
  std::vector<ConsumerBalance> result;
  // A feeder stands below the rows it feeds, so walking up the table meets it first.
  for (int i = n; i >= 1; --i) {
    const RowKind kind = KindOf(t, i);
    if (kind == RowKind::Source) {
      outlet[i] = PumpHead(t, i);
      reached[i] = true;
      continue;
    }
    if (kind != RowKind::Pipe && kind != RowKind::Consumer) continue;
    int feeder = 0;
    for (int j = n; j > i && feeder == 0; --j)
      if (t.EndNode(j) == t.StartNode(i) && !IsBooster(t, j) && reached[j]) feeder = j;
    if (feeder == 0) continue;
    double inlet = outlet[feeder];
    if (i < n && IsBooster(t, i + 1) && t.StartNode(i + 1) == t.StartNode(i)) inlet += PumpHead(t, i + 1);
    outlet[i] = inlet - SectionLoss(t, i);
    reached[i] = true;
    if (kind == RowKind::Consumer) result.push_back({i, outlet[i]});
  }
  return result;
}

inline double WorstImbalancePa(const network::SectionTable& t) {
  double worst = 0;
  for (const ConsumerBalance& b : EnergyBalance(t)) worst = std::max(worst, std::fabs(b.offPa));
  return worst;
}

}  // namespace mirl31::test
