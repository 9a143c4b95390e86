// Times the heat-network calculation on the largest table a project may
// hold: a trunk of 232 consumers on service pipes, a booster half-way, the
// source at the end; 699 sections in 700 rows.
//
//   mirl31_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "heatsupply/mirl31/calculation.h"
#include "heatsupply/mirl31/columns.h"

namespace {

using namespace mirl31;

void Row(network::SectionTable& t, int r, float start, float end, float D = 0, float L = 0) {
  t(r, StartNode) = start;
  t(r, EndNode) = end;
  t(r, PipeDiameter) = D;
  t(r, SectionLength) = L;
}

HeatNetwork Generated() {
  constexpr int kConsumers = 232;
  constexpr int kBoosterAt = kConsumers / 2;
  constexpr float kBoosterNode = 5000;
  HeatNetwork net;
  net.Replace(network::SectionTable(network::kMaxRows, 0.5f, 80));
  network::SectionTable& t = net.table;
  auto trunk = [](int k) { return static_cast<float>(k + 1); };  // trunk node k
  int r = 1;
  for (int k = kConsumers; k >= 1; --k) {
    const float consumer = static_cast<float>(1000 + k);
    Row(t, r, consumer, 0);
    t(r, DesignFlow) = 0.5f;
    t(r, DesignLoss) = 50;
    ++r;
    Row(t, r++, trunk(k), consumer, 50, 30);
    // The trunk widens towards the source with the flow it carries.
    const float D = 60 + 240.0f * (kConsumers - k + 1) / kConsumers;
    if (k == kBoosterAt) {
      Row(t, r++, kBoosterNode, trunk(k), D, 25);
      Row(t, r, kBoosterNode, kBoosterNode);
      t(r, PumpA) = 300000;
      t(r, PumpC) = 20;
      ++r;
      Row(t, r++, trunk(k - 1), kBoosterNode, D, 25);
    } else {
      Row(t, r++, trunk(k - 1), trunk(k), D, 50);
    }
  }
  Row(t, r, 0, trunk(0));
  t(r, PumpA) = 1500000;
  t(r, PumpC) = 30;
  return net;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const HeatNetwork start = Generated();
  std::vector<double> ms;
  HeatNetwork net = start;
  for (int k = 0; k < runs; ++k) {
    // Every other run starts from the freshly loaded table, the rest repeat
    // the calculation on its own results, as a user does.
    if (k % 2 == 0) net = start;
    int messages = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const CalculationResult r = NetworkCalculation(net, [&](const std::string&, int) { ++messages; });
    const auto t1 = std::chrono::steady_clock::now();
    if (r.outcome != CalculationOutcome::Done) {
      std::fprintf(stderr, "calculation stopped (outcome %d)\n", static_cast<int>(r.outcome));
      return 1;
    }
    if (k == 0) std::printf("rows %d, messages %d, source flow %.3f kg/s\n", net.RowCount(), messages,
                            net.table(net.RowCount() - 1, ComputedFlow));
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("calculation of a 700-row network, %d runs: min %.2f ms, median %.2f ms, max %.2f ms (target 50 ms)\n",
              runs, ms.front(), ms[ms.size() / 2], ms.back());
  return ms[ms.size() / 2] < 50 ? 0 : 2;
}
