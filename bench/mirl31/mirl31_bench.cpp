// Times the heat-network calculation on the largest table a project may
// hold: a trunk of 232 consumers on service pipes, a booster of 30 kPa
// half-way, the source at the end; 699 sections in 700 rows.
//
//   mirl31_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "heatsupply/mirl31/calculation.h"
#include "heatsupply/mirl31/tests/trunk_network.h"

int main(int argc, char** argv) {
  using namespace mirl31;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const HeatNetwork start = test::TrunkNetwork();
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
