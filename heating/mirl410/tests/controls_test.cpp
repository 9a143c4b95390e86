/*
 * Drives the operator controls key by key and checks the valves and fuel they leave in the run
 * state. The selection in Controls decides what a key acts on, and the table can put a setting
 * under automatic or fixed regulation, where keys no longer move it. Settings carry over from one
 * call to the next, so the order of the key presses within a test matters.
 */
#include "heating/mirl410/controls.h"

#include <gtest/gtest.h>

#include "heating/mirl410/model.h"
#include "heating/mirl410/supply_model.h"
#include "heating/mirl410/tests/fixtures.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

namespace k = platform::keys;

// The textbook heating curve for 95/70 with t_i = 18 and −23 °C design.
TEST(Controls, HeatingCurve) {
  heatingdb::CharacteristicsTable t = testing::Building();
  EXPECT_NEAR(HeatingCurve(t, -23), 95.0025, 1e-3);
  EXPECT_NEAR(HeatingCurve(t, 0), 56.87, 0.01);
  EXPECT_NEAR(HeatingCurve(t, 8), 41.91, 0.01);
  EXPECT_NEAR(HeatingCurve(t, 18), 18, 1e-5);
  EXPECT_NEAR(HeatingCurve(t, 25), 18, 1e-5);  // no negative load
}

struct ControlsFixture : ::testing::Test {
  platform::testing::TestSystem sys;
  RunState s = InitialState(testing::Building());
  Controls c;
  // Looked up afresh at each call, because assigning a new supply state may replace the boilers
  // vector and leave a stored reference dangling.
  Boiler& boiler() { return s.supply.boilers[0]; }
};

TEST_F(ControlsFixture, BoilerValveAfterZero) {
  c.selection = "0";
  boiler().valve = 95;
  BoilerControls(s, c, k::KeyPgUp);
  EXPECT_EQ(boiler().valve, 100.f);  // up to 100
  BoilerControls(s, c, k::KeyPgDn);
  BoilerControls(s, c, k::KeyDown);
  EXPECT_EQ(boiler().valve, 89.f);
  // Del leaves the valve at 0.1, not 0: SupplyStep divides the boiler flow by the sum of the valve
  // openings, which with one boiler would be zero.
  BoilerControls(s, c, k::KeyDel);
  EXPECT_EQ(boiler().valve, 0.1f);
  BoilerControls(s, c, k::KeyDown);
  EXPECT_EQ(boiler().valve, 0.1f);
  BoilerControls(s, c, k::KeyIns);
  EXPECT_EQ(boiler().valve, 100.f);
  // The keys above went to the valve, so the fuel still has its starting value.
  EXPECT_EQ(boiler().fuel, 4.f);
}

TEST_F(ControlsFixture, FuelStepsAndTheBoilerSwitchedOff) {
  c.selection = "2";  // with one boiler "2" keeps boiler 1 and works on the fuel
  BoilerControls(s, c, "2");
  EXPECT_EQ(c.boiler, 1);
  BoilerControls(s, c, k::KeyPgUp);
  EXPECT_NEAR(boiler().fuel, 4 + 9.9f, 1e-5);  // (100 − 1)/10
  BoilerControls(s, c, k::KeyUp);
  EXPECT_NEAR(boiler().fuel, 4 + 9.9f + 0.99f, 1e-5);
  BoilerControls(s, c, k::KeyDel);
  EXPECT_EQ(boiler().fuel, 0.f);
  BoilerControls(s, c, "");
  EXPECT_EQ(boiler().fuel, 0.f);  // stays off until an arrow key
  BoilerControls(s, c, k::KeyUp);
  EXPECT_EQ(boiler().fuel, 1.f);  // up by the step, then to the minimum
  BoilerControls(s, c, k::KeyDel);
  BoilerControls(s, c, k::KeyIns);
  EXPECT_EQ(boiler().fuel, 1.f);
  // Twenty steps of 9.9 add up to 198, well past the maximum, so the fuel must stop at 100.
  for (int i = 0; i < 20; ++i) BoilerControls(s, c, k::KeyPgUp);
  EXPECT_EQ(boiler().fuel, 100.f);
}

TEST_F(ControlsFixture, DigitsChooseAmongTheBoilers) {
  s.table(18, 1) = 3;
  // The number of boilers is read from the table only when the supply state is built, so it is
  // built again after the change.
  s.supply = InitialSupply(s.table);
  c.selection = "3";
  BoilerControls(s, c, "3");
  EXPECT_EQ(c.boiler, 3);
  // 4 − 9.9 would be negative; the fuel stops at the minimum of 1, and boiler 1 keeps its 4.
  BoilerControls(s, c, k::KeyPgDn);
  EXPECT_EQ(s.supply.boilers[2].fuel, 1.f);
  EXPECT_EQ(s.supply.boilers[0].fuel, 4.f);
  c.selection = "9";
  BoilerControls(s, c, "9");
  EXPECT_EQ(c.boiler, 3);
}

TEST_F(ControlsFixture, AutomaticRegulationFollowsTheCurveAndIgnoresKeys) {
  s.table(17, 4) = 1;
  s.referenceOutdoor = -23;  // target 95
  // Below the target of 95 the fuel rises by 1, from 4 to 5, although Del was pressed; above it,
  // each of the two calls takes 1 off.
  boiler().outlet = 80;
  BoilerControls(s, c, k::KeyDel);
  EXPECT_EQ(boiler().fuel, 5.f);
  boiler().outlet = 100;
  BoilerControls(s, c, "");
  BoilerControls(s, c, "");
  EXPECT_EQ(boiler().fuel, 3.f);
  s.table(17, 4) = 2;  // fixed: only the limits
  boiler().fuel = 500;
  BoilerControls(s, c, k::KeyDown);
  EXPECT_EQ(boiler().fuel, 100.f);
}

TEST_F(ControlsFixture, BoilerHouseValvesNeverStopTheWater) {
  c.selection = "3";
  for (int i = 0; i < 12; ++i) BoilerHouseControls(s, c, k::KeyPgDn);
  EXPECT_EQ(s.supply.pumpValve, kLeastPumpOpening);
  c.selection = "1";
  for (int i = 0; i < 12; ++i) BoilerHouseControls(s, c, k::KeyPgUp);
  EXPECT_EQ(s.supply.bypassValve, kMostBypassWithoutRecirculation);
  c.selection = "2";
  BoilerHouseControls(s, c, k::KeyUp);
  EXPECT_EQ(s.supply.recirculationValve, 1.f);
  c.selection = "1";
  // With recirculation at 0 a full bypass would leave SupplyStep no boiler flow, and it divides by
  // that flow. So the higher bypass limit holds only while recirculation is open, and closing it
  // from 1 to 0 pulls the bypass back.
  BoilerHouseControls(s, c, k::KeyPgUp);
  EXPECT_EQ(s.supply.bypassValve, 100.f);  // allowed while water recirculates
  c.selection = "2";
  BoilerHouseControls(s, c, k::KeyDown);
  EXPECT_EQ(s.supply.bypassValve, kMostBypassWithoutRecirculation);
  // The model then still has water through the boilers.
  s.now.outdoor = -10;
  SupplyStep(s);
  EXPECT_GT(s.supply.boilerFlow, 0);
  // Fixed valves.
  s.table(18, 2) = 1;
  c.selection = "3";
  BoilerHouseControls(s, c, k::KeyPgUp);
  EXPECT_EQ(s.supply.pumpValve, kLeastPumpOpening);
}

TEST_F(ControlsFixture, ThreeWayValve) {
  c.selection = "1";
  for (int i = 0; i < 11; ++i) HeatingSystemControls(s, c, k::KeyPgUp);
  EXPECT_EQ(s.building.valve, 100.f);
  HeatingSystemControls(s, c, k::KeyDown);
  EXPECT_EQ(s.building.valve, 99.f);
  c.selection = "2";
  HeatingSystemControls(s, c, k::KeyDown);
  EXPECT_EQ(s.building.valve, 99.f);
  c.selection = "1";
  // Even with the valve selected, a 1 at (25,1) keeps the key from moving it.
  s.table(25, 1) = 1;
  HeatingSystemControls(s, c, k::KeyDown);
  EXPECT_EQ(s.building.valve, 99.f);
}

}  // namespace
}  // namespace mirl410
