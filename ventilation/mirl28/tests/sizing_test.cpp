// Diaphragm sizing and the settling of the relaxation on networks that were
// not balanced before.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing.h"
#include "ventilation/mirl28/calculate.h"
#include "ventilation/mirl28/resistances.h"
#include "ventilation/mirl28/settlement.h"
#include "ventilation/mirl28/tests/network_fixture.h"

namespace mirl28 {
namespace {

using namespace network::duct;
using network::SectionTable;
using testnet::Duct;

// Intake 1-2, a fan at node 2 (800 - 280·L² Pa), trunk 2-3, and three
// outlets with adjustable diaphragms: 3-4 directly, 5-6 and 5-7 behind a
// branch 3-5. Every open end at 0 Pa.
SectionTable ThreeOutlets() {
  SectionTable t(7, 0.1f, 20);
  Duct(t, 1, 3, 4, 250, 5);
  t(1, OutletZeta) = 1.5f;
  t(1, TeeTurnZeta) = 0.5f;
  t(1, RequiredFlow) = 1500;
  t(1, OrificeDiameter) = 240;
  Duct(t, 2, 5, 6, 200, 6);
  t(2, OutletZeta) = 1.5f;
  t(2, TeeTurnZeta) = 0.6f;
  t(2, RequiredFlow) = 1000;
  t(2, OrificeDiameter) = 190;
  Duct(t, 3, 5, 7, 200, 12);
  t(3, OutletZeta) = 2.0f;
  t(3, TeePassZeta) = 0.2f;
  t(3, RequiredFlow) = 1200;
  t(3, OrificeDiameter) = 195;
  Duct(t, 4, 3, 5, 315, 8);
  t(4, TeePassZeta) = 0.2f;
  Duct(t, 5, 2, 3, 400, 10);
  t(5, BendZeta) = 0.3f;
  t(6, StartNode) = t(6, EndNode) = 2;
  t(6, FanA) = 800;
  t(6, FanC) = 280;
  Duct(t, 7, 1, 2, 400, 2);
  t(7, InletZeta) = 0.5f;
  SectionResistances(t);  // as when the browser is left
  return t;
}

TEST(SizeDiaphragms, UnbalancedNetworkKeepsItsDiaphragms) {
  // Straight from the table, without balancing first: the early passes are
  // far from the balance, and the sizing must neither remove a diaphragm nor
  // lose the target. The diameters that carry the required flows (162, 135
  // and 151 mm, 1516, 1013 and 1205 m3/h) are those the same sizing reaches
  // on the network balanced first.
  platform::testing::TestSystem sys;
  SectionTable t = ThreeOutlets();
  for (int run = 1; run <= 10; ++run) {
    CalculateNetwork(t, CalcMode::SizeDiaphragms);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_GE(t(r, OrificeDiameter), 10) << "run " << run << " row " << r;
      EXPECT_LT(t(r, OrificeDiameter), t(r, Diameter)) << "run " << run << " row " << r;
    }
  }
  const float diameters[] = {162, 135, 151}, flows[] = {1516, 1013, 1205};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_NEAR(t(r, OrificeDiameter), diameters[r - 1], 0.02 * diameters[r - 1]) << r;
    EXPECT_NEAR(t(r, Flow) * 3600, flows[r - 1], 0.02 * flows[r - 1]) << r;
    // And the flows are the required ones, as near as whole millimetres allow.
    EXPECT_NEAR(t(r, Flow) * 3600, t(r, RequiredFlow), 0.03 * t(r, RequiredFlow)) << r;
  }
  // Sizing moves the flows in every pass, so item 4 ends off the balance;
  // item 2 then settles the network with these diaphragms: the outlets
  // together carry what the fan delivers, within the settling share at each
  // of the two junctions on the way.
  bool finished = false;
  for (int run = 1; run <= 5 && !finished; ++run)
    finished = !CalculateNetwork(t, CalcMode::Balance).notFinished;
  ASSERT_TRUE(finished);
  EXPECT_NEAR((t(1, Flow) + t(2, Flow) + t(3, Flow)) / t(6, Flow), 1, 2 * kSettledShare);
}

TEST(CalculateNetwork, SaysWhenTheNetworkHasNotSettled) {
  platform::testing::TestSystem sys;
  // From a cold start the first run of five passes leaves the junction of
  // the two inlets a few per cent out of balance; the runs after it close it.
  SectionTable t = testnet::TwoInletsAndFan();
  SectionResistances(t);
  const SolverReport first = CalculateNetwork(t, CalcMode::Balance);
  EXPECT_TRUE(first.notFinished);
  EXPECT_GT(std::fabs(t(1, Flow) + t(2, Flow) - t(3, Flow)), 0.01 * t(3, Flow));
  bool finished = false;
  for (int run = 2; run <= 6 && !finished; ++run) finished = !CalculateNetwork(t, CalcMode::Balance).notFinished;
  ASSERT_TRUE(finished);
  EXPECT_NEAR(t(1, Flow) + t(2, Flow), t(3, Flow), kSettledShare * t(3, Flow));
  EXPECT_NEAR(t(4, Flow), t(3, Flow), kSettledShare * t(3, Flow));

  // A long trunk: the flow reaches its far end only a few sections a pass,
  // so one run leaves most of it carrying nothing.
  SectionTable trunk(61, 0.1f, 20);
  Duct(trunk, 1, 1, 2, 400, 2);
  trunk(2, StartNode) = trunk(2, EndNode) = 2;
  trunk(2, FanA) = 1000;
  trunk(2, FanC) = 500;
  for (int i = 0; i < 59; ++i) Duct(trunk, 3 + i, 2 + i, 3 + i, 315, 5);
  SectionResistances(trunk);
  EXPECT_TRUE(CalculateNetwork(trunk, CalcMode::Balance).notFinished);
}

TEST(WorstNodeImbalance, JunctionsAndFans) {
  // Hand-set flows: 1-3 carries 0.3, 2-3 carries 0.2, trunk 3-4 0.6 (0.1 too
  // much), fan at 4 delivers 0.65 (0.05 more than it draws), outlet 4-5 0.65.
  SectionTable t = testnet::TwoInletsAndFan();
  const float flows[] = {0.3f, 0.2f, 0.6f, 0.65f, 0.65f};
  for (int r = 1; r <= 5; ++r) t(r, Flow) = flows[r - 1];
  EXPECT_NEAR(WorstNodeImbalance(t), 0.1, 1e-6);
  t(3, Flow) = 0.5f;
  EXPECT_NEAR(WorstNodeImbalance(t), 0.15, 1e-6) << "the fan draws 0.5 and delivers 0.65";
  t(4, Flow) = 0.5f;
  t(5, Flow) = 0.5f;
  EXPECT_NEAR(WorstNodeImbalance(t), 0, 1e-6) << "open ends carry no balance";
}

}  // namespace
}  // namespace mirl28
