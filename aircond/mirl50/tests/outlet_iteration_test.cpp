#include "aircond/mirl50/outlet_iteration.h"

#include <gtest/gtest.h>

#include "aircond/mirl50/heat_transfer.h"
#include "aircond/mirl50/heater_selection.h"

namespace mirl50 {
namespace {

struct OutletCase {
  const char* what;
  HeaterInputs in;
  int s;
  float n, np;
  // Worked apart from this code: the counterflow effectiveness
  // ε = (1 − e^(−NTU(1−Cr))) / (1 − Cr·e^(−NTU(1−Cr))) with NTU = kF/Cmin,
  // Cmin and Cr from the air flow at its outlet density and the water flow of
  // the load, the air density found by repeating until t2' settles.
  double t2, tw2, Q;
};

class Outlets : public ::testing::TestWithParam<OutletCase> {};

// The КТЦ-3 result shows the outlet state of the heaters chosen, with the
// heat that the air, the water and the heaters agree on.
TEST_P(Outlets, ReachedStateOfTheChosenHeaters) {
  const OutletCase& c = GetParam();
  HeaterSelection r = SelectHeaters(Ktc3(), c.in, Ktc3().SelectSize(c.in.type, c.in.L));
  ASSERT_EQ(r.outcome, SelectionOutcome::Result) << c.what;
  EXPECT_EQ(r.s, c.s) << c.what;
  EXPECT_EQ(r.n, c.n) << c.what;
  EXPECT_EQ(r.np, c.np) << c.what;
  EXPECT_NEAR(r.t2o, c.t2, 0.01) << c.what;
  EXPECT_NEAR(r.tw2o, c.tw2, 0.01) << c.what;
  EXPECT_NEAR(r.Qo, c.Q, c.Q * 2e-5) << c.what;
  // The water flow is the one the load needs between the typed temperatures.
  EXPECT_NEAR(double(r.Gw) * kWaterHeat * (c.in.tw1 - c.in.tw2), r.Q, r.Q * 1e-5) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Outlets,
    ::testing::Values(
        OutletCase{"defaults", {10000, -23, 25, 130, 70, 1}, 1, 3, 1, 37.3591, 57.5556, 190852.4},
        // a small warming with water of a small drop: one heater far larger
        // than the load, which the old passes took to 73.7 and 6.3 °C
        OutletCase{"46000", {46000, -30, -16, 110, 96, 1}, 5, 1, 2, 24.783, 62.720, 830468.9},
        // the passes of the old iteration never settled here
        OutletCase{"165001", {165001, -23, 25, 130, 70, 1}, 9, 1, 6, 75.7688, 24.5108, 4585515},
        // a water flow so small that the arithmetic mean difference would
        // take the water below the entering air
        OutletCase{"small water flow", {10000, 15, 18, 130, 85, 2}, 1, 1, 1, 21.8014, 29.294, 22640.8}));

// However large the heaters, neither stream passes the other's inlet
// temperature: the smaller stream comes close to it, and the heat to the
// whole inlet difference carried by that stream.
TEST(OutletIteration, HugeHeatersApproachTheSmallerStreamsLimit) {
  OutletIterationInput in;
  in.L = 10000;
  in.t1 = -23;
  in.tw1 = 130;
  in.w = 0.5f;
  in.m = 2;
  in.F = 451.2f;
  in.Fa = 1.03f;
  in.n = 8;
  in.np = 6;
  // The water carries 50 kg/h, far less than the air: it leaves at the
  // temperature of the entering air.
  in.Gw = 50;
  OutletState s = HeaterOutletIteration(in);
  const double waterLimit = 50 * 1.163986 * 153;
  EXPECT_GE(s.tw2, in.t1);
  EXPECT_NEAR(s.tw2, in.t1, 0.05);
  EXPECT_NEAR(s.Q, waterLimit, waterLimit * 1e-3);
  EXPECT_LT(s.t2, in.tw1);
  // Now the air is the smaller stream: it leaves at the water's inlet.
  in.Gw = 1e6;
  in.L = 100;
  s = HeaterOutletIteration(in);
  EXPECT_LE(s.t2, in.tw1);
  EXPECT_NEAR(s.t2, in.tw1, 0.05);
  EXPECT_GT(s.tw2, in.t1);
}

}  // namespace
}  // namespace mirl50
