#include "aircond/mirl50/heater_selection.h"

#include <gtest/gtest.h>

#include "platform/testing.h"

namespace mirl50 {
namespace {

HeaterSelection Select(const Series& series, const HeaterInputs& in) {
  return SelectHeaters(series, in, series.SelectSize(in.type, in.L));
}

// The defaults of the КТЦ-2а screen, worked by hand from the formulas.
TEST(Selection, Ktc2aDefaults) {
  HeaterSelection r = Select(Ktc2a(), HeaterInputs{});
  ASSERT_EQ(r.outcome, SelectionOutcome::Result);
  EXPECT_NEAR(r.Q, 158068, 2);
  EXPECT_EQ(r.s, 1);
  EXPECT_EQ(r.np, 1);
  EXPECT_NEAR(r.vrho, 3.195, 0.001);
  EXPECT_NEAR(r.Gw, 2263.3, 0.1);
  EXPECT_NEAR(r.w, 0.511, 0.001);
  EXPECT_EQ(r.n, 3);
  EXPECT_EQ(r.k, 1);
  EXPECT_EQ(r.p, 1);
  EXPECT_NEAR(r.K, 40.86, 0.01);
  EXPECT_NEAR(r.tm, 31, 1e-4);
  EXPECT_NEAR(r.phi, 0.9388, 1e-4);
  EXPECT_NEAR(r.dPa, 128.4, 0.1);
  EXPECT_EQ(r.A, 12);
  EXPECT_NEAR(r.dPw, 9.40, 0.01);
  EXPECT_EQ(r.t2o, 25);
  EXPECT_EQ(r.tw2o, 70);
}

// The same inputs on КТЦ-3: the three heaters, larger than those of
// КТЦ-2а, warm the load's air flow beyond the typed outlet with the load's
// water flow. The outlet state worked apart from this code by the
// effectiveness of a counterflow exchanger, NTU 0.838 and Cr 0.833.
TEST(Selection, Ktc3DefaultsShowTheReachedOutlets) {
  HeaterSelection r = Select(Ktc3(), HeaterInputs{});
  ASSERT_EQ(r.outcome, SelectionOutcome::Result);
  EXPECT_EQ(r.s, 1);
  EXPECT_EQ(r.n, 3);
  EXPECT_EQ(r.np, 1);
  EXPECT_NEAR(r.t2o, 37.359, 0.01);
  EXPECT_NEAR(r.tw2o, 57.556, 0.01);
  EXPECT_NEAR(r.Qo, 190852, 5);
  EXPECT_NEAR(r.Q, 158068, 2);
  EXPECT_NEAR(r.Gw, 2263.3, 0.1);
  EXPECT_NEAR(r.w, 0.511, 0.001);
  EXPECT_NEAR(r.vrho, 3.067, 0.001);
  EXPECT_NEAR(r.dPa, 122.70, 0.01);
  EXPECT_NEAR(r.dPw, 9.40, 0.01);
}

struct RowCase {
  const char* series;
  HeaterInputs in;
  SelectionOutcome outcome;
  int s;
  float n, k, p, np;
  // Worked apart from this code, in double precision: the water flow of the
  // load, and the air resistance at the outlet state (for КТЦ-3 the one of
  // counterflow heaters, by their effectiveness).
  double Gw, dPa;
};

class Rows : public ::testing::TestWithParam<RowCase> {};

TEST_P(Rows, RowsPathsAndKind) {
  const RowCase& c = GetParam();
  const Series& series = std::string(c.series) == "2a" ? Ktc2a() : Ktc3();
  HeaterSelection r = Select(series, c.in);
  ASSERT_EQ(r.outcome, c.outcome);
  EXPECT_EQ(r.s, c.s);
  if (c.outcome != SelectionOutcome::Result) return;
  EXPECT_EQ(r.n, c.n);
  EXPECT_EQ(r.k, c.k);
  EXPECT_EQ(r.m, c.k);
  EXPECT_EQ(r.p, c.p);
  EXPECT_EQ(r.np, c.np);
  EXPECT_NEAR(r.Gw, c.Gw, c.Gw * 1e-4);
  EXPECT_NEAR(r.dPa, c.dPa, c.dPa * 1e-4);
  // Never more water paths than heaters.
  EXPECT_LE(r.p, r.n * r.np / r.m);
}

using O = SelectionOutcome;
INSTANTIATE_TEST_SUITE_P(
    Cases, Rows,
    ::testing::Values(
        RowCase{"2a", {10000, -23, 25, 130, 70, 1}, O::Result, 1, 3, 1, 1, 1, 2263.317, 128.3844},
        RowCase{"2a", {10000, -23, 25, 130, 70, 2}, O::Result, 1, 3, 1, 1, 1, 2263.317, 183.6450},
        RowCase{"2a", {10000, -40, 40, 150, 70, 1}, O::Result, 1, 6, 2, 1, 1, 2693.565, 523.4654},
        RowCase{"2a", {10000, -40, 60, 75, 70, 1}, O::Result, 1, 8, 2, 3, 1, 50635.78, 637.4865},
        RowCase{"2a", {10000, -40, 60, 68, 63, 1}, O::TooManyRows, 1, 0, 0, 0, 0, 0, 0},
        // three paths would be needed, but two rows of one heater carry one
        RowCase{"2a", {10000, -23, 25, 150, 145, 1}, O::Result, 1, 2, 2, 1, 1, 27159.81, 192.5878},
        RowCase{"2a", {45000, -30, 30, 150, 120, 1}, O::Result, 4, 3, 1, 2, 1, 25042.15, 148.9026},
        RowCase{"2a", {130000, -23, 25, 130, 70, 1}, O::Result, 7, 1, 1, 3, 4, 29423.13, 41.5220},
        RowCase{"2a", {200000, -23, 25, 130, 70, 1}, O::NoSize, 0, 0, 0, 0, 0, 0, 0},
        RowCase{"3", {165000, -23, 25, 130, 70, 1}, O::Result, 8, 1, 1, 3, 4, 37344.74, 40.0530},
        RowCase{"3", {250000, -23, 25, 130, 70, 2}, O::Result, 10, 1, 1, 5, 6, 56582.94, 55.6312},
        RowCase{"3", {10000, -40, 60, 68, 63, 1}, O::Result, 1, 8, 2, 3, 1, 50635.78, 661.2061},
        RowCase{"3", {255001, -23, 25, 130, 70, 1}, O::NoSize, 0, 0, 0, 0, 0, 0, 0}));

// Inputs each field accepts on its own but that no heater can serve are
// refused before anything is computed.
TEST(Selection, ContradictoryTemperaturesAreRefused) {
  const HeaterInputs bad[] = {
      {10000, 30, 25, 130, 70, 1},   // air inlet raised above the kept outlet
      {10000, -23, 25, 60, 70, 1},   // water inlet lowered below the kept outlet
      {10000, -23, 25, 70, 70, 1},   // no water cooling at all
      {10000, 10, 60, 61, 1, 1},     // water on average colder than the air
  };
  for (const HeaterInputs& in : bad) {
    EXPECT_FALSE(InputsConsistent(in));
    for (const Series* series : {&Ktc2a(), &Ktc3()})
      EXPECT_EQ(SelectHeaters(*series, in, 1).outcome, SelectionOutcome::BadInputs);
  }
  EXPECT_TRUE(InputsConsistent(HeaterInputs{}));
}

// The largest КТЦ-2а size is computed with 4 heaters side by side however it
// was reached; it never divides by zero.
TEST(Selection, LargestKtc2aSizeTakesFourSideBySide) {
  HeaterInputs in;
  in.L = 120000;
  HeaterSelection r6 = SelectHeaters(Ktc2a(), in, 6);
  HeaterSelection r7 = SelectHeaters(Ktc2a(), in, 7);
  EXPECT_EQ(r6.np, 2);
  ASSERT_EQ(r7.outcome, SelectionOutcome::Result);
  EXPECT_EQ(r7.np, 4);
  EXPECT_EQ(r7.n, 1);
}

// A two-row heater shows the water velocity per row, and the warning below
// 0.2 m/s is judged on the value shown.
TEST(Selection, TwoRowHeatersShowHalfTheWaterVelocity) {
  HeaterSelection r = Select(Ktc2a(), HeaterInputs{10000, -40, 40, 150, 70, 1});
  ASSERT_EQ(r.outcome, SelectionOutcome::Result);
  ASSERT_EQ(r.k, 2);
  EXPECT_FLOAT_EQ(r.ShownWaterVelocity(), r.w / 2);
  HeaterSelection one = Select(Ktc2a(), HeaterInputs{});
  EXPECT_EQ(one.ShownWaterVelocity(), one.w);
}

}  // namespace
}  // namespace mirl50
