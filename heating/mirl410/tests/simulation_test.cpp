#include "heating/mirl410/simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "heating/mirl410/controls.h"
#include "heating/mirl410/model.h"
#include "heating/mirl410/remarks.h"
#include "heating/mirl410/tests/fixtures.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

std::vector<int> RecordNumbers(Simulation& sim) {
  std::vector<int> numbers{1};
  while (!sim.Finished()) {
    int n = sim.Step().recordNumber;
    if (n) numbers.push_back(n);
  }
  return numbers;
}

TEST(Simulation, EveryHourFromZeroToNHasItsRecord) {
  platform::testing::TestSystem sys;
  Simulation sim(testing::Building(), testing::Steady(3, -10));
  EXPECT_EQ(RecordNumbers(sim), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(sim.steps, 90);
  EXPECT_FLOAT_EQ(sim.time, 3 * 3600);
}

TEST(Simulation, AStepThatDoesNotDivideTheHourRecordsOnlyTheHoursItHits) {
  platform::testing::TestSystem sys;
  heatingdb::CharacteristicsTable t = testing::Building();
  t(13, 4) = 1400;  // hits a whole hour every 7 hours
  Simulation sim(t, testing::Steady(14, -10));
  EXPECT_EQ(RecordNumbers(sim), (std::vector<int>{1, 8, 15}));
}

TEST(Simulation, ThePlainBuiltInBuildingRunsFromItsFirstStep) {
  // (18,5) = 0: the first heater test divides by the quarter return of 0;
  // (21,2) = 0: no hot-water heater at all.
  platform::testing::TestSystem sys;
  for (float area : {0.f, 2.f}) {
    heatingdb::CharacteristicsTable t = heatingdb::BuiltInBuilding();
    t(21, 2) = area;
    Simulation sim(t, testing::Steady(1, -23));
    for (int i = 0; i < 30; ++i) ASSERT_NO_THROW(sim.Step()) << area << " step " << i;
    EXPECT_TRUE(std::isfinite(sim.state.building.air));
  }
}

TEST(Simulation, HoursWithoutHotWaterDrawAreNotUnderHeated) {
  platform::testing::TestSystem sys;
  Simulation sim(testing::Building(), testing::Steady(1, -10, 0.2f, 0));
  for (int i = 0; i < 30; ++i) sim.Step();
  EXPECT_EQ(sim.state.supply.hotWaterTemperature, 55.f);
  EXPECT_EQ(sim.state.supply.quarterFlow, sim.state.supply.substationFlow);
}

TEST(Simulation, ThreeWayValveWideOpenKeepsRunning) {
  platform::testing::TestSystem sys;
  Simulation sim(testing::Building(), testing::Steady(1, -10));
  sim.state.building.valve = 100;
  for (int i = 0; i < 10; ++i) ASSERT_NO_THROW(sim.Step());
  EXPECT_EQ(sim.state.building.heaterFlow, 0.f);
}

// The boiler-house valves at the ends of their ranges (bypass 99.9 %,
// pumps 0.1 %, recirculation 1 %) leave about 0.02 kg/h through the burning
// boiler. It overheats and bursts above 165 °C, whether the boss watches
// (screen 1) or another screen is shown, and the day goes on to its score with
// everything finite; the lost boiler burns nothing, in the results as well.
// Once lost it can be at most one step's heating above 165 °C: its 4 kg/h give
// 41.9 kW, and over 120 s into the 2000 kg it holds that is 0.6 K. Before,
// with nobody watching, it climbed past 500 °C by the end of the day.
TEST(Simulation, BoilerHouseValvesAtTheirEndsReachTheScore) {
  platform::testing::TestSystem sys;
  for (bool watched : {true, false}) {
    Simulation sim(testing::Building(), testing::Steady(24, -23));
    RunState& s = sim.state;
    Controls c;
    for (auto [digit, key, times] : {std::tuple{"1", platform::keys::KeyPgUp, 10},
                                     {"3", platform::keys::KeyPgDn, 10}, {"2", platform::keys::KeyUp, 1}}) {
      c.selection = digit;
      for (int i = 0; i < times; ++i) BoilerHouseControls(s, c, key);
    }
    ASSERT_FLOAT_EQ(s.supply.bypassValve, 99.9f);
    ASSERT_FLOAT_EQ(s.supply.pumpValve, 0.1f);
    ASSERT_FLOAT_EQ(s.supply.recirculationValve, 1);
    float hottest = 0;
    while (!sim.Finished()) {
      if (watched) RemarkFor(1, s);
      heatingdb::ResultsRecord r;
      ASSERT_NO_THROW(r = sim.Step().record) << sim.steps;
      const Boiler& b = s.supply.boilers[0];
      hottest = std::max(hottest, b.outlet);
      if (b.maxFuel == 0) {
        EXPECT_EQ(r[heatingdb::kTotalFuel], 0.f);
        EXPECT_EQ(r[heatingdb::kTotalFuelAgain], 0.f);
      }
    }
    EXPECT_GT(hottest, 165) << watched;
    EXPECT_LT(hottest, 165 + 0.61) << watched;
    EXPECT_EQ(s.supply.boilers[0].maxFuel, 0.f) << watched;
    EXPECT_EQ(s.supply.boilers[0].output, 0.f) << watched;
    EXPECT_TRUE(std::isfinite(sim.score)) << watched;
    EXPECT_EQ(sim.steps, 720) << watched;
  }
}

TEST(Simulation, LongStepsStayBounded) {
  platform::testing::TestSystem sys;
  for (float dt : {600.f, 1800.f, 3600.f}) {
    heatingdb::CharacteristicsTable t = testing::Building();
    t(13, 4) = dt;
    t(7, 2) = 20;
    Simulation sim(t, testing::Steady(6, -23));
    while (!sim.Finished()) sim.Step();
    const BuildingState& b = sim.state.building;
    EXPECT_GT(b.air, -30) << dt;
    EXPECT_LT(b.air, 40) << dt;
    for (const auto& nodes : b.nodes)
      for (float v : nodes) EXPECT_TRUE(v > -30 && v < 40) << dt;
  }
}

TEST(Simulation, ReferenceOutdoorTemperatureFollowsWithALag) {
  platform::testing::TestSystem sys;
  heatingdb::DisturbanceTable d = testing::Steady(2, -20);
  d(1, 1) = 10;
  d(2, 1) = 10;
  Simulation sim(testing::Building(), d);
  float ref = sim.state.now.outdoor;
  EXPECT_EQ(sim.state.referenceOutdoor, ref);
  for (int i = 0; i < 5; ++i) {
    float to = sim.state.now.outdoor;
    sim.Step();
    ref = static_cast<float>((5.0 * ref + to) / 6);
    EXPECT_FLOAT_EQ(sim.state.referenceOutdoor, ref);
  }
}

TEST(Simulation, RefusesWhatItCannotRun) {
  platform::testing::TestSystem sys;
  struct Case {
    const char* what;
    int row, column;
    float value;
    float period;
  };
  const Case cases[] = {{"fractional period", 13, 4, 120, 1.5f}, {"step 0", 13, 4, 0, 2},
                        {"step over an hour", 13, 4, 4000, 2},   {"one node", 7, 2, 1, 2},
                        {"half a node", 7, 2, 4.5f, 2},          {"no boiler", 18, 1, 0, 2},
                        {"ten boilers", 18, 1, 10, 2},           {"half a boiler", 18, 1, 1.5f, 2},
                        {"window U at the inner coefficient", 8, 4, 8, 2}, {"window U above it", 8, 5, 9, 2},
                        {"window U 0", 8, 5, 0, 2}};
  for (const Case& c : cases) {
    heatingdb::CharacteristicsTable t = testing::Building();
    t(c.row, c.column) = c.value;
    try {
      Simulation sim(t, testing::Steady(c.period, -10));
      ADD_FAILURE() << c.what << " accepted";
    } catch (const platform::RunTimeError& e) {
      EXPECT_EQ(e.code, platform::kErrBadData) << c.what;
    }
  }
}

}  // namespace
}  // namespace mirl410
