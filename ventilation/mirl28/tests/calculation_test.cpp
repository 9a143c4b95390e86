#include "ventilation/mirl28/calculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/console.h"
#include "platform/testing.h"
#include "ventilation/mirl28/classify.h"
#include "ventilation/mirl28/fan_solver.h"
#include "ventilation/mirl28/resistances.h"
#include "ventilation/mirl28/tests/network_fixture.h"
#include "common/network/project_file.h"

namespace mirl28 {
namespace {

using namespace network::duct;
using network::SectionTable;
using testnet::TwoInletsAndFan;

void ExpectRel(double value, double expected, double rel, const char* what) {
  EXPECT_NEAR(value, expected, rel * std::fabs(expected)) << what;
}

// Runs the calculation until no flow changes any more (at most 20 runs).
int RunUntilSettled(SectionTable& t, CalcMode mode = CalcMode::Balance) {
  for (int run = 1; run <= 20; ++run) {
    SectionTable before = t;
    const SolverReport report = CalculateNetwork(t, mode);
    EXPECT_TRUE(report.Empty());
    bool same = true;
    for (int r = 1; r <= t.RowCount(); ++r)
      same = same && std::fabs(t(r, Flow) - before(r, Flow)) <= 1e-6 * (1 + std::fabs(t(r, Flow)));
    if (same && t(1, OrificeDiameter) == before(1, OrificeDiameter)) return run;
  }
  return 0;
}

TEST(CalculateNetwork, WholeNetworkIsBalanced) {
  platform::testing::TestSystem sys;
  SectionTable t = TwoInletsAndFan();
  SectionResistances(t);
  ASSERT_GT(RunUntilSettled(t), 0);

  // Flow balance at the junction and through the fan.
  const double q1 = t(1, Flow), q2 = t(2, Flow), q3 = t(3, Flow);
  ExpectRel(q1 + q2, q3, 1e-3, "node 3");
  ExpectRel(t(4, Flow), q3, 1e-3, "fan inlet");
  ExpectRel(t(5, Flow), t(4, Flow), 1e-3, "fan outlet");
  // The fan's working point lies on its curve, and its sides meet its nodes.
  const double rise = t(4, EndPressure) - t(4, StartPressure);
  ExpectRel(rise, 600 - 150 * t(4, Flow) * t(4, Flow), 1e-3, "fan curve");
  ExpectRel(t(3, EndPressure), t(4, StartPressure), 1e-3, "fan inlet pressure");
  ExpectRel(t(5, StartPressure), t(4, EndPressure), 1e-3, "fan outlet pressure");
  // Every duct obeys dP = S·Q·|Q| with its own resistance at that flow.
  for (int r : {1, 2, 3, 5}) {
    const double q = t(r, Flow);
    ExpectRel(t(r, StartPressure) - t(r, EndPressure), t(r, Resistance) * q * std::fabs(q), 1e-3,
              "dP = S·Q·|Q|");
  }
  // Against an independent solution of the same equations (bisection in double).
  ExpectRel(t(1, EndPressure), -243.21, 1e-3, "node 3 pressure");
  ExpectRel(q1 * 3600, 1103.2, 1e-3, "row 1");
  ExpectRel(q2 * 3600, 941.0, 1e-3, "row 2");
  ExpectRel(q3 * 3600, 2044.1, 1e-3, "trunk");
  ExpectRel(t(4, StartPressure), -441.59, 1e-3, "fan inlet");
  ExpectRel(t(4, EndPressure), 110.05, 1e-3, "fan outlet");
  // The boundaries stay as given, and the section types are cleared.
  EXPECT_EQ(t(1, StartPressure), 0);
  EXPECT_EQ(t(5, EndPressure), 0);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(t(r, SectionType), 0);
}

TEST(CalculateNetwork, FivePassesLeaveTheFirstRunShort) {
  // The relaxation runs five passes and no more: the first run from a cold
  // start is near, not at, the balance; the next run closes it.
  platform::testing::TestSystem sys;
  SectionTable t = TwoInletsAndFan();
  SectionResistances(t);
  CalculateNetwork(t, CalcMode::Balance);
  const double imbalance = (t(1, Flow) + t(2, Flow)) / t(3, Flow) - 1;
  EXPECT_GT(std::fabs(imbalance), 0.01);
  EXPECT_LT(std::fabs(imbalance), 0.1);
  CalculateNetwork(t, CalcMode::Balance);
  EXPECT_NEAR((t(1, Flow) + t(2, Flow)) / t(3, Flow), 1, 1e-4);
}

TEST(CalculateNetwork, ShippedSampleProject) {
  // primer.air: intake 1-2, fan at node 2, trunk 2-3-4 and three outlets at
  // 5 Pa. From its cold start one run of five passes is still far from the
  // balance (the intake sees the fan inlet of the pass before); these figures
  // come from a separate model of the five passes, in double precision.
  platform::testing::TestSystem sys;
  sys.InstallData("savers/primer.air");
  platform::ChDir("c:\\mirl\\savers");
  SectionTable t = network::ReadProjectFile("primer.air");
  CalculateNetwork(t, CalcMode::Balance);
  ExpectRel(t(1, Flow) * 3600, 3480.5, 1e-3, "intake after one run");
  ExpectRel(t(2, Flow) * 3600, 3345.4, 1e-3, "fan after one run");
  ExpectRel(t(3, Flow) * 3600, 3006.3, 1e-3, "trunk after one run");

  // Repeated runs settle on the solution of the network's equations, found
  // apart by bisection on the pressure of node 4 (double precision).
  ASSERT_GT(RunUntilSettled(t), 0);
  for (auto [row, flow] : {std::pair{1, 3061.92}, {2, 3061.92}, {3, 3061.92}, {4, 1893.16},
                           {5, 1168.76}, {6, 1052.25}, {7, 840.91}})
    ExpectRel(t(row, Flow) * 3600, flow, 1e-3, "settled flow");
  ExpectRel(t(2, StartPressure), -64.360, 1e-3, "fan inlet");
  ExpectRel(t(2, EndPressure), 303.373, 1e-3, "fan outlet");
  ExpectRel(t(4, StartPressure), 239.449, 1e-3, "node 3");
  ExpectRel(t(6, StartPressure), 195.035, 1e-3, "node 4");
  // Balance at every node and the fan on its curve.
  ExpectRel(t(4, Flow) + t(5, Flow), t(3, Flow), 1e-3, "node 3");
  ExpectRel(t(6, Flow) + t(7, Flow), t(4, Flow), 1e-3, "node 4");
  const double q = t(2, Flow);
  ExpectRel(t(2, EndPressure) - t(2, StartPressure), t(2, FanA) + t(2, FanB) * q - t(2, FanC) * q * q,
            1e-3, "fan curve");
}

TEST(CalculateNetwork, WorksStraightAfterLoading) {
  // A project read from a file holds no resistances until the browser has
  // been left once; the calculation computes them itself.
  platform::testing::TestSystem sys;
  SectionTable t = TwoInletsAndFan();
  ASSERT_TRUE(ResistancesMissing(t));
  CalculateNetwork(t, CalcMode::Balance);
  CalculateNetwork(t, CalcMode::Balance);
  EXPECT_NEAR(t(3, Flow) * 3600, 2044.1, 2.5);
}

TEST(CalculateNetwork, EmptyTableDoesNothing) {
  platform::testing::TestSystem sys;
  SectionTable t(22, 0.1f, 20);
  const SectionTable before = t;
  EXPECT_TRUE(CalculateNetwork(t, CalcMode::Balance).Empty());
  EXPECT_EQ(t.rows, before.rows);
}

TEST(CalculateNetwork, SizingMovesTheFlowToTheRequiredOne) {
  platform::testing::TestSystem sys;
  SectionTable t = TwoInletsAndFan();
  t(1, OrificeDiameter) = 150;
  t(1, RequiredFlow) = 1000;
  SectionResistances(t);
  ASSERT_GT(RunUntilSettled(t, CalcMode::SizeDiaphragms), 0);
  const float d0 = t(1, OrificeDiameter);
  EXPECT_EQ(d0, std::floor(d0)) << "stays adjustable";
  EXPECT_GE(d0, 10);
  EXPECT_LT(d0, t(1, Diameter));
  EXPECT_NEAR(t(1, Flow) * 3600, 1000, 10);
  // Item 2 never touches the diaphragms.
  const float sized = t(1, OrificeDiameter);
  t(1, RequiredFlow) = 600;
  CalculateNetwork(t, CalcMode::Balance);
  EXPECT_EQ(t(1, OrificeDiameter), sized);
}

TEST(ClassifySections, Types) {
  SectionTable t = TwoInletsAndFan();
  t(3, SectionType) = 9;  // stale
  ClassifySections(t);
  EXPECT_EQ(t(1, SectionType), kInitial);
  EXPECT_EQ(t(2, SectionType), kInitial);
  EXPECT_EQ(t(3, SectionType), kOrdinary);
  EXPECT_EQ(t(4, SectionType), kFan);
  EXPECT_EQ(t(5, SectionType), kFinal);

  SectionTable lone(3);
  testnet::Duct(lone, 2, 7, 8, 100, 1);  // feeds nothing and fed by nothing
  lone(1, 5) = 3;                         // an empty row with data in other columns
  lone(1, SectionType) = 5;
  ClassifySections(lone);
  EXPECT_EQ(lone(2, SectionType), kFinal);
  EXPECT_EQ(lone(1, SectionType), 5) << "empty rows keep column 0";
}

TEST(PresetPressures, StartingValues) {
  SectionTable t = TwoInletsAndFan();
  t(5, EndPressure) = 0;
  PresetPressures(t);
  // No end pressure given: P0 = 0.1 everywhere a pressure is not known.
  EXPECT_EQ(t(1, StartPressure), 0) << "a boundary stays as given";
  EXPECT_FLOAT_EQ(t(1, EndPressure), 0.1f);
  EXPECT_FLOAT_EQ(t(3, StartPressure), 0.1f);
  EXPECT_FLOAT_EQ(t(3, EndPressure), 0.1f);
  EXPECT_FLOAT_EQ(t(4, StartPressure), 0.1f);
  EXPECT_FLOAT_EQ(t(5, StartPressure), 0.1f);
  EXPECT_EQ(t(5, EndPressure), 0);

  // With outlets at -20 and 30 Pa, P0 is the least of them, and an outlet
  // section starts from its own end pressure.
  SectionTable two(3);
  testnet::Duct(two, 1, 1, 2, 100, 1);
  testnet::Duct(two, 2, 2, 3, 100, 1);
  testnet::Duct(two, 3, 2, 4, 100, 1);
  two(2, EndPressure) = 30;
  two(3, EndPressure) = -20;
  PresetPressures(two);
  EXPECT_FLOAT_EQ(two(2, StartPressure), 30);
  EXPECT_FLOAT_EQ(two(3, StartPressure), -20);
  EXPECT_FLOAT_EQ(two(1, EndPressure), -20);
  EXPECT_EQ(two(1, StartPressure), 0);
}

}  // namespace
}  // namespace mirl28
