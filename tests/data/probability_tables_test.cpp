// The hot-water probability tables mirl351.dat (alpha by N·P) and mirl352.dat
// (alpha by N and P), read as mirl35 reads them. 5·alpha is the number of
// fixtures taken as running at once; for many independent users its excess
// over the mean N·P grows about as the spread of their number, the square
// root of N·P (of N·P·(1 - P) for a known number of fixtures).
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl35/probability_tables.h"
#include "platform/testing.h"

namespace {

using mirl35::ProbabilityTableNP;
using mirl35::ProbabilityTablePN;

struct ShippedTables {
  platform::testing::TestSystem t;
  ProbabilityTableNP np;
  ProbabilityTablePN pn;
  ShippedTables() {
    t.InstallData("datafail/mirl351.dat");
    t.InstallData("datafail/mirl352.dat");
    np = mirl35::ReadTableNP("c:\\mirl\\datafail\\mirl351.dat");
    pn = mirl35::ReadTablePN("c:\\mirl\\datafail\\mirl352.dat");
  }
  float ByNP(float NP) const {
    float alpha = -1;
    EXPECT_TRUE(mirl35::AlphaByNP(alpha, NP, np)) << NP;
    return alpha;
  }
};

TEST(ShippedProbabilityTables, AlphaOfTheWorkedExamples) {
  // Design examples that quote the norm's table: N·P = 5.076 and 8.55 take
  // the next greater rows, 5.1 and 8.6.
  ShippedTables s;
  EXPECT_NEAR(s.ByNP(5.1f), 2.592, 5e-4);
  EXPECT_NEAR(s.ByNP(8.6f), 3.707, 5e-4);
}

TEST(ShippedProbabilityTables, ExcessOverTheMeanGrowsOverTheWholeNPTable) {
  ShippedTables s;
  const ProbabilityTableNP& t = s.np;
  for (int i = 2; i <= t.n; ++i)
    EXPECT_GT(5 * t.Alpha(i) - t.NP(i), 5 * t.Alpha(i - 1) - t.NP(i - 1)) << "NP " << t.NP(i);
  // About as the square root: four times the users, near twice the excess.
  const float excess100 = 5 * s.ByNP(100) - 100, excess400 = 5 * s.ByNP(400) - 400;
  EXPECT_GT(excess400 / excess100, 1.6f);
  EXPECT_LT(excess400 / excess100, 2.2f);
}

TEST(ShippedProbabilityTables, FixtureTableGrowsWithNAndStaysBelowTheUserTable) {
  ShippedTables s;
  const ProbabilityTablePN& t = s.pn;
  for (int j = 1; j <= ProbabilityTablePN::kColumns; ++j) {
    const float P = t.P(j);
    for (int i = 1; i <= t.m; ++i) {
      const float N = t.N(i), a = t.Alpha(i, j);
      // Never more fixtures running than there are.
      EXPECT_LE(5 * a, N + 1e-3f) << N << " " << P;
      // A known number of fixtures spreads less than as many independent
      // users with the same mean.
      if (N * P >= 0.015f) {
        EXPECT_LE(a, s.ByNP(N * P) + 1e-3f) << N << " " << P;
      }
      if (i > 1) {
        EXPECT_GT(5 * a - N * P, 5 * t.Alpha(i - 1, j) - t.N(i - 1) * P) << N << " " << P;
      }
    }
  }
}

}  // namespace
