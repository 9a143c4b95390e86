// The shipped sample project, and a walk through the program with it as a
// user takes it: open, calculate, the second sheet, print, back to the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl31/calculation.h"
#include "heatsupply/mirl31/orifice.h"
#include "heatsupply/mirl31/tests/harness.h"
#include "platform/keys.h"
#include "common/network/project_file.h"

namespace mirl31 {
namespace {

namespace keys = platform::keys;
using test::Harness;

TEST(Walk, OpenCalculateSecondSheetPrintAndLeave) {
  Harness h;
  h.t.InstallData("savers/primer.tpl");
  h.t.keys.Key("W").Line("primer");
  h.t.keys.Key("2").Line("");
  h.t.keys.Key("3").Key(keys::KeyRight).Key("P").Key(keys::KeyEsc);
  h.t.keys.Key(keys::KeyEsc);
  h.Run();
  ASSERT_TRUE(h.started) << h.t.Dump();
  EXPECT_EQ(h.started->name, "mirl.exe");
  EXPECT_EQ(h.t.ReadFile(test::kHandover), " 0             0 \r\n 0             0 \r\n3\r\n");

  const std::vector<std::string> printed = h.t.printer.Lines();
  // The second sheet's print header and the eight sections of the sample.
  ASSERT_EQ(printed.size(), 4u + 8);
  EXPECT_EQ(printed[1], " N │ Na │ Nв │ Dтp│ Lyч│    S   │   Gp  │  dPp  │ Paзp│");
  EXPECT_EQ(printed[4].substr(0, 20), "  1│   5│   0│");
  const network::SectionTable& t = h.Net().table;
  for (int r = 1; r <= 8; ++r) EXPECT_GT(t(r, ComputedFlow), 0) << r;
}

TEST(Sample, CalculatesWithoutStopsAndBalancesWithOrificePasses) {
  platform::testing::TestSystem t;
  t.InstallData("savers/primer.tpl");
  HeatNetwork net;
  net.Replace(network::ReadProjectFile("c:\\mirl\\savers\\primer.tpl"));
  EXPECT_EQ(net.RowCount(), 20);
  EXPECT_EQ(net.PipeRoughness(), 0.5f);
  EXPECT_EQ(net.CarrierTemperature(), 80);
  std::vector<std::string> notes;
  auto collect = [&](const std::string& text, int) { notes.push_back(text); };
  ASSERT_EQ(NetworkCalculation(net, collect).outcome, CalculationOutcome::Done);
  // One booster and one source, nothing else to report.
  EXPECT_EQ(notes.size(), 2u);
  int boosters = 0, sources = 0;
  for (int r = 1; r <= net.RowCount(); ++r) {
    boosters += IsBooster(net.table, r);
    sources += IsSource(net.table, r);
  }
  EXPECT_EQ(boosters, 1);
  EXPECT_EQ(sources, 1);
  // Repeated runs settle the booster; orifice passes then bring every
  // consumer within a few per cent of its design flow.
  auto quiet = [](const std::string&, int) {};
  for (int k = 0; k < 8; ++k) NetworkCalculation(net, quiet);
  for (int pass = 0; pass < 8; ++pass) {
    OrificeSizing(net.table);
    for (int k = 0; k < 3; ++k) NetworkCalculation(net, quiet);
  }
  for (int r = 1; r <= net.RowCount(); ++r) {
    if (!IsConsumer(net.table, r)) continue;
    const double deviation = net.table(r, ComputedFlow) / net.table(r, DesignFlow) - 1;
    EXPECT_LT(std::fabs(deviation), 0.03) << r;
  }
}

// The booster is evaluated at its previous flow and loss. After loading there
// are none: the first run takes the head at zero flow with a loss of 0.1 kPa,
// which cancels nearly all of the branch behind the booster, so the booster
// branch gets far too much water. Repeated runs settle on the physical state.
// Flows worked independently from the formulas for the sample.
TEST(Sample, FirstRunAfterLoadingOverfeedsTheBoosterBranchAndRepeatedRunsSettle) {
  platform::testing::TestSystem t;
  t.InstallData("savers/primer.tpl");
  HeatNetwork net;
  net.Replace(network::ReadProjectFile("c:\\mirl\\savers\\primer.tpl"));
  const network::SectionTable& tab = net.table;
  auto quiet = [](const std::string&, int) {};
  ASSERT_EQ(NetworkCalculation(net, quiet).outcome, CalculationOutcome::Done);
  // Booster head at G = 0 is a = 40000 Pa, over 1000·0.1: the branch behind it
  // is divided by 401.
  EXPECT_NEAR(net.branch[3].characteristic, net.branch[2].characteristic / 401,
              net.branch[3].characteristic * 1e-6);
  EXPECT_NEAR(tab(1, ComputedFlow), 3.5895, 2e-4);  // +79.5 % on the booster branch
  EXPECT_NEAR(tab(5, ComputedFlow), 3.1095, 2e-4);
  EXPECT_NEAR(tab(8, ComputedFlow), 6.6990, 2e-4);

  float before = -1;
  int runs = 1;
  for (; runs < 60 && net.branch[3].characteristic != before; ++runs) {
    before = net.branch[3].characteristic;
    ASSERT_EQ(NetworkCalculation(net, quiet).outcome, CalculationOutcome::Done);
  }
  EXPECT_LT(runs, 60);
  EXPECT_NEAR(tab(1, ComputedFlow), 2.3469, 2e-4);  // +17.3 %
  EXPECT_NEAR(tab(5, ComputedFlow), 3.3247, 2e-4);
  EXPECT_NEAR(tab(8, ComputedFlow), 5.6715, 2e-4);
  // Energy balance along each path from the source to a consumer: the source
  // head at its flow is lost in the sections, less the booster head on the way.
  auto loss = [&](int r) {
    const double G = tab(r, ComputedFlow);
    return tab(r, Resistance) * G * G;
  };
  auto head = [&](int r) {
    const double G = tab(r, ComputedFlow);
    return tab(r, PumpA) + tab(r, PumpB) * G - tab(r, PumpC) * G * G;
  };
  const double source = head(8);
  EXPECT_NEAR(loss(7) + loss(4) - head(3) + loss(2) + loss(1), source, source * 1e-4);
  EXPECT_NEAR(loss(7) + loss(6) + loss(5), source, source * 1e-4);
}

}  // namespace
}  // namespace mirl31
