// The relative-load solver and its chord search: roots against an independent
// bisection of the same graph, the start rule, the bound.
#include "heatsupply/common/relative_load.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/arith.h"
#include "platform/errors.h"
#include "platform/testing.h"

namespace heatsupply {
namespace {

// The load at which the graph's supply ti + (tm - ti) x^0.8 + (T1D - tm) x is
// A, by bisection on [0, 1].
double Bisect(double A, double ti, double tm, double T1D) {
  double lo = 0, hi = 1;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    const double T1 = ti + (tm - ti) * std::pow(mid, 0.8) + (T1D - tm) * mid;
    (T1 < A ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

struct Case {
  float T1D, T2D, t1, to, ti;
  float tcut, T2cut;  // worked by hand, °C
};

class SolveRelativeLoadTest : public ::testing::TestWithParam<Case> {};

TEST_P(SolveRelativeLoadTest, FindsTheCutOffOfTheGraph) {
  platform::testing::TestSystem t;
  const Case c = GetParam();
  const float tm = (c.t1 + c.T2D) / 2;
  float x = 0, tout = 0, tret = 0;
  ASSERT_TRUE(SolveRelativeLoad(x, 70, c.ti, tm, c.T1D, tout, tret, c.to, c.T2D));
  const double ref = Bisect(70, c.ti, tm, c.T1D);
  // Tolerance 0.001 in the load, that is about 0.05 K in temperatures.
  EXPECT_NEAR(x, ref, 0.0015);
  EXPECT_NEAR(tout, c.ti - (c.ti - c.to) * ref, 0.06);
  EXPECT_NEAR(tret, 70 - (c.T1D - c.T2D) * ref, 0.1);
  EXPECT_NEAR(tout, c.tcut, 0.06);
  EXPECT_NEAR(tret, c.T2cut, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Networks, SolveRelativeLoadTest,
                         ::testing::Values(Case{130, 70, 95, -23, 18, 0.845f, 44.90f},
                                           Case{150, 70, 95, -26, 18, 2.42f, 41.68f}));

TEST(SolveRelativeLoad, StartsFromTheGivenLoadOrFromOneHalf) {
  platform::testing::TestSystem t;
  float x1 = 0, x2 = 0.3f, a = 0, b = 0;
  ASSERT_TRUE(SolveRelativeLoad(x1, 70, 18, 82.5f, 130, a, b, -23, 70));
  ASSERT_TRUE(SolveRelativeLoad(x2, 70, 18, 82.5f, 130, a, b, -23, 70));
  EXPECT_NEAR(x1, 0.41842, 0.0015);
  EXPECT_NEAR(x2, 0.41842, 0.0015);
}

TEST(SolveRelativeLoad, EqualDesignTemperaturesDivideByZero) {
  platform::testing::TestSystem t;
  float x = 0, a = 0, b = 0;
  try {
    SolveRelativeLoad(x, 70, 18, 100, 100, a, b, -23, 100);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, 11);
  }
}

TEST(ChordFixedPoint, GivesUpAtItsBound) {
  platform::testing::TestSystem t;
  // g(x) - x = 1 + x^2 has no root: the chords wander until the bound.
  int evaluations = 0;
  ChordSearch s;
  s.start = 0.5f;
  s.maxEvaluations = 50;
  const ChordResult r = ChordFixedPoint(s, [&](float& x, float& g) {
    ++evaluations;
    g = static_cast<float>(x + 1 + double(x) * x);
    return true;
  });
  EXPECT_FALSE(r.converged);
  EXPECT_LE(evaluations, 50);
}

TEST(ChordFixedPoint, AFailedEvaluationEndsTheSearch) {
  platform::testing::TestSystem t;
  ChordSearch s;
  s.start = 1;
  const ChordResult r = ChordFixedPoint(s, [](float&, float&) { return false; });
  EXPECT_FALSE(r.converged);
}

TEST(ChordFixedPoint, MovedTrialsAreKept) {
  platform::testing::TestSystem t;
  // The evaluation lifts every trial below 1 to 1; the fixed point of
  // g(x) = (x + 3)/2 is 3.
  ChordSearch s;
  s.start = 0.5f;
  s.step = 1;
  const ChordResult r = ChordFixedPoint(s, [](float& x, float& g) {
    if (x < 1) x = 1;
    g = (x + 3) / 2;
    return true;
  });
  ASSERT_TRUE(r.converged);
  EXPECT_NEAR(r.x, 3, 0.002);
}

TEST(Sign, IsThreeValued) {
  EXPECT_EQ(Sign(-0.5), -1);
  EXPECT_EQ(Sign(0), 0);
  EXPECT_EQ(Sign(2), 1);
}

}  // namespace
}  // namespace heatsupply
