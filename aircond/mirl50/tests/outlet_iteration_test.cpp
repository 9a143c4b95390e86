#include "aircond/mirl50/outlet_iteration.h"

#include <gtest/gtest.h>

#include "aircond/mirl50/heater_selection.h"

namespace mirl50 {
namespace {

// One КТЦ-3 size-1 heater block (type 1) with n rows, started from the typed
// temperatures t1 -> t2 and tw1 -> tw2 at 10000 m3/h.
struct Case {
  float t1, t2, tw1, tw2, F, n;
};

OutletIterationInput InputOf(const Case& c) {
  HeaterInputs typed{10000, c.t1, c.t2, c.tw1, c.tw2, 1};
  OutletIterationInput in;
  in.Q = HeatLoad(typed);
  in.L = 10000;
  in.t1 = c.t1;
  in.tw1 = c.tw1;
  in.p = 1;
  in.m = static_cast<int>(c.n) % 2 == 1 ? 1 : 2;
  in.F = c.F;
  in.Fa = 1.03f;
  in.fw = .00123f;
  in.n = c.n;
  in.np = 1;
  return in;
}

struct StopCase {
  const char* what;
  Case c;
  OutletStop stop;
  int passes;
};

class Stops : public ::testing::TestWithParam<StopCase> {};

// Each way the passes end; a stop that is not a settlement leaves the state
// as it was given.
TEST_P(Stops, EndAndLeaveTheStateUnlessSettled) {
  const StopCase& sc = GetParam();
  OutletState start{sc.c.tw2, sc.c.t2, 1, 2, 3};
  OutletState state = start;
  OutletIterationResult r = HeaterOutletIteration(InputOf(sc.c), state);
  EXPECT_EQ(r.stop, sc.stop) << sc.what;
  EXPECT_EQ(r.passes, sc.passes) << sc.what;
  if (sc.stop != OutletStop::Settled) {
    EXPECT_EQ(state.tw2, start.tw2);
    EXPECT_EQ(state.t2, start.t2);
    EXPECT_EQ(state.Gw, start.Gw);
    EXPECT_EQ(state.vrho, start.vrho);
    EXPECT_EQ(state.w, start.w);
  } else {
    EXPECT_NE(state.tw2, start.tw2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stops,
    ::testing::Values(
        StopCase{"defaults", {-23, 25, 130, 70, 18.4f, 3}, OutletStop::Settled, 10},
        // a steady cycle tw2' 110, 76, 15, -5, 30, -13, 56, -5, 29, ...
        StopCase{"cycle", {-20, 0, 130, 110, 18.4f, 6}, OutletStop::PassLimit, kMaxOutletPasses},
        StopCase{"water colder than air", {10, 60, 61, 1, 18.4f, 3}, OutletStop::NonPhysical, 1},
        StopCase{"water leaves below the air", {-30, -27, 70, 10, 5, 4}, OutletStop::NonPhysical, 1},
        // settles in eight passes with the water leaving at about -14.5 °C
        StopCase{"water would freeze", {-40, -30, 60, 45, 18.4f, 2}, OutletStop::NonPhysical, 8},
        StopCase{"air leaves above the water", {-20, 0, 130, 125, 18.4f, 6}, OutletStop::NonPhysical, 3}));

// A settled iteration leaves a consistent state: the water flow carries the
// load between the water temperatures it ends with.
TEST(OutletIteration, SettledStateCarriesTheLoad) {
  const Case c{-23, 25, 130, 70, 18.4f, 3};
  OutletState state{c.tw2, c.t2, 0, 0, 0};
  OutletIterationInput in = InputOf(c);
  ASSERT_EQ(HeaterOutletIteration(in, state).stop, OutletStop::Settled);
  EXPECT_NEAR(double(state.Gw) * 1.163986 * (c.tw1 - state.tw2), in.Q, in.Q * 1e-5);
  EXPECT_NEAR(state.w, state.Gw / (1 * 1 * .00123 * 3600000), 1e-5);
  EXPECT_GT(state.tw2, c.t1);
  EXPECT_LT(state.t2, c.tw1);
}

struct TypedCase {
  HeaterInputs in;
  double Gw;  // of the typed temperatures
};

class Unsettled : public ::testing::TestWithParam<TypedCase> {};

// Inputs on which the iteration as written hangs, takes the square root of
// a negative number or shows absurd temperatures (water colder than the
// entering air, or frozen): the selection goes on
// with the typed temperatures and marks the result.
TEST_P(Unsettled, SelectionShowsTheTypedTemperatures) {
  const TypedCase& c = GetParam();
  HeaterSelection r = SelectHeaters(Ktc3(), c.in, Ktc3().SelectSize(1, c.in.L));
  ASSERT_EQ(r.outcome, SelectionOutcome::Result);
  EXPECT_TRUE(r.outletUnsettled);
  EXPECT_EQ(r.t2o, c.in.t2);
  EXPECT_EQ(r.tw2o, c.in.tw2);
  EXPECT_EQ(r.Qo, r.Q);
  EXPECT_NEAR(r.Gw, c.Gw, c.Gw * 1e-4);
  EXPECT_NEAR(r.tm, (c.in.t1 + c.in.t2) / 2 + 30, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, Unsettled,
                         ::testing::Values(TypedCase{{10000, 15, 18, 150, 140, 1}, 869.1606},
                                           TypedCase{{10000, -30, -27, 150, 70, 1}, 128.5192},
                                           TypedCase{{10000, -30, -27, 70, 50, 1}, 514.0767},
                                           // settled once at water leaving at -8.5 °C
                                           TypedCase{{46000, -35, -25, 80, 70, 1}, 15637.88}));

}  // namespace
}  // namespace mirl50
