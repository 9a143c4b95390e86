// A generated network of the largest size a project may hold: a trunk of 232
// consumers on service pipes, a booster half-way and the source at the end;
// 699 sections in 700 rows. The benchmark times the calculation on it and the
// tests walk its energy balance.
#pragma once
#include "heatsupply/mirl31/columns.h"
#include "heatsupply/mirl31/heat_network.h"

namespace mirl31::test {

struct TrunkNetworkShape {
  int consumers = 232;
  float boosterA = 30000;  // Pa, the booster's head at zero flow
  float boosterC = 20;     // Pa/(kg/s)²
  float sourceA = 1500000;
  float sourceC = 30;
};

// Row of the booster in the generated table.
inline int TrunkBoosterRow(const TrunkNetworkShape& shape) {
  const int boosterAt = shape.consumers / 2;
  return 3 * (shape.consumers - boosterAt) + 4;
}

inline HeatNetwork TrunkNetwork(const TrunkNetworkShape& shape = {}) {
  const int boosterAt = shape.consumers / 2;
  constexpr float kBoosterNode = 5000;
  HeatNetwork net;
  net.Replace(network::SectionTable(3 * shape.consumers + 4, 0.5f, 80));
  network::SectionTable& t = net.table;
  auto row = [&t](int r, float start, float end, float D = 0, float L = 0) {
    t(r, StartNode) = start;
    t(r, EndNode) = end;
    t(r, PipeDiameter) = D;
    t(r, SectionLength) = L;
  };
  auto trunk = [](int k) { return static_cast<float>(k + 1); };  // trunk node k
  int r = 1;
  for (int k = shape.consumers; k >= 1; --k) {
    const float consumer = static_cast<float>(1000 + k);
    row(r, consumer, 0);
    t(r, DesignFlow) = 0.5f;
    t(r, DesignLoss) = 50;
    ++r;
    row(r++, trunk(k), consumer, 50, 30);
    // The trunk widens towards the source with the flow it carries.
    const float D = 60 + 240.0f * (shape.consumers - k + 1) / shape.consumers;
    if (k == boosterAt) {
      row(r++, kBoosterNode, trunk(k), D, 25);
      row(r, kBoosterNode, kBoosterNode);
      t(r, PumpA) = shape.boosterA;
      t(r, PumpC) = shape.boosterC;
      ++r;
      row(r++, trunk(k - 1), kBoosterNode, D, 25);
    } else {
      row(r++, trunk(k - 1), trunk(k), D, 50);
    }
  }
  row(r, 0, trunk(0));
  t(r, PumpA) = shape.sourceA;
  t(r, PumpC) = shape.sourceC;
  return net;
}

}  // namespace mirl31::test
