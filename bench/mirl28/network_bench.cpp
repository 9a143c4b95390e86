// Times the balancing of a supply network of 700 rows: an intake, a fan and a
// binary tree of 698 ducts ending at 350 air outlets.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ventilation/mirl28/calculate.h"
#include "ventilation/mirl28/resistances.h"
#include "ventilation/mirl28/settlement.h"
#include "common/network/duct_columns.h"

namespace {

using namespace network::duct;

network::SectionTable TreeNetwork(int rows) {
  network::SectionTable t(rows, 0.1f, 20);
  // The tree's sections first, as (start, end) pairs, breadth first from the
  // trunk after the fan at node 2.
  struct Edge { int start, end, depth; };
  std::vector<Edge> edges{{2, 3, 0}};
  int nextNode = 4;
  for (std::size_t i = 0; static_cast<int>(edges.size()) < rows - 2; ++i) {
    for (int k = 0; k < 2 && static_cast<int>(edges.size()) < rows - 2; ++k)
      edges.push_back({edges[i].end, nextNode++, edges[i].depth + 1});
  }
  // Outlets below each section, to size it for 100 m3/h an outlet at 6 m/s.
  std::vector<int> outlets(edges.size(), 0);
  for (int i = static_cast<int>(edges.size()) - 1; i >= 0; --i) {
    bool leaf = true;
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      if (edges[j].start == edges[i].end) {
        outlets[i] += outlets[j];
        leaf = false;
      }
    }
    if (leaf) outlets[i] = 1;
  }
  auto set = [&](int r, int s, int e, float d, float l) {
    t(r, StartNode) = static_cast<float>(s);
    t(r, EndNode) = static_cast<float>(e);
    t(r, Diameter) = d;
    t(r, Length) = l;
  };
  const double total = outlets[0] * 100.0 / 3600;  // m3/s
  set(1, 1, 2, static_cast<float>(std::round(1000 * std::sqrt(4 * total / (3.1416 * 8)))), 3);
  t(1, InletZeta) = 1.2f;
  t(2, StartNode) = t(2, EndNode) = 2;
  // A fan giving about 900 Pa at the design flow.
  t(2, FanA) = 1600;
  t(2, FanC) = static_cast<float>(700 / (total * total));
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const int r = static_cast<int>(i) + 3;
    const double q = outlets[i] * 100.0 / 3600;
    const float d = static_cast<float>(std::round(1000 * std::sqrt(4 * q / (3.1416 * 6))));
    set(r, edges[i].start, edges[i].end, d, 4 + (i % 5));
    t(r, BendZeta) = 0.2f;
    if (i > 0) t(r, i % 2 ? TeeTurnZeta : TeePassZeta) = i % 2 ? 1.2f : 0.2f;
    if (outlets[i] == 1 && static_cast<int>(i) * 2 + 1 >= static_cast<int>(edges.size()))
      t(r, OutletZeta) = 1.8f;
  }
  mirl28::SectionResistances(t);
  return t;
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  network::SectionTable t = TreeNetwork(700);
  std::printf("%d rows, balanced from a cold start, then again from each result:\n",
              t.RowCount());
  for (int run = 1; run <= 6; ++run) {
    const auto start = Clock::now();
    const mirl28::SolverReport report = mirl28::CalculateNetwork(t, mirl28::CalcMode::Balance);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("run %d: %.2f ms (target under 50 ms), fan %.0f m3/h at %.0f Pa, "
                "worst node imbalance %.2g of the fan flow, messages %zu, unsettled %zu%s\n",
                run, ms, t(2, Flow) * 3600, t(2, EndPressure) - t(2, StartPressure),
                mirl28::WorstNodeImbalance(t) / t(2, Flow), report.messages.size(),
                report.unsettledRows.size(), report.notFinished ? ", not finished" : "");
  }
}
