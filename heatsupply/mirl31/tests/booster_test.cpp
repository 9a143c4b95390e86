// A booster that its branch cannot take, the settling of repeated runs and the
// energy balance of settled networks.
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl31/calculation.h"
#include "heatsupply/mirl31/tests/energy_walk.h"
#include "heatsupply/mirl31/tests/harness.h"
#include "heatsupply/mirl31/tests/trunk_network.h"
#include "common/network/project_file.h"

namespace mirl31 {
namespace {

using test::TrunkNetwork;
using test::TrunkNetworkShape;

const MessageSink kQuiet = [](const std::string&, int) {};

// Repeats the calculation as a user does until it says the network has
// settled; the number of runs, or 0 when it did not settle within the limit.
int RunUntilSettled(HeatNetwork& net, int limit = 80) {
  for (int run = 1; run <= limit; ++run) {
    const CalculationResult r = NetworkCalculation(net, kQuiet);
    if (r.outcome != CalculationOutcome::Done) return 0;
    if (r.settled) return run;
  }
  return 0;
}

HeatNetwork Primer() {
  platform::testing::TestSystem t;
  t.InstallData("savers/primer.tpl");
  HeatNetwork net;
  net.Replace(network::ReadProjectFile("c:\\mirl\\savers\\primer.tpl"));
  return net;
}

// The columns the user types (and the pump curves): a stopped run keeps them.
bool SameInputs(const network::SectionTable& a, const network::SectionTable& b) {
  for (int r = 1; r <= a.RowCount(); ++r)
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 20})
      if (a(r, c) != b(r, c)) return false;
  return true;
}

TEST(Booster, StrongerThanItsBranchStopsTheRunAndClearsTheBranchFigures) {
  // The benchmark's network with a booster of 300 kPa: the branch behind it
  // loses about 60 kPa at the booster's flow.
  TrunkNetworkShape shape;
  shape.boosterA = 300000;
  HeatNetwork net = TrunkNetwork(shape);
  const int booster = test::TrunkBoosterRow(shape);
  ASSERT_TRUE(IsBooster(net.table, booster));
  // The first run after loading has no booster flow to test the step at.
  CalculationResult r = NetworkCalculation(net, kQuiet);
  ASSERT_EQ(r.outcome, CalculationOutcome::Done);
  EXPECT_FALSE(r.settled);
  const network::SectionTable before = net.table;
  const double G = net.branch[booster].flow;
  // Independent of the step: the head at that flow against the loss of the
  // branch fed, at the characteristic the first run folded for it.
  ASSERT_GT(300000 - 20 * G * G, net.branch[booster - 1].characteristic * G * G);

  for (int again = 0; again < 2; ++again) {
    r = NetworkCalculation(net, kQuiet);
    EXPECT_EQ(r.outcome, CalculationOutcome::BoosterTooStrong);
    EXPECT_EQ(r.boosterRow, booster);
  }
  EXPECT_TRUE(SameInputs(net.table, before));
  // Every row at and above the booster is fed through it: no figures.
  for (int row = 1; row <= booster; ++row) {
    EXPECT_EQ(net.table(row, ComputedFlow), 0) << row;
    EXPECT_EQ(net.table(row, ComputedLoss), 0) << row;
  }
  // The rows below keep what the last finished run found.
  for (int row = booster + 1; row < net.RowCount(); ++row)
    EXPECT_EQ(net.table(row, ComputedFlow), before(row, ComputedFlow)) << row;
}

TEST(Booster, StrongerThanItsBranchIsReportedInColourTwelve) {
  test::Harness h;
  TrunkNetworkShape shape;
  shape.boosterA = 300000;
  h.Net() = TrunkNetwork(shape);
  h.t.keys.Key("2").Line("").Key("2");
  h.Run();
  const std::string message = "Напор нагнетателя больше потерь в его ветви N= 352";
  int row = 0;
  for (int r = 1; r <= 25 && row == 0; ++r)
    if (h.t.Row(r) == message) row = r;
  ASSERT_NE(row, 0) << h.t.Dump();
  EXPECT_EQ(h.t.ColourAt(row, 1), 12);
  EXPECT_FALSE(h.ScreenHas("Расчёт выполнен.")) << h.t.Dump();
  EXPECT_FALSE(h.ScreenHas("Расчет не закончен!")) << h.t.Dump();
}

TEST(Booster, WeakerBoosterSettlesAndClosesTheEnergyBalanceAtEveryConsumer) {
  HeatNetwork net = TrunkNetwork();  // a booster of 30 kPa
  ASSERT_GT(RunUntilSettled(net), 1);
  const std::vector<test::ConsumerBalance> balance = test::EnergyBalance(net.table);
  EXPECT_EQ(balance.size(), 232u);
  for (const test::ConsumerBalance& b : balance) EXPECT_LT(std::fabs(b.offPa), 10.0) << b.row;
}

TEST(Settling, SettledNetworksCloseTheirEnergyBalance) {
  // Each booster works on its curve (a head above 0 at the flow it carries).
  struct Case {
    const char* what;
    HeatNetwork net;
  } cases[] = {
      {"shipped sample", Primer()},
      {"12 consumers, 20 kPa booster", TrunkNetwork({12, 20000, 20, 300000, 30})},
      {"60 consumers, 60 kPa booster", TrunkNetwork({60, 60000, 5, 800000, 60})},
      {"150 consumers, 10 kPa booster", TrunkNetwork({150, 10000, 5, 1200000, 20})},
  };
  for (Case& c : cases) {
    const int runs = RunUntilSettled(c.net);
    ASSERT_GT(runs, 0) << c.what;
    EXPECT_LT(test::WorstImbalancePa(c.net.table), 10.0) << c.what << " after " << runs << " runs";
    EXPECT_FALSE(test::EnergyBalance(c.net.table).empty()) << c.what;
  }
}

TEST(Settling, TheFirstRunOfTheSampleIsNotSettledAndASettledRunChangesNoShownFlow) {
  HeatNetwork net = Primer();
  CalculationResult r = NetworkCalculation(net, kQuiet);
  EXPECT_EQ(r.outcome, CalculationOutcome::Done);
  EXPECT_FALSE(r.settled);
  EXPECT_NEAR(net.table(1, ComputedFlow), 3.59, 0.01);  // the settled network carries 2.35
  ASSERT_GT(RunUntilSettled(net), 0);
  EXPECT_NEAR(net.table(1, ComputedFlow), 2.35, 0.01);
  // Once settled, running again moves no flow in the shown digits.
  const network::SectionTable settled = net.table;
  NetworkCalculation(net, kQuiet);
  for (int row = 1; row <= net.RowCount(); ++row)
    EXPECT_NEAR(net.table(row, ComputedFlow), settled(row, ComputedFlow), 0.005) << row;
}

TEST(Settling, TheScreenSaysSoInColourTwelveUntilTheRunsSettle) {
  test::Harness h;
  h.t.InstallData("savers/primer.tpl");
  h.t.keys.Key("W").Line("primer").Key("2");
  h.Run();
  EXPECT_EQ(h.t.Row(7), "Расчет не закончен! Повторите расчет.") << h.t.Dump();
  EXPECT_EQ(h.t.ColourAt(7, 1), 12);

  test::Harness again;
  again.t.InstallData("savers/primer.tpl");
  again.t.keys.Key("W").Line("primer");
  for (int k = 0; k < 30; ++k) again.t.keys.Key("2").Line("");
  again.t.keys.Key("2");
  again.Run();
  EXPECT_EQ(again.t.Row(7), "Расчёт выполнен.") << again.t.Dump();
  EXPECT_EQ(again.t.ColourAt(7, 1), 7);
}

}  // namespace
}  // namespace mirl31
