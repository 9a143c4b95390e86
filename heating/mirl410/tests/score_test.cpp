/*
 * Checks the two halves of the scoring: StepScore rates the state after one step, and ShownScore
 * turns the sum over a run into the figure the user sees. A step without faults earns 1, and each
 * limit passed takes its own penalty off.
 */
#include "heating/mirl410/score.h"

#include <gtest/gtest.h>

#include "heating/mirl410/model.h"
#include "heating/mirl410/tests/fixtures.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

TEST(Score, ShownScore) {
  EXPECT_FLOAT_EQ(ShownScore(720), 2.5f);
  EXPECT_FLOAT_EQ(ShownScore(1440), 5.f);
  // The sum is divided by 288 and rounded down to a tenth: 689 / 288 = 2.39 shows as 2.3, and -1
  // as -0.1 rather than 0.
  EXPECT_FLOAT_EQ(ShownScore(689), 2.3f);
  EXPECT_FLOAT_EQ(ShownScore(-1), -0.1f);
  EXPECT_FLOAT_EQ(ShownScore(0), 0.f);
}

TEST(Score, PenaltiesOfOneStep) {
  platform::testing::TestSystem sys;
  RunState s = InitialState(testing::Building());
  auto good = [&] {
    Boiler& b = s.supply.boilers[0];
    b.outlet = 95, b.inlet = 70, b.pressureLoss = 4;
    s.supply.hotWaterTemperature = 55;
    s.building.comfort.pmv = 0;
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    float score;
  };
  // Penalties add up as limits are passed: 155 °C costs 2, 166 °C costs 20 + 5 + 2. Heat costs one
  // point more than equal cold at a pmv of 4.5.
  const Case cases[] = {
      {"none", [] {}, 1},
      {"outlet 166", [&] { s.supply.boilers[0].outlet = 166; }, 1 - 20 - 5 - 2},
      {"outlet 155", [&] { s.supply.boilers[0].outlet = 155; }, 1 - 2},
      {"loss 15.5", [&] { s.supply.boilers[0].pressureLoss = 15.5f; }, 1 - 5 - 0.3f},
      {"inlet 50", [&] { s.supply.boilers[0].inlet = 50; }, 1 - 0.3f},
      {"hot water 35", [&] { s.supply.hotWaterTemperature = 35; }, 1 - 1 - 1},
      {"hot water 66", [&] { s.supply.hotWaterTemperature = 66; }, 1 - 1 - 2},
      {"pmv -4.5", [&] { s.building.comfort.pmv = -4.5f; }, 1 - 5 - 2 - 1},
      {"pmv -2.5", [&] { s.building.comfort.pmv = -2.5f; }, 1 - 1},
      {"pmv 4.5", [&] { s.building.comfort.pmv = 4.5f; }, 1 - 5 - 2 - 1 - 1},
      {"pmv 1.5", [&] { s.building.comfort.pmv = 1.5f; }, 1 - 1},
  };
  for (const Case& c : cases) {
    // The cases share one state, so the previous fault must be cleared first.
    good();
    c.set();
    EXPECT_NEAR(StepScore(s), c.score, 1e-5) << c.what;
  }
}

}  // namespace
}  // namespace mirl410
