// Whole design days on the databases as shipped, through the model library
// without pacing: the heat balance of the supply side, and what a user gets
// who holds one setting or leaves the fuel to the automatic regulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "heating/heatingdb/heatingdb.h"
#include "heating/mirl410/controls.h"
#include "heating/mirl410/disturbances.h"
#include "heating/mirl410/remarks.h"
#include "heating/mirl410/score.h"
#include "heating/mirl410/simulation.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

constexpr double kWater = 4186.8;  // J/(kg·K)

struct ShippedDay : ::testing::Test {
  platform::testing::TestSystem sys;
  heatingdb::CharacteristicsTable building;
  heatingdb::DisturbanceTable day;
  void SetUp() override {
    sys.InstallData("savers/zima23.dt1");
    sys.InstallData("savers/zdanie.dt2");
    building = heatingdb::ReadCharacteristicsFile("c:\\mirl\\savers\\zdanie.dt2");
    day = heatingdb::ReadDisturbanceFile("c:\\mirl\\savers\\zima23.dt1");
  }
};

// Water in the delay line besides the slot just delivered and the copy of the
// entry: slots 1 to n − 1, each one step of the flow (kg/h).
double LineHeat(const DelayLine& line, double flow, double dt) {
  double sum = 0;
  for (size_t j = 1; j + 1 < line.slots.size(); ++j) sum += line.slots[j];
  return flow * dt / 3600 * kWater * sum;
}

// The heat held by the supply side, J: the boilers' water content (their lag
// of (16,1) steps at the rated flow (16,5)) and the water in the networks.
double StoredHeat(const RunState& s) {
  const double dt = s.k.dt;
  double heat = 0;
  for (const Boiler& b : s.supply.boilers)
    heat += double(s.table(16, 5)) * s.table(16, 1) * dt / 3600 * kWater * b.outlet;
  heat += LineHeat(s.supply.mainSupply, s.supply.networkFlow, dt);
  heat += LineHeat(s.supply.mainReturn, s.supply.networkFlow, dt);
  heat += LineHeat(s.supply.quarterSupply, s.supply.quarterFlow, dt);
  heat += LineHeat(s.supply.quarterReturn, s.supply.quarterFlow, dt);
  return heat;
}

// Over the whole day at a fixed 12 kg/h with 30 % recirculation, the heat of
// the fuel goes into the building, the network pipes, the hot water and the
// water the supply side holds.
TEST_F(ShippedDay, TheFuelsHeatIsAccountedForOverTheDay) {
  Simulation sim(building, day);
  RunState& s = sim.state;
  s.supply.recirculationValve = 30;
  double fuel = 0, intoBuilding = 0, pipes = 0, hotWater = 0;
  double stored = 0;
  bool first = true;
  while (!sim.Finished()) {
    const RunState before = s;
    sim.Step();
    if (first) {
      // The first step fills the pipes' far ends from the start values.
      stored = StoredHeat(s);
      first = false;
      continue;
    }
    const double dt = s.k.dt;
    const SupplyState& p = s.supply;
    for (const Boiler& b : p.boilers) fuel += double(b.output) * dt;
    const double main = p.networkFlow * dt / 3600 * kWater, quarter = p.quarterFlow * dt / 3600 * kWater;
    intoBuilding += quarter * (double(p.buildingSupply) - before.building.backReturn);
    pipes += main * (double(p.supply) - p.mainSupply.slots.back());
    pipes += main * (double(before.supply.substationReturn) - p.mainReturn.slots.back());
    pipes += quarter * (double(p.quarterSupplyOut) - p.quarterSupply.slots.back());
    pipes += quarter * (double(before.building.backReturn) - p.quarterReturn.slots.back());
    hotWater += before.now.hotWater * dt / 3600 * kWater * (double(p.hotWaterTemperature) - 5);
  }
  const double change = StoredHeat(s) - stored;
  EXPECT_NEAR((intoBuilding + pipes + hotWater + change) / fuel, 1.0, 0.01)
      << "fuel " << fuel << " building " << intoBuilding << " pipes " << pipes << " hot water " << hotWater
      << " stored " << change;
  // Each part is a real share of the day.
  EXPECT_GT(intoBuilding, 0.2 * fuel);
  EXPECT_GT(pipes, 0.2 * fuel);
  EXPECT_GT(hotWater, 0.02 * fuel);
}

// The heat held by the building, J: the heating system's water and metal, the
// room air and the enclosures, each node of a wall holding its layer (the two
// surface nodes half a layer each; an internal wall is modelled to its
// mid-plane, half its thickness).
double BuildingHeat(const RunState& s) {
  const heatingdb::CharacteristicsTable& t = s.table;
  const BuildingState& b = s.building;
  double heat = double(t(11, 1)) * t(11, 2) * b.water + double(t(11, 3)) * t(11, 4) * b.metal +
                double(t(9, 4)) * t(9, 5) * t(9, 3) * b.air;
  for (int k = 1; k <= kEnclosures; ++k) {
    const std::vector<float>& nodes = b.nodes[static_cast<size_t>(k - 1)];
    const double thickness = k <= 2 ? t(1, k) : t(1, k) / 2.0;
    const double layer = double(t(2, k)) * t(3, k) * t(4, k) * thickness / double(nodes.size() - 1);
    for (size_t i = 0; i < nodes.size(); ++i)
      heat += (i == 0 || i + 1 == nodes.size() ? 0.5 : 1.0) * layer * nodes[i];
  }
  return heat;
}

// The whole plant over the day, tallied from what crosses its boundary: the
// fuel's heat and the gains inside go out through the network pipes (each
// losing L·q per kelvin of its mean temperature above the outdoor air), the
// hot water, the attic pipe, the outer surfaces of the walls (α_o), the
// windows (U') and the infiltration air, or stay in the water, metal, air and
// walls. At 8 kg/h the building cools through the day, at 12 kg/h with the
// recirculation open it warms.
TEST_F(ShippedDay, TheWholePlantBalancesOverTheDay) {
  const heatingdb::CharacteristicsTable& t = building;
  for (auto [fuelFlow, recirculation] : {std::pair{12.f, 30.f}, {8.f, 0.f}}) {
    Simulation sim(building, day);
    RunState& s = sim.state;
    s.supply.recirculationValve = recirculation;
    double in = 0, out = 0, start = 0;
    bool first = true;
    while (!sim.Finished()) {
      for (Boiler& b : s.supply.boilers) b.fuel = fuelFlow;
      const RunState before = s;
      sim.Step();
      if (first) {
        // The first step fills the pipes' far ends from the start values.
        start = StoredHeat(s) + BuildingHeat(s);
        first = false;
        continue;
      }
      const double dt = s.k.dt, to = s.now.outdoor, was = before.now.outdoor;
      const SupplyState& p = s.supply;
      const BuildingState& b = s.building;
      for (const Boiler& boiler : p.boilers) in += double(boiler.output) * dt;
      in += (double(before.now.domestic) * t(9, 2) + before.now.solar) * dt;
      auto pipe = [&](float length, float loss, double entering, double leaving) {
        return length * loss * ((entering + leaving) / 2 - was) * dt;
      };
      out += pipe(t(19, 1), t(19, 4), p.supply, p.mainSupply.slots.back());
      out += pipe(t(19, 1), t(19, 5), before.supply.substationReturn, p.mainReturn.slots.back());
      out += pipe(t(22, 1), t(22, 4), p.quarterSupplyOut, p.quarterSupply.slots.back());
      out += pipe(t(22, 1), t(22, 5), before.building.backReturn, p.quarterReturn.slots.back());
      out += before.now.hotWater / 3600 * kWater * (double(p.hotWaterTemperature) - 5) * dt;
      // The attic pipe: G·c/(k·L) = G·117.84.
      out += kWater / 117.84 * ((double(p.mixed) + b.heatingSupply) / 2 - to) * dt;
      out += (double(t(8, 1)) * t(4, 1) * (b.nodes[0].back() - to) + double(t(11, 5)) * t(4, 2) * (b.nodes[1].back() - to)) * dt;
      for (size_t w = 0; w < 2; ++w)
        out += double(s.k.windowConductance[w]) * t(7, 4 + static_cast<int>(w)) * (b.windows[w] - to) * dt;
      out += double(t(9, 3)) * before.now.infiltration * (b.air - to) * dt;
    }
    out += StoredHeat(s) + BuildingHeat(s) - start;
    EXPECT_NEAR(out / in, 1.0, 0.01) << fuelFlow;
  }
}

struct Day {
  float coldest = 100, warmest = -100, hottestBoiler = -100, score = 0;
};

// The day with `act` run before every step, as the passes between two steps
// would.
Day Play(const heatingdb::CharacteristicsTable& building, const heatingdb::DisturbanceTable& day,
         const std::function<void(RunState&)>& act) {
  Simulation sim(building, day);
  Day d;
  while (!sim.Finished()) {
    act(sim.state);
    sim.Step();
    const BuildingState& b = sim.state.building;
    d.coldest = std::min(d.coldest, b.air);
    d.warmest = std::max(d.warmest, b.air);
    for (const Boiler& boiler : sim.state.supply.boilers) d.hottestBoiler = std::max(d.hottestBoiler, boiler.outlet);
    EXPECT_LE(sim.state.supply.hotWaterTemperature, std::max(sim.state.supply.substationSupply, 5.f));
  }
  EXPECT_EQ(sim.steps, 720);
  d.score = ShownScore(sim.score);
  return d;
}

// The automatic regulation as it runs while screen 1 is shown: 20 passes a
// step, each moving the fuel by 1 kg/h along the heating curve, with the boss
// watching the boilers.
Day Regulated(const heatingdb::CharacteristicsTable& building, const heatingdb::DisturbanceTable& day) {
  heatingdb::CharacteristicsTable automatic = building;
  automatic(17, 4) = 1;
  Controls c;
  return Play(automatic, day, [&](RunState& s) {
    for (int pass = 0; pass < 20; ++pass) {
      BoilerControls(s, c, "");
      RemarkFor(1, s);
    }
  });
}

// A user who holds the fuel at 12 kg/h all day keeps the rooms between 18 and
// 22 °C and scores; the automatic regulation on the heating curve does at
// least as well. Before, the networks lost twice what the building needed and
// the rooms fell to 13–15 °C.
TEST_F(ShippedDay, OneSensibleSettingOrTheRegulationKeepTheRoomsWarm) {
  Day fixed = Play(building, day, [](RunState& s) {
    for (Boiler& b : s.supply.boilers) b.fuel = 12;
  });
  EXPECT_GE(fixed.coldest, 18);
  EXPECT_LE(fixed.warmest, 22);
  EXPECT_GT(fixed.score, 0);

  Day regulated = Regulated(building, day);
  EXPECT_GE(regulated.coldest, 18);
  EXPECT_LE(regulated.warmest, 22);
  EXPECT_GE(regulated.score, fixed.score);
}

// The run perturbs the day's outdoor air by up to 10 K either way. On the
// coldest such day (about −35 °C) the heating curve asks about 150 °C of the
// boiler; the regulation must get there without overshooting into the
// boiler's loss above 165 °C. Before, a boiler of 100 kg/h (1.2 MW against a
// load of about 130 kW) was driven to its full fuel within five steps, burst
// twelve minutes into the day and the rooms froze (score −17.4).
TEST_F(ShippedDay, TheRegulationKeepsTheBoilerOnTheColdestAndWarmestDays) {
  for (float shift : {-10.f, 10.f}) {
    heatingdb::DisturbanceTable perturbed = day;
    Perturbation p;
    p.shift = shift;
    Perturb(perturbed, p);
    Day regulated = Regulated(building, perturbed);
    EXPECT_LE(regulated.hottestBoiler, 165) << shift;
    EXPECT_GE(regulated.coldest, 17) << shift;
    EXPECT_LE(regulated.warmest, 22) << shift;
    EXPECT_GT(regulated.score, 0) << shift;
  }
}

// The day as a user gets it, with the least hot-water draw the perturbation
// gives (half of the table's): the hot water is never hotter than the water
// heating it, at a low and a high fuel setting.
TEST_F(ShippedDay, HotWaterNeverHotterThanTheHeatingWater) {
  Perturbation least;
  least.hotWater = 0.5f;
  Perturb(day, least);
  for (float fuel : {4.f, 12.f, 16.f, 30.f}) {
    Play(building, day, [&](RunState& s) {
      for (Boiler& b : s.supply.boilers) b.fuel = fuel;
    });
  }
}

}  // namespace
}  // namespace mirl410
