// The steady building model, the actual flow and the cut-off saving.
#include <gtest/gtest.h>

#include "heatsupply/mirl34/actual_flow.h"
#include "heatsupply/mirl34/building_steady.h"
#include "heatsupply/mirl34/cutoff_saving.h"
#include "platform/testing.h"

namespace mirl34 {
namespace {

TEST(BuildingSteady, DesignConditionsGiveTheLogMeanIndoorTemperature) {
  // At the design point the model uses the log-mean difference of the
  // radiators where the graph uses the arithmetic one: a little below 18.
  platform::testing::TestSystem t;
  float ti = 18, T2 = 0;
  ASSERT_TRUE(BuildingSteady(ti, 18, -23, -23, 1, 1, 130, 130, 70, 95, T2));
  EXPECT_NEAR(ti, 17.77, 0.01);
  // Energy balance: the network gives up (T1 - T2) in proportion to the load.
  const double Q = (ti + 23) / 41.0;
  EXPECT_NEAR(T2, 130 - 60 * Q, 0.01);
}

TEST(BuildingSteady, SupplyHeldAt70AtPlusEight) {
  platform::testing::TestSystem t;
  float ti = 18, T2 = 0;
  ASSERT_TRUE(BuildingSteady(ti, 18, 8, -23, 1, 1, 70, 130, 70, 95, T2));
  EXPECT_NEAR(ti, 23.14, 0.01);
}

TEST(BuildingSteady, RepeatsForTheSameGeneratorState) {
  // A start at the outdoor temperature needs random moves.
  float first = 0, second = 0, T2 = 0;
  {
    platform::testing::TestSystem t;
    first = -10;
    ASSERT_TRUE(BuildingSteady(first, 18, -10, -23, 1, 1.2f, 100, 130, 70, 95, T2));
  }
  {
    platform::testing::TestSystem t;
    second = -10;
    ASSERT_TRUE(BuildingSteady(second, 18, -10, -23, 1, 1.2f, 100, 130, 70, 95, T2));
  }
  EXPECT_EQ(first, second);
  EXPECT_GT(first, -10);
  EXPECT_LT(first, T2);
}

TEST(BuildingSteady, ASupplyNotAboveTheOutdoorTemperatureHasNoSteadyState) {
  platform::testing::TestSystem t;
  float ti = 0, T2 = 0;
  EXPECT_FALSE(BuildingSteady(ti, 18, 5, -23, 1, 1, 5, 130, 70, 95, T2));
  ti = 0;
  EXPECT_FALSE(BuildingSteady(ti, 18, 5, -23, 1, 1, 4, 130, 70, 95, T2));
}

FlowInput Building() {
  FlowInput in;
  in.T1D = 130;
  in.t1D = 95;
  in.T2D = 70;
  in.toD = -23;
  in.tn = -10;
  in.tiD = 18;
  in.Qo = 500;
  return in;
}

TEST(ActualFlow, DesignFlowInTonnesPerHour) {
  FlowInput in = Building();
  EXPECT_NEAR(DesignFlow(in), 500 / (60 * 4.187) * 3.6, 1e-4);
}

TEST(ActualFlow, RoundTripThroughTheModelsOwnReturn) {
  // The return the model gives at a chosen flow, fed back as the measured
  // one, gives that flow back.
  for (float share : {1.0f, 0.8f, 1.3f}) {
    platform::testing::TestSystem t;
    FlowInput in = Building();
    in.T1m = 98;
    const float GD = DesignFlow(in);
    float ti = 0, T2 = 0;
    ASSERT_TRUE(BuildingSteady(ti, in.tiD, in.tn, in.toD, GD, GD * share, in.T1m, in.T1D, in.T2D, in.t1D, T2));
    in.T2m = T2;
    const FlowResult r = ActualFlow(in);
    ASSERT_TRUE(r.solved) << share;
    EXPECT_NEAR(r.G / (GD * share), 1, 0.002) << share;
    EXPECT_NEAR(r.ti, ti, 0.05) << share;
  }
}

TEST(ActualFlow, MeasuredTemperatureChecks) {
  FlowInput in = Building();
  in.T1m = 90;
  in.T2m = 50;
  EXPECT_TRUE(FlowMeasuredValid(in));
  in.T2m = 90;
  EXPECT_FALSE(FlowMeasuredValid(in));  // equal
  in.T2m = 0;
  EXPECT_FALSE(FlowMeasuredValid(in));
  in.T2m = 5;
  in.T1m = -10;
  EXPECT_FALSE(FlowMeasuredValid(in));  // not above the outdoor temperature
}

TEST(ActualFlow, DesignAndClimateChecks) {
  FlowInput in = Building();
  EXPECT_TRUE(FlowDesignValid(in));
  EXPECT_TRUE(FlowClimateValid(in));
  in.t1D = 131;
  EXPECT_FALSE(FlowDesignValid(in));
  in = Building();
  in.T2D = 96;
  EXPECT_FALSE(FlowDesignValid(in));
  in = Building();
  in.tn = 19;
  EXPECT_FALSE(FlowClimateValid(in));  // warmer outside than inside
  in = Building();
  in.tiD = in.toD;
  EXPECT_FALSE(FlowClimateValid(in));
}

TEST(ActualFlow, AReturnAboveTheSupplyHasNoSolution) {
  // The flow the search needs falls to zero and below.
  platform::testing::TestSystem t;
  FlowInput in = Building();
  in.T1m = 60;
  in.T2m = 65;
  const FlowResult r = ActualFlow(in);
  EXPECT_FALSE(r.solved);
}

SavingInput Climate() { return {-23, -1.1f, 18, 130, 70, 95}; }

TEST(CutoffSaving, WorkedValues) {
  platform::testing::TestSystem t;
  const SavingResult r = CutoffSaving(Climate());
  ASSERT_TRUE(r.solved);
  EXPECT_NEAR(r.D, 4581.6, 0.01);
  EXPECT_NEAR(r.tcut, 0.845, 0.06);
  EXPECT_NEAR(r.H, (8 - r.tcut) * 224, 0.01);
  EXPECT_NEAR(r.H, 1602.7, 14);
  EXPECT_NEAR(r.ti8, 23.14, 0.01);
  EXPECT_NEAR(r.E, 4.7, 0.06);
}

TEST(CutoffSaving, SeasonMeasureAndCutOffDuration) {
  // toD -23 gives D = 4581.6; a cut-off at -3 would give H = 2464.
  EXPECT_NEAR(1987.2f - 112.8f * -23, 4581.6, 0.01);
  EXPECT_NEAR((8 - -3) * 224, 2464, 0);
}

TEST(CutoffSaving, InputChecks) {
  SavingInput in = Climate();
  EXPECT_TRUE(SavingClimateValid(in));
  EXPECT_TRUE(SavingNetworkValid(in));
  in.tav = -23;
  EXPECT_FALSE(SavingClimateValid(in));
  in = Climate();
  in.T2D = 130;
  EXPECT_FALSE(SavingNetworkValid(in));
  in = Climate();
  in.t1D = 70;
  EXPECT_FALSE(SavingNetworkValid(in));
  in = Climate();
  in.tiD = -2;
  EXPECT_FALSE(SavingNetworkValid(in));
}

}  // namespace
}  // namespace mirl34
