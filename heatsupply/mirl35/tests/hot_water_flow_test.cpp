// Key 6's calculation: which table is used, and the flows against the
// definitions P = qhr·U/(3600·q0·N), q = 5·q0·alpha, qh = 18·q0·k·alpha.
#include <gtest/gtest.h>

#include "heatsupply/mirl35/hot_water_flow.h"
#include "heatsupply/mirl35/tests/harness.h"

namespace mirl35 {
namespace {

using HotWaterFlows = test::Drive;

// Inputs with the probability and fixture count asked for: q0 = 0.2 l/s and
// qhr = 10 l/h, U chosen to give P.
HotWaterFlowInput With(float N, float P, float k = 0.5f) {
  HotWaterFlowInput in;
  in.N = N;
  in.q0 = 0.2f;
  in.qhr = 10;
  in.k = k;
  in.U = P * N * in.q0 * 3600 / in.qhr;
  return in;
}

TEST_F(HotWaterFlows, TheTableFollowsProbabilityAndFixtureCount) {
  const ProbabilityTableNP np = ShippedNP();
  const ProbabilityTablePN pn = ShippedPN();
  struct Case {
    const char* name;
    float N, P;
    bool byPN;
  } cases[] = {
      {"P 0.05, N 100: by N·P = 5", 100, 0.05f, false},
      {"P 0.2, N 100: by N and P", 100, 0.2f, true},
      {"P 0.2, N 300: by N·P = 60", 300, 0.2f, false},
      {"P 0.1, N 100: by N·P (P not above 0.1)", 100, 0.1f, false},
      {"P 0.9, N 50: by N and P at 0.8", 50, 0.9f, true},
  };
  for (const Case& c : cases) {
    const HotWaterFlowInput in = With(c.N, c.P);
    const HotWaterFlowResult r = HotWaterFlow(in, np, pn);
    float expected = 0, P = r.P;
    if (c.byPN) {
      P = c.P;
      AlphaByPN(expected, c.N, P, pn);
    } else {
      ASSERT_TRUE(AlphaByNP(expected, c.N * c.P, np)) << c.name;
    }
    EXPECT_TRUE(r.found) << c.name;
    EXPECT_NEAR(r.P, std::min(c.P, 0.8f), 1e-5) << c.name;
    EXPECT_NEAR(r.alpha, expected, 1e-4) << c.name;
    EXPECT_NEAR(r.q, 5 * 0.2 * r.alpha, 1e-4) << c.name;
    EXPECT_NEAR(r.qh, 18 * 0.2 * 0.5 * r.alpha, 1e-4) << c.name;
  }
  // N·P = 5 in the normative table: alpha 2.558.
  EXPECT_NEAR(HotWaterFlow(With(100, 0.05f), np, pn).alpha, 2.558f, 1e-4);
  EXPECT_NEAR(HotWaterFlow(With(300, 0.2f), np, pn).alpha, 16.54f, 1e-3);
}

TEST_F(HotWaterFlows, WorkedExampleAndTheSmallestDraw) {
  const ProbabilityTableNP np = ShippedNP();
  const ProbabilityTablePN pn = ShippedPN();
  // U 100, qhr 10 l/h, N 100, q0 0.2 l/s: P = 1000/72000, NP = 1.389, so
  // alpha lies between the table's 1.35 -> 1.144 and 1.40 -> 1.168.
  HotWaterFlowInput in{100, 10, 100, 0.2f, 1};
  HotWaterFlowResult r = HotWaterFlow(in, np, pn);
  EXPECT_NEAR(r.P, 0.013889, 1e-6);
  EXPECT_NEAR(r.NP, 1.3889, 1e-4);
  EXPECT_NEAR(r.alpha, 1.144 + (1.3889 - 1.35) / 0.05 * 0.024, 1e-4);
  EXPECT_NEAR(r.q, 5 * 0.2 * r.alpha, 1e-5);
  EXPECT_NEAR(r.qh, 18 * 0.2 * r.alpha, 1e-5);
  // NP = 0.01: alpha 0.2 and a design flow of one fixture.
  in = {1, 36, 1, 1, 1};
  r = HotWaterFlow(in, np, pn);
  EXPECT_NEAR(r.NP, 0.01, 1e-7);
  EXPECT_EQ(r.alpha, 0.2f);
  EXPECT_FLOAT_EQ(r.q, 1);
  // Two fixtures with P above 0.1: alpha 0.2 whatever the table holds.
  r = HotWaterFlow(With(2, 0.5f), np, pn);
  EXPECT_EQ(r.alpha, 0.2f);
}

TEST_F(HotWaterFlows, AnNPBeyondTheTableGivesNoFlows) {
  const HotWaterFlowResult r = HotWaterFlow(With(1000, 0.6f), ShippedNP(), ShippedPN());
  EXPECT_FALSE(r.found);
  EXPECT_NEAR(r.NP, 600, 1e-2);
  EXPECT_EQ(r.alpha, 0);
  EXPECT_EQ(r.q, 0);
  EXPECT_EQ(r.qh, 0);
}

}  // namespace
}  // namespace mirl35
