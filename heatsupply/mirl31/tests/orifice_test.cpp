#include "heatsupply/mirl31/orifice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl31/tests/harness.h"

namespace mirl31 {
namespace {

TEST(Orifice, TargetIsTheHeatNetworkThrottleFormula) {
  // d = 10·⁴√(G²/ΔH), d in mm, G in t/h, ΔH in m of water: 1 kg/s through
  // 98.1 kPa (10 m) gives 10.67 mm. Here (1/0.5² − 1/1²)·32.7 = 98.1.
  const double handbook = 10 * std::pow(3.6 * 3.6 / 10, 0.25);
  EXPECT_NEAR(OrificeTarget(0.5f, 1, 32.7f), handbook, 0.01);
  EXPECT_NEAR(OrificeTarget(1, 0.5f, 32.7f), handbook, 0.01);
}

TEST(Orifice, Rounding) {
  struct Case {
    float d, D, expected;
  } cases[] = {{12.3f, 100, 13}, {12.29f, 100, 12}, {8, 100, 10}, {99.2f, 100, 99}, {99.3f, 100, 0}, {120, 100, 0},
               {99.2f, 150, 99}};
  for (const Case& c : cases) EXPECT_EQ(RoundedOrifice(c.d, c.D), c.expected) << c.d;
}

TEST(Orifice, NarrowsWhenTheSectionGetsTooMuchWater) {
  const float next = NextOrificeDiameter(30, 100, 1.0f, 1.2f, 50);
  EXPECT_LT(next, 30);
  EXPECT_GE(next, 10);
  const double target = OrificeTarget(1.0f, 1.2f, 50);
  const double series = 1 / std::pow(1 / std::pow(30.0, 4) + 1 / std::pow(target, 4), 0.25);
  EXPECT_EQ(next, std::floor((series + 30) / 2 + 0.7));
}

TEST(Orifice, WidensAndNeverNarrowsWhenTheSectionGetsTooLittle) {
  // d = 20, Gз = 1.5, Gp = 1.0, P = 50 kPa: the target 14.63 mm is narrower
  // than the orifice itself, so even removing it cannot supply enough water:
  // it is removed instead of being narrowed to 18.
  EXPECT_NEAR(OrificeTarget(1.5f, 1.0f, 50), 14.63, 0.01);
  EXPECT_EQ(NextOrificeDiameter(20, 100, 1.5f, 1.0f, 50), 0);
  // A small shortfall widens it.
  const float wider = NextOrificeDiameter(20, 100, 1.05f, 1.0f, 50);
  EXPECT_GT(wider, 20);
}

TEST(Orifice, PassOverTheTable) {
  HeatNetwork net = test::MakeNetwork(6, {});
  network::SectionTable& t = net.table;
  auto row = [&](int r, float d, float Gz, float Gp, float P) {
    test::SetRow(t, r, {1, 2, 100, 100, Gz});
    t(r, OrificeDiameter) = d;
    t(r, ComputedFlow) = Gp;
    t(r, ComputedLoss) = P;
  };
  row(1, 25.5f, 1, 1.2f, 50);  // fixed
  row(2, 0.05f, 1, 1.2f, 50);  // no orifice
  row(3, 30, 1, 1, 50);        // on target
  row(4, 30, 1, 1.2f, 50);     // adjustable
  row(5, 0, 1, 1.2f, 50);
  OrificeSizing(t);
  EXPECT_EQ(t(1, OrificeDiameter), 25.5f);
  EXPECT_EQ(t(2, OrificeDiameter), 0.05f);
  EXPECT_EQ(t(3, OrificeDiameter), 30);
  EXPECT_EQ(t(4, OrificeDiameter), NextOrificeDiameter(30, 100, 1, 1.2f, 50));
  EXPECT_EQ(t(5, OrificeDiameter), 0);
  // A second pass with the same flows changes it again.
  const float first = t(4, OrificeDiameter);
  OrificeSizing(t);
  EXPECT_EQ(t(4, OrificeDiameter), NextOrificeDiameter(first, 100, 1, 1.2f, 50));
  EXPECT_LT(t(4, OrificeDiameter), first);
}

TEST(Orifice, NoComputedFlowYetIsADivisionByZero) {
  HeatNetwork net = test::MakeNetwork(2, {{1, 2, 100, 100, 1}});
  net.table(1, OrificeDiameter) = 30;
  try {
    OrificeSizing(net.table);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace mirl31
