// The two probability tables: loading and its checks, and the lookups on
// small fixtures (which catch index slips) and on the shipped files.
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl35/probability_tables.h"
#include "heatsupply/mirl35/tests/harness.h"
#include "platform/errors.h"

namespace mirl35 {
namespace {

using Tables = test::Drive;

// Three rows: 0.015 -> 0.202, 1 -> 0.969, 2 -> 1.437.
ProbabilityTableNP SmallNP() {
  ProbabilityTableNP t;
  t.n = 3;
  t.cell[0] = {3, 99};  // the header row must never take part
  t.cell[1] = {0.015f, 0.202f};
  t.cell[2] = {1, 0.969f};
  t.cell[3] = {2, 1.437f};
  return t;
}

// Two fixture counts, 2 and 200, ten probabilities 0.1 .. 1.0; alpha = N·P/5
// in every cell, so any bilinear interpolation must give N·P/5 back.
ProbabilityTablePN LinearPN() {
  ProbabilityTablePN t;
  t.m = 2;
  t.cell[0][0] = 2;
  for (int j = 1; j <= 10; ++j) t.cell[0][j] = 0.1f * j;
  const float N[] = {2, 200};
  for (int i = 1; i <= 2; ++i) {
    t.cell[i][0] = N[i - 1];
    for (int j = 1; j <= 10; ++j) t.cell[i][j] = N[i - 1] * t.cell[0][j] / 5;
  }
  return t;
}

TEST(AlphaByNP, CasesOnASmallTable) {
  const ProbabilityTableNP t = SmallNP();
  struct Case {
    float NP;
    float alpha;
  } cases[] = {
      {0.01f, 0.2f},  {0.0149f, 0.2f}, {0.015f, 0.202f}, {1, 0.969f},
      {1.5f, 1.203f}, {2, 1.437f},
      // just above the first row: from row 1, never from the header row 0
      {0.02f, 0.202f + (0.02f - 0.015f) * (0.969f - 0.202f) / (1 - 0.015f)},
  };
  for (const Case& c : cases) {
    float alpha = -1;
    EXPECT_TRUE(AlphaByNP(alpha, c.NP, t)) << c.NP;
    EXPECT_NEAR(alpha, c.alpha, 1e-5) << c.NP;
  }
}

TEST(AlphaByNP, BeyondTheLastRowLeavesAlphaAlone) {
  float alpha = 0.7f;
  EXPECT_FALSE(AlphaByNP(alpha, 2.01f, SmallNP()));
  EXPECT_EQ(alpha, 0.7f);
}

TEST(AlphaByPN, FewFixturesAndTheProbabilityLimit) {
  const ProbabilityTablePN t = LinearPN();
  float alpha = -1, P = 0.5f;
  AlphaByPN(alpha, 2, P, t);
  EXPECT_EQ(alpha, 0.2f);
  AlphaByPN(alpha, 1, P, t);
  EXPECT_EQ(alpha, 0.2f);
  P = 0.9f;  // read as 0.8, in the caller's variable too
  AlphaByPN(alpha, 5, P, t);
  EXPECT_EQ(P, 0.8f);
  EXPECT_NEAR(alpha, 5 * 0.8 / 5, 1e-5);
}

TEST(AlphaByPN, BilinearInterpolationReproducesAPlane) {
  const ProbabilityTablePN t = LinearPN();
  for (float N : {2.5f, 3.f, 60.f, 199.9f, 200.f})
    for (float P0 : {0.11f, 0.15f, 0.2f, 0.55f, 0.8f}) {
      float alpha = -1, P = P0;
      AlphaByPN(alpha, N, P, t);
      EXPECT_NEAR(alpha, N * P0 / 5, 1e-5) << N << " " << P0;
    }
}

TEST_F(Tables, ShippedTablesLoadAndHoldTheNormativeValues) {
  const ProbabilityTableNP np = ShippedNP();
  EXPECT_EQ(np.n, 397);
  EXPECT_FLOAT_EQ(np.NP(1), 0.015f);
  EXPECT_FLOAT_EQ(np.Alpha(1), 0.202f);
  // Points of the alpha-by-NP table (its upper rows are checked in the data
  // tests against the growth of the excess 5·alpha - NP).
  struct Case {
    float NP, alpha;
  } cases[] = {{0.1f, 0.343f}, {0.2f, 0.449f}, {0.5f, 0.678f}, {1, 0.969f}, {2, 1.437f},
               {5, 2.558f},    {10, 4.126f},   {20, 6.893f},  {100, 25.17f}};
  for (const Case& c : cases) {
    float alpha = 0;
    ASSERT_TRUE(AlphaByNP(alpha, c.NP, np)) << c.NP;
    EXPECT_NEAR(alpha, c.alpha, 1e-4) << c.NP;
  }
  const ProbabilityTablePN pn = ShippedPN();
  EXPECT_EQ(pn.m, 30);
  EXPECT_FLOAT_EQ(pn.P(1), 0.1f);
  EXPECT_FLOAT_EQ(pn.P(10), 0.8f);
  EXPECT_EQ(pn.N(1), 2);
  EXPECT_EQ(pn.N(pn.m), 200);
}

// Invariants of the shipped tables: alpha grows with N·P and with N and P;
// a design flow 5·q0·alpha never falls below the mean flow N·P·q0 nor exceeds
// all fixtures at once, N·q0; at P = 0.1 both tables agree, so the program's
// switch from one to the other makes no jump.
TEST_F(Tables, ShippedTablesAreMonotoneBoundedAndMeetAtPOneTenth) {
  const ProbabilityTableNP np = ShippedNP();
  for (int i = 2; i <= np.n; ++i) EXPECT_GT(np.Alpha(i), np.Alpha(i - 1)) << i;
  for (int i = 1; i <= np.n; ++i) EXPECT_GT(5 * np.Alpha(i), np.NP(i)) << np.NP(i);
  float beyond = -1;
  EXPECT_FALSE(AlphaByNP(beyond, 410, np));
  const ProbabilityTablePN pn = ShippedPN();
  for (int i = 1; i <= pn.m; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const float N = pn.N(i), P = pn.P(j), a = pn.Alpha(i, j);
      EXPECT_GE(5 * a, N * P - 1e-3) << N << " " << P;
      EXPECT_LE(5 * a, N + 1e-3) << N << " " << P;
      if (j > 1) {
        EXPECT_GE(a, pn.Alpha(i, j - 1));
      }
      if (i > 1) {
        EXPECT_GE(a, pn.Alpha(i - 1, j));
      }
    }
    float fromNP = 0;
    ASSERT_TRUE(AlphaByNP(fromNP, pn.N(i) * 0.1f, np));
    if (5 * fromNP <= pn.N(i)) {
      EXPECT_NEAR(pn.Alpha(i, 1), fromNP, 2e-3) << pn.N(i);
    }
  }
}

TEST_F(Tables, FilesThatDoNotFitTheirTablesAreBadData) {
  struct Case {
    const char* name;
    std::string content;
    int code;
  } cases[] = {
      {"more rows than the table holds", "589, 0\r\n0.015, 0.202\r\n", platform::kErrBadData},
      {"a fractional count", "2.5, 0\r\n0.015, 0.202\r\n1, 0.969\r\n", platform::kErrBadData},
      {"NP not ascending", "3, 0\r\n0.015, 0.202\r\n2, 1.437\r\n1, 0.969\r\n", platform::kErrBadData},
      {"first NP above 0.015", "2, 0\r\n0.02, 0.215\r\n1, 0.969\r\n", platform::kErrBadData},
      {"a row missing", "3, 0\r\n0.015, 0.202\r\n1, 0.969\r\n", platform::kErrInputPastEnd},
      {"not a number", "2, 0\r\n0.015, x\r\n1, 0.969\r\n", platform::kErrBadData},
      {"more rows than the count", "2, 0\r\n0.015, 0.202\r\n1, 0.969\r\n2, 1.437\r\n", platform::kErrBadData},
      {"a coefficient of zero", "2, 0\r\n0.015, 0.202\r\n1, 0\r\n", platform::kErrBadData},
  };
  for (const Case& c : cases) {
    t.WriteFile("c:\\mirl\\datafail\\mirl351.dat", c.content);
    try {
      ShippedNP();
      ADD_FAILURE() << c.name;
    } catch (const platform::RunTimeError& e) {
      EXPECT_EQ(e.code, c.code) << c.name;
    }
  }
  t.WriteFile("c:\\mirl\\datafail\\mirl352.dat", "30, 0.1, 0.125\r\n");
  try {
    ShippedPN();
    ADD_FAILURE();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrInputPastEnd);
  }
}

TEST_F(Tables, ProbabilitiesNotReachingTheLimitAreBadData) {
  ProbabilityTablePN t = LinearPN();
  EXPECT_NO_THROW(CheckTablePN(t));
  t.cell[0][10] = 0.79f;
  t.cell[0][9] = 0.7f;
  EXPECT_THROW(CheckTablePN(t), platform::RunTimeError);
  // The largest fixture count must reach 200.
  ProbabilityTablePN shipped = ShippedPN();
  shipped.cell[shipped.m][0] = 190;
  EXPECT_THROW(CheckTablePN(shipped), platform::RunTimeError);
}

}  // namespace
}  // namespace mirl35
