// The shipped sample project, and a walk through the program with it as a
// user takes it: open, calculate, the second sheet, print, back to the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl31/calculation.h"
#include "heatsupply/mirl31/orifice.h"
#include "heatsupply/mirl31/tests/harness.h"
#include "platform/keys.h"
#include "ventilation/network/project_file.h"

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

}  // namespace
}  // namespace mirl31
