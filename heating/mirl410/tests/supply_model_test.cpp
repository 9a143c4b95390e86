#include "heating/mirl410/supply_model.h"

#include <gtest/gtest.h>

#include "heating/mirl410/model.h"
#include "heating/mirl410/tests/fixtures.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

struct SupplyFixture : ::testing::Test {
  platform::testing::TestSystem sys;
  heatingdb::CharacteristicsTable t = testing::Building();
};

TEST_F(SupplyFixture, DelayLinesShiftAStepByExactlyNSteps) {
  SupplyState s = InitialSupply(t);
  EXPECT_EQ(s.mainSupply.slots.size(), 6u);     // 10 min at 120 s: slots 0 to 5
  EXPECT_EQ(s.quarterSupply.slots.size(), 3u);  // 5 min at 120 s: 2.5 rounds to even, 2
  EXPECT_EQ(s.mainSupply.Outlet(), t(17, 5));
  EXPECT_EQ(s.quarterReturn.Outlet(), t(23, 2));
  for (int n : {0, 1, 5}) {
    DelayLine line;
    line.slots.assign(static_cast<size_t>(n) + 1, 0.f);
    for (int step = 1; step <= n + 2; ++step) {
      line.Push(1);
      EXPECT_EQ(line.Outlet(), step >= n ? 1.f : 0.f) << "n " << n << " step " << step;
    }
  }
}

TEST_F(SupplyFixture, AStepInTheBoilerHouseSupplyReachesTheSubstationAfterFiveSteps) {
  t(19, 4) = 0;  // no pipe losses
  t(19, 5) = 0;
  t(18, 3) = 0;
  RunState s = InitialState(t);
  s.now.outdoor = -10;
  for (Boiler& b : s.supply.boilers) b.outlet = 95;  // the step, from 80 to 95
  std::vector<float> leaving, arriving;
  for (int i = 0; i < 8; ++i) {
    SupplyStep(s);
    leaving.push_back(s.supply.supply);
    arriving.push_back(s.supply.substationSupply);
  }
  EXPECT_GT(leaving[0], 90);
  // The 10-minute main at 120 s: what leaves in step j arrives in step j + 4,
  // the fifth step counting the one it left in.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(arriving[i], t(17, 5)) << i;
  for (size_t i = 4; i < arriving.size(); ++i) EXPECT_EQ(arriving[i], leaving[i - 4]) << i;
}

TEST_F(SupplyFixture, BoilerEnergy) {
  // 4 kg/h at 50 MJ/kg with an efficiency of 85 − (1 − 4/100)·10 = 75.4 %.
  t(16, 1) = 1;  // reaches its equilibrium in one step
  Boiler b = InitialSupply(t).boilers[0];
  b.inlet = 50;
  BoilerStep(t, b);
  EXPECT_NEAR(b.efficiency, 75.4f, 1e-4);
  EXPECT_NEAR(b.output, 41888.9f, 0.5f);
  // The heat-up over 2000 kg/h agrees with Q/(G·c) for c = 4.1868 kJ/(kg·K).
  EXPECT_NEAR(b.outlet - 50, 41888.9 * 3.6 / (2000 * 4.1868), 0.02);
  EXPECT_NEAR(b.pressureLoss, 4, 1e-6);
  // With its lag of 30 steps the outlet moves a thirtieth of the way.
  t(16, 1) = 30;
  Boiler c = InitialSupply(t).boilers[0];
  c.inlet = 50;
  BoilerStep(t, c);
  EXPECT_NEAR(c.outlet, 80 + (50 + 18.01 - 80) / 30, 0.01);
}

// With next to no water through it a burning boiler warms its own water:
// the lag of 30 steps of 120 s at the rated 2000 kg/h is a content of
// 2000·30·120/3600 = 2000 kg, and the fuel's heat over the steps goes into it,
// Q·n·dt = M·c·ΔT with c = 4.1868 kJ/(kg·K). No leap to millions of degrees.
TEST_F(SupplyFixture, ABoilerWithoutFlowWarmsItsWaterContent) {
  for (float flow : {0.f, 0.022f}) {
    Boiler b = InitialSupply(t).boilers[0];
    b.flow = flow;
    b.inlet = 80;
    const float start = b.outlet;
    for (int i = 0; i < 10; ++i) BoilerStep(t, b);
    EXPECT_NEAR((b.outlet - start) * 2000 * 4186.8 / (b.output * 10 * 120.0), 1.0, 0.005) << flow;
  }
}

TEST_F(SupplyFixture, ALostBoilerGivesNothingAndTheRunGoesOn) {
  Boiler b = InitialSupply(t).boilers[0];
  b.maxFuel = 0;
  b.minFuel = 0;
  b.inlet = 60;
  BoilerStep(t, b);
  EXPECT_EQ(b.output, 0.f);
  EXPECT_LT(b.outlet, 80);
}

TEST_F(SupplyFixture, OpenValvesAndTheBoilerInlet) {
  t(18, 1) = 2;
  RunState s = InitialState(t);
  s.now.outdoor = -10;
  SupplyStep(s);
  // Bypass and recirculation closed: each boiler carries Q_net/n and gets the
  // return arriving at the boiler house.
  EXPECT_EQ(s.supply.networkFlow, 4000.f);
  EXPECT_EQ(s.supply.boilers[0].flow, 2000.f);
  EXPECT_EQ(s.supply.boilerInlet, s.supply.boilers[1].inlet);
  EXPECT_EQ(s.supply.boilerInlet, 70.f);
  // Recirculation open, bypass closed: the inlet lies between that return
  // and the boiler outlets.
  s.supply.recirculationValve = 30;
  for (int i = 0; i < 3; ++i) SupplyStep(s);
  EXPECT_EQ(s.supply.boilerFlow, 4000 + 1200.f);
  // Once the flows have settled (the mixing uses the boiler flows of the
  // previous step).
  const float back = s.supply.boilerHouseReturn;
  SupplyStep(s);
  const float outlet = s.supply.boilers[0].outlet;
  EXPECT_GT(s.supply.boilerInlet, std::min(back, outlet));
  EXPECT_LT(s.supply.boilerInlet, std::max(back, outlet));
}

TEST_F(SupplyFixture, ElevatorMixesTheReturnInto) {
  // A 150/70 network feeding a 95/70 system needs u = (150 − 95)/(95 − 70) = 2.2.
  t(7, 3) = 2.2f;
  t(23, 1) = 150;
  t(22, 4) = 0;
  RunState s = InitialState(t);
  s.building.backReturn = 70;
  s.now.outdoor = -10;
  SupplyStep(s);
  EXPECT_NEAR(s.supply.mixed, 95.0f, 1e-4);
  EXPECT_NEAR(s.building.heatingFlow, 3.2f * s.supply.buildingFlow / 3600, 1e-6);
}

TEST_F(SupplyFixture, AtticBalanceCoolsTowardsTheOutdoorAir) {
  t(22, 4) = 0;
  t(22, 5) = 0;
  RunState s = InitialState(t);
  s.now.outdoor = -20;
  s.building.backReturn = 80;
  for (float& v : s.supply.quarterSupply.slots) v = 80;
  SupplyStep(s);
  ASSERT_NEAR(s.supply.mixed, 80, 1e-3);
  const double g = s.building.heatingFlow * 117.84, ts = s.building.heatingSupply;
  // G·c·(t_mix − t_s) = k·L·((t_mix + t_s)/2 − t_o), with G·c/(k·L) = G·117.84.
  EXPECT_NEAR(g * (80 - ts), (80 + ts) / 2 + 20, 1e-3);
  EXPECT_NEAR(ts, 78.48, 0.05);
  // With the supply at the outdoor temperature nothing is lost.
  s.now.outdoor = 80;
  SupplyStep(s);
  EXPECT_NEAR(s.building.heatingSupply, s.supply.mixed, 1e-3);
}

// The main network of the built-in building (900 m, 1 W/(m·°C), 2000 kg/h)
// in steady state: the heat the water gives up, G·c·(in − out) with
// c = 4.1868 kJ/(kg·K), is what the pipe loses at its mean temperature,
// L·q·((in + out)/2 − t_o).
TEST(PipeLoss, SteadyPipeBalancesItsHeatLoss) {
  struct Case {
    float in, outdoor, length, loss, flow, out;
  };
  const Case cases[] = {
      {150, -23, 900, 1, 2000, 93.90f},   // the main's supply
      {70, -23, 900, 0.5f, 2000, 53.59f},  // its return
      {95, -10, 450, 1, 1600, 72.34f},     // the quarter's supply at a smaller flow
  };
  for (const Case& c : cases) {
    float out = c.in;
    for (int i = 0; i < 200; ++i) out = PipeEntry(c.in, out, c.outdoor, c.length, c.loss, c.flow);
    const double given = c.flow / 3600.0 * 4186.8 * (c.in - out);
    const double lost = c.length * c.loss * ((c.in + out) / 2.0 - c.outdoor);
    EXPECT_NEAR(given / lost, 1.0, 0.001) << c.in;
    EXPECT_NEAR(out, c.out, 0.01) << c.in;
  }
}

TEST(PipeLoss, NoFlowToSpeakOfBringsTheWaterToTheOutdoorAirAndNoFurther) {
  // 2 kg/h through 900 m: the loss as written would be hundreds of kelvins.
  float far = 80;
  for (int i = 0; i < 50; ++i) {
    far = PipeEntry(150, far, -23, 900, 1, 2);
    EXPECT_EQ(far, -23.f) << i;
  }
  // Water colder than the air warms towards it, never past it.
  EXPECT_EQ(PipeEntry(-30, -30, 10, 900, 1, 2), 10.f);
  EXPECT_NEAR(PipeEntry(-30, -30, 10, 900, 1, 20000), -30 + 40 * 900 * 0.86 / 20000, 1e-4);
}

TEST_F(SupplyFixture, NetworkPumpsNearlyClosedTheDayGoesOn) {
  // The pumps at their least opening, 0.1 %, for a whole design day: the
  // network barely carries water and goes cold, but the run goes on.
  for (float pumps : {0.1f, 10.f}) {
    RunState s = InitialState(t);
    s.now.outdoor = -23;
    s.now.hotWater = 100;
    s.supply.pumpValve = pumps;
    for (int i = 0; i < 720; ++i) ASSERT_NO_THROW(SupplyStep(s)) << pumps << " step " << i;
    for (float v : {s.supply.substationSupply, s.supply.substationReturn, s.supply.boilerHouseReturn,
                    s.supply.buildingSupply, s.supply.quarterReturnIn})
      EXPECT_TRUE(v >= -23 && v < 1000) << pumps << " " << v;
  }
}

TEST(HotWaterHeater, NoDrawNoAreaOrColdSupplyPassEverythingOn) {
  HotWaterHeater none = HeatHotWater(80, 45, 2000, 0, 2, 52);
  EXPECT_EQ(none.quarterFlow, 2000.f);
  EXPECT_EQ(none.primaryFlow, 0.f);
  EXPECT_EQ(none.primaryOutlet, 80.f);
  EXPECT_EQ(none.hotWater, 52.f);  // a quiet night does not cool the hot water
  EXPECT_EQ(HeatHotWater(80, 45, 2000, 100, 0, 52).hotWater, 5.f);
  EXPECT_EQ(HeatHotWater(4, 45, 2000, 100, 2, 52).hotWater, 5.f);
}

TEST(HotWaterHeater, FirstStepWithNoQuarterReturnYet) {
  // The quarter return starts at (18,5), 0 in the built-in building.
  HotWaterHeater h = HeatHotWater(80, 0, 2000, 108, 2, 55);
  EXPECT_GT(h.hotWater, 5);
  EXPECT_GE(h.quarterFlow, 400);
  EXPECT_LT(h.passes, kMaxHeaterPasses);
}

// Over a table of settings the heater obeys the two laws it must: the heat
// the primary water gives up is the heat the hot water takes,
// G_1·(T_c − t_1) = G_hw·(t_hw − 5), and no water leaves it hotter than the
// heating water entering it (nor the primary water colder than the cold
// water). The quarter network keeps at least a fifth of the flow.
TEST(HotWaterHeater, NeverHotterThanTheHeatingWaterAndBalanced) {
  struct Case {
    float supply, quarterReturn, flow, draw, area;
  };
  const Case cases[] = {
      {80, 45, 2000, 36, 2},     {80, 45, 2000, 400, 2},   {80, 45, 2000, 4000, 2}, {56.5f, 40, 2000, 47, 2},
      {55.3f, 40, 2000, 6.7f, 2}, {40, 35, 2000, 100, 2},  {20, 30, 2000, 100, 2},  {7.5f, 6, 2000, 100, 2},
      {120, 40, 2000, 230, 0.5f}, {120, 40, 2000, 230, 20}, {95, 60, 2, 100, 2},    {95, 60, 200, 400, 0.2f},
      {95, 100, 2000, 100, 2},   {30, 25, 2000, 13, 10},
  };
  for (const Case& c : cases) {
    const std::string at = ::testing::PrintToString(std::vector<float>{c.supply, c.flow, c.draw, c.area});
    HotWaterHeater h = HeatHotWater(c.supply, c.quarterReturn, c.flow, c.draw, c.area, 55);
    EXPECT_LE(h.hotWater, c.supply) << at;
    EXPECT_GE(h.hotWater, 5) << at;
    EXPECT_LE(h.primaryOutlet, c.supply) << at;
    EXPECT_GE(h.primaryOutlet, 5) << at;
    EXPECT_GE(h.primaryFlow, 0) << at;
    EXPECT_GE(h.quarterFlow, 0.2f * c.flow - 1e-3) << at;
    EXPECT_NEAR(h.quarterFlow + h.primaryFlow, c.flow, 1e-3 * c.flow) << at;
    EXPECT_NEAR(h.primaryFlow * (c.supply - h.primaryOutlet), c.draw * (h.hotWater - 5), 1e-3 * c.draw * 60)
        << at;
    EXPECT_LT(h.passes, kMaxHeaterPasses) << at;
  }
}

// A heater of ample size with heating water above 55 °C brings the hot water
// to its 55 °C, also at a night's small draw; at 56.5 °C it gave 101.6 °C and
// at 55.3 °C 305 °C when the iteration stopped kelvins short.
TEST(HotWaterHeater, AmpleHeaterHoldsFiftyFive) {
  for (auto [supply, draw] : {std::pair{80.f, 36.f}, {80.f, 400.f}, {56.5f, 47.f}, {55.3f, 6.7f}, {150.f, 13.f}}) {
    HotWaterHeater h = HeatHotWater(supply, 40, 2000, draw, 2, 55);
    EXPECT_NEAR(h.hotWater, 55, 0.05) << supply << " " << draw;
  }
}

// As the heating water warms the hot water never gets colder: nothing at or
// below the cold water's 5 °C, then up to the 55 °C aimed at, with no jumping
// between cold and warm from one supply temperature to the next.
TEST(HotWaterHeater, WarmerHeatingWaterNeverGivesColderHotWater) {
  float before = 5;
  for (float supply = -5; supply <= 100; supply += 0.25f) {
    HotWaterHeater h = HeatHotWater(supply, 40, 2000, 100, 2, 55);
    if (supply <= 5) {
      EXPECT_EQ(h.hotWater, 5.f) << supply;
    }
    EXPECT_GE(h.hotWater, before - 1e-3) << supply;
    EXPECT_LE(h.hotWater, std::max(supply, 5.f)) << supply;
    before = h.hotWater;
  }
  EXPECT_NEAR(before, 55, 0.05);
}

}  // namespace
}  // namespace mirl410
