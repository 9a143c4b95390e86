// The graph point and the two temperature graphs.
#include <gtest/gtest.h>

#include "heatsupply/mirl34/graph_point.h"
#include "heatsupply/mirl34/temperature_graphs.h"
#include "platform/testing.h"

namespace mirl34 {
namespace {

// The fields are T1D, t1, t2, to and ti in that order. The mean radiator temperature is (95 + 70)
// / 2 = 82.5, the value passed to GraphPoint by hand below.
GraphInput Network130() { return {130, 95, 70, -23, 18}; }

struct PointCase {
  float tn, T1, T2;
};

// At 0 °C the load is 18 / 41 = 0.439. The supply is 18 + 64.5 * 0.439^0.8 + 47.5 * 0.439 = 72.24,
// and the return lies 60 * 0.439 = 26.34 below it, at 45.90.
TEST(GraphPoint, WorkedValuesOf130To70) {
  platform::testing::TestSystem t;
  for (const PointCase c : {PointCase{0, 72.24f, 45.90f}, PointCase{-10, 97.98f, 57.00f}}) {
    float T1 = 0, T2 = 0;
    GraphPoint(18, c.tn, -23, 82.5f, 130, 70, T1, T2);
    EXPECT_NEAR(T1, c.T1, 0.01) << c.tn;
    EXPECT_NEAR(T2, c.T2, 0.01) << c.tn;
  }
}

// At the design outdoor temperature the load is 1 and the design values must come back. At the
// indoor temperature it is 0, and supply and return both fall to ti. The third network has T1D
// equal to t1, which is allowed as long as T1D stays above the mean.
TEST(GraphPoint, EndsAtTheDesignPointAndAtTheIndoorTemperature) {
  platform::testing::TestSystem t;
  for (const GraphInput in : {GraphInput{130, 95, 70, -23, 18}, GraphInput{150, 105, 70, -30, 20},
                              GraphInput{95, 95, 70, -10, 16}}) {
    const float tm = (in.t1 + in.t2) / 2;
    float T1 = 0, T2 = 0;
    GraphPoint(in.ti, in.to, in.to, tm, in.T1D, in.t2, T1, T2);
    EXPECT_FLOAT_EQ(T1, in.T1D);
    EXPECT_NEAR(T2, in.t2, 1e-4);
    GraphPoint(in.ti, in.ti, in.to, tm, in.T1D, in.t2, T1, T2);
    EXPECT_FLOAT_EQ(T1, in.ti);
    EXPECT_FLOAT_EQ(T2, in.ti);
  }
}

// Rows start at the design outdoor temperature and stop at the last step not above 8. Steps of 3
// from -23 end at 7 after 11 rows; steps of 1 reach 8 itself after 32.
TEST(HeatingGraph, RowsEveryThreeOrEveryDegreeUpToEight) {
  platform::testing::TestSystem t;
  const auto screen = HeatingGraphRows(Network130(), 3);
  ASSERT_EQ(screen.size(), 11u);
  EXPECT_EQ(screen.front().tn, -23);
  EXPECT_EQ(screen.back().tn, 7);
  const auto print = HeatingGraphRows(Network130(), 1);
  ASSERT_EQ(print.size(), 32u);
  EXPECT_EQ(print.back().tn, 8);
  // The supply falls as it gets warmer.
  for (size_t i = 1; i < print.size(); ++i) EXPECT_LT(print[i].T1, print[i - 1].T1);
}

// A start above 8 leaves no row to make, so the result can be empty and a caller must not take its
// first or last row unchecked.
TEST(HeatingGraph, NoRowsForAWarmDesignOutdoorTemperature) {
  platform::testing::TestSystem t;
  GraphInput in = Network130();
  for (float to : {9.0f, 10.0f}) {
    in.to = to;
    EXPECT_TRUE(HeatingGraphRows(in, 3).empty()) << to;
  }
}

// With ti = 5 the last row is the one of zero load. One degree further the load would be below
// zero, and its power 0.8 has no real value.
TEST(HeatingGraph, RowsStopAtALowIndoorTemperature) {
  // The load would be negative above the indoor temperature.
  platform::testing::TestSystem t;
  GraphInput in = Network130();
  in.ti = 5;
  const auto rows = HeatingGraphRows(in, 1);
  EXPECT_EQ(rows.back().tn, 5);
}

// Each bad case changes one field in a fresh copy of a valid input, so no other field can cause
// the refusal. The value 19 for T1D is also below t1, so that case does not show which rule
// refuses it.
TEST(HeatingGraph, InputChecks) {
  GraphInput in = Network130();
  EXPECT_TRUE(NetworkTemperaturesValid(in));
  EXPECT_TRUE(HeatingClimateValid(in));
  struct Bad {
    float GraphInput::*field;
    float value;
  };
  for (const Bad b : {Bad{&GraphInput::T1D, 301}, Bad{&GraphInput::T1D, 19}, Bad{&GraphInput::t2, 96},
                      Bad{&GraphInput::t1, 131}, Bad{&GraphInput::t2, 0}}) {
    GraphInput bad = in;
    bad.*b.field = b.value;
    EXPECT_FALSE(NetworkTemperaturesValid(bad)) << b.value;
  }
  for (const Bad b : {Bad{&GraphInput::to, 11}, Bad{&GraphInput::to, -51}, Bad{&GraphInput::ti, 31},
                      Bad{&GraphInput::ti, -23}}) {
    GraphInput bad = in;
    bad.*b.field = b.value;
    EXPECT_FALSE(HeatingClimateValid(bad)) << b.value;
  }
}

// The outdoor temperature found is put back into GraphPoint, which must return the supply of 70
// and the same return temperature. This ties the solver to the graph the rows are made from.
TEST(HeatingGraph, CutOffWhereTheSupplyIs70) {
  platform::testing::TestSystem t;
  const Cutoff c = HeatingCutoff(Network130());
  ASSERT_TRUE(c.solved);
  EXPECT_NEAR(c.tcut, 0.845, 0.06);
  float T1 = 0, T2 = 0;
  GraphPoint(18, c.tcut, -23, 82.5f, 130, 70, T1, T2);
  EXPECT_NEAR(T1, 70, 0.1);
  EXPECT_NEAR(T2, c.T2cut, 0.1);
}

RaisedInput Loads(float Qo, float Qh) { return {60, 5, Qo, Qh}; }

// With T2cut = 44.90, tfirst is 39.90 and delta2 is 18 * 34.90 / 55 = 11.42, which gives T1cr =
// 76.58 and T2cr = 33.48.
TEST(RaisedGraph, CutOffValues) {
  platform::testing::TestSystem t;
  const Raised s = RaisedCutoff(Network130(), Loads(1000, 250));
  ASSERT_TRUE(s.possible);
  // delta = 60 * 1.2 * 0.25 = 18; t' = T2cut - 5; delta2 = delta (t' - 5)/55.
  EXPECT_NEAR(s.delta, 18, 1e-4);
  EXPECT_NEAR(s.tfirst, s.cutoff.T2cut - 5, 1e-4);
  EXPECT_NEAR(s.delta2, 18 * (s.cutoff.T2cut - 10) / 55, 1e-3);
  EXPECT_NEAR(s.T1cr, 70 + 18 - s.delta2, 1e-3);
  EXPECT_NEAR(s.T2cr, s.cutoff.T2cut - s.delta2, 1e-3);
  // The heat of the raise: the return lowered by delta2 plus the supply raised
  // by delta - delta2 make up the whole raise.
  EXPECT_NEAR((s.T1cr - 70) + (s.cutoff.T2cut - s.T2cr), s.delta, 1e-3);
}

// Both row sets use the same step and range, so equal indexes mean equal outdoor temperatures.
// Rows from 1 °C up must equal the cut-off values exactly. At -23 the return's share would be
// 11.42 * 65 / 39.90 = 18.6, more than delta, so it is held at 18 and the supply stays at 130.
TEST(RaisedGraph, RowsAboveTheCutOffHoldTheCutOffValues) {
  platform::testing::TestSystem t;
  const GraphInput in = Network130();
  const RaisedInput r = Loads(1000, 250);
  const Raised s = RaisedCutoff(in, r);
  const auto rows = RaisedGraphRows(in, r, s, 1);
  const auto plain = HeatingGraphRows(in, 1);
  ASSERT_EQ(rows.size(), plain.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].tn > s.cutoff.tcut) {
      EXPECT_EQ(rows[i].T1, s.T1cr);
      EXPECT_EQ(rows[i].T2, s.T2cr);
    } else {
      // Raised supply, lowered return; the raise never exceeds delta.
      EXPECT_GE(rows[i].T1, plain[i].T1);
      EXPECT_LE(rows[i].T2, plain[i].T2);
      EXPECT_LE(rows[i].T1 - plain[i].T1 + plain[i].T2 - rows[i].T2, s.delta + 1e-3);
    }
  }
  // At the design point d2 is capped at delta: all the raise on the return.
  EXPECT_NEAR(rows.front().T1, 130 + (s.delta - std::min(s.delta, s.delta2 * 65 / (s.cutoff.T2cut - 5))),
              1e-3);
}

// Here delta is 60 * 1.2 * 3 = 216 and delta2 is 216 * 34.90 / 55 = 137, which would put the
// return near -92 °C.
TEST(RaisedGraph, ImpossibleWhenTheReturnFallsToTheColdWater) {
  platform::testing::TestSystem t;
  // A hot-water load three times the heating one lowers the return too far.
  const Raised s = RaisedCutoff(Network130(), Loads(1000, 3000));
  EXPECT_FALSE(s.possible);
}

// The limits of 70 °C and of three times the heating load are themselves allowed. A zero heating
// load and equal hot and cold water are refused, as either would put a zero in a divisor. An
// indoor temperature of 0 is refused even though it is above the outdoor one.
TEST(RaisedGraph, InputChecks) {
  EXPECT_TRUE(RaisedLoadsValid(Loads(1000, 3000)));
  EXPECT_FALSE(RaisedLoadsValid(Loads(1000, 3001)));
  EXPECT_FALSE(RaisedLoadsValid(Loads(0, 0)));
  EXPECT_TRUE(RaisedWaterValid({70, 5, 1, 1}));
  EXPECT_FALSE(RaisedWaterValid({71, 5, 1, 1}));
  EXPECT_FALSE(RaisedWaterValid({50, 50, 1, 1}));
  EXPECT_FALSE(RaisedWaterValid({50, 0, 1, 1}));
  GraphInput in = Network130();
  EXPECT_TRUE(RaisedClimateValid(in));
  in.ti = -23;
  EXPECT_FALSE(RaisedClimateValid(in));
  in.ti = 0;
  in.to = -30;
  EXPECT_FALSE(RaisedClimateValid(in));
}

}  // namespace
}  // namespace mirl34
