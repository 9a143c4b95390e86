#include "heating/mirl410/building_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heating/mirl410/model.h"
#include "heating/mirl410/rk4.h"
#include "heating/mirl410/simulation.h"
#include "heating/mirl410/tests/fixtures.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

TEST(Rk4, OneStepOfExponentialDecay) {
  float y = Rk4(1.0f, 0.1f, [](double v) { return -v; });
  EXPECT_NEAR(y, 0.9048375f, 1e-7);
}

TEST(Rk4, AStepBeyondTheStableRangeIsSplit) {
  // dy/dt = −y over dt = 3: a single RK4 step multiplies by 1.375 and the
  // run would grow without end; split, it decays towards 0.
  EXPECT_EQ(SubSteps(-1, 3), 2);
  EXPECT_EQ(SubSteps(-1, 2.5), 1);
  float y = 1;
  for (int i = 0; i < 100; ++i) y = Rk4(y, 3.0f, [](double v) { return -v; });
  EXPECT_GE(y, 0.f);
  EXPECT_LT(y, 1e-6);
  float raw = 1;
  for (int i = 0; i < 3; ++i) raw *= 1 - 3 + 4.5f - 4.5f + 3.375f;
  EXPECT_GT(raw, 2.5f);
  // Far beyond it the relaxation still settles on its equilibrium.
  float z = 0;
  for (int i = 0; i < 10; ++i) z = Rk4(z, 1000.0f, [](double v) { return 7 - v; });
  EXPECT_NEAR(z, 7, 1e-4);
}

// The whole building at 20 °C, with the outdoor air at 20 °C, no gains, no
// hot water and the boilers off, stays at 20 °C: no term of the model adds
// or takes heat from nothing.
TEST(BuildingModel, EverythingAtTwentyStaysAtTwenty) {
  platform::testing::TestSystem sys;
  heatingdb::CharacteristicsTable t = testing::Building();
  for (auto [r, c] : {std::pair{12, 2}, {12, 3}, {12, 4}, {12, 5}, {17, 5}, {18, 4}, {18, 5}, {23, 1}, {23, 2},
                      {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {8, 2}})
    t(r, c) = 20;
  t(18, 3) = 0;  // no fuel
  Simulation sim(t, testing::Steady(24, 20, 0.3f, 0, 0, 0));
  RunState& s = sim.state;
  for (auto& nodes : s.building.nodes) std::fill(nodes.begin(), nodes.end(), 20.f);
  s.building.windows = {20, 20};
  s.building.enclosureRadiant = 20;
  s.supply.substationSupply = 20;
  s.supply.buildingSupply = 20;
  s.supply.boilerInlet = 20;
  const float factor = s.building.areaFactor;
  for (int i = 0; i < 300; ++i) sim.Step();
  const BuildingState& b = s.building;
  for (float v : {b.air, b.water, b.metal, b.heatingReturn, b.heatingSupply, b.backReturn, b.roomRadiant,
                  b.enclosureRadiant, b.windows[0], b.windows[1], s.supply.supply, s.supply.boilerHouseReturn,
                  s.supply.substationSupply, s.supply.substationReturn, s.supply.buildingSupply,
                  s.supply.quarterReturnIn, s.supply.boilers[0].outlet})
    EXPECT_NEAR(v, 20, 1e-3);
  for (const auto& nodes : b.nodes)
    for (float v : nodes) EXPECT_NEAR(v, 20, 1e-3);
  EXPECT_NEAR(b.areaFactor, factor, 1e-4);
  EXPECT_GT(b.heatingFlow, 0.5f);
}

struct WallFixture : ::testing::Test {
  platform::testing::TestSystem sys;
  heatingdb::CharacteristicsTable t = testing::Building();
  RunState s = InitialState(t);
};

// External enclosure 1 held between room air at 20 °C (and surfaces seen at
// 20 °C) and outdoor air at −20 °C settles on the straight-line profile of
// one-dimensional conduction, carrying U·(t_a − t_o) with
// U = 1/(1/α_i + δ/λ + 1/α_o).
TEST_F(WallFixture, SteadyWallCarriesUTimesTheDifference) {
  const float ta = 20, to = -20;
  s.building.air = ta;
  s.now.outdoor = to;
  const double ai = double(s.k.convective[0]) + s.k.radiative[0];
  const double u = 1 / (1 / ai + t(1, 1) / double(t(0, 1)) + 1 / double(t(8, 1)));
  EXPECT_NEAR(u, 1.0228, 1e-3);
  auto& S = s.building.nodes[0];
  std::fill(S.begin(), S.end(), 0.f);
  for (int step = 0; step < 60000; ++step) UpdateEnclosureNodes(s, 1, ta);
  const double flux = ai * (ta - S.front());
  EXPECT_NEAR(flux / (u * (ta - to)), 1.0, 0.01);
  EXPECT_NEAR(t(8, 1) * (S.back() - to) / (u * (ta - to)), 1.0, 0.01);
  const int n = s.k.nodes;
  for (int i = 1; i + 1 < n; ++i)
    EXPECT_NEAR(S[static_cast<size_t>(i)] - S[static_cast<size_t>(i - 1)],
                S[static_cast<size_t>(i + 1)] - S[static_cast<size_t>(i)], 0.01);
}

TEST_F(WallFixture, InitialProfileStartsOnTheSteadyDropAtTheSurface) {
  s.now.outdoor = -23;
  // Node 1 before the enclosure step that InitialProfiles runs.
  const double ai = double(s.k.convective[0]) + s.k.radiative[0];
  const double u = 1 / (1 / ai + t(1, 1) / double(t(0, 1)) + 1 / double(t(8, 1)));
  const double ta = s.building.air;
  InitialProfiles(s);
  EXPECT_NEAR(s.building.nodes[0][0], ta - (ta + 23) * u / ai, 0.05);
  for (float v : s.building.nodes[2]) EXPECT_NEAR(v, ta - 0.5, 0.05);
}

// The walls start on the steady profile of one-dimensional conduction
// through their own nodes: straight from the inner surface to the outer one,
// where the outdoor coefficient carries the same U·(t_a − t_o).
TEST_F(WallFixture, InitialProfileIsTheSteadyLineThroughTheNodes) {
  s.now.outdoor = -23;
  const double ai = double(s.k.convective[0]) + s.k.radiative[0];
  const double u = 1 / (1 / ai + t(1, 1) / double(t(0, 1)) + 1 / double(t(8, 1)));
  const double ta = s.building.air;
  for (int nodes : {5, 20}) {
    t(7, 2) = static_cast<float>(nodes);
    RunState r = InitialState(t);
    r.now.outdoor = -23;
    InitialProfiles(r);
    const auto& S = r.building.nodes[0];
    EXPECT_NEAR(S.back(), -23 + (ta + 23) * u / t(8, 1), 0.05) << nodes;
    for (size_t i = 1; i + 1 < S.size(); ++i) EXPECT_NEAR(S[i] - S[i - 1], S[i + 1] - S[i], 0.02) << nodes;
  }
}

// The room does not depend on how finely the walls are divided: a cold
// design half-day with 24 kg/h of fuel and 40 % recirculation gives the same
// room at 12 h with 5, 20 and 60 nodes. Nodes stepped one at a time against
// held neighbours, from a profile off the steady line, made the room warmer
// the more nodes the walls had.
TEST(BuildingModel, TheRoomConvergesAsTheWallsGetMoreNodes) {
  platform::testing::TestSystem sys;
  std::vector<float> rooms;
  for (int nodes : {5, 20, 60}) {
    heatingdb::CharacteristicsTable t = testing::Building();
    t(7, 2) = static_cast<float>(nodes);
    t(18, 3) = 24;
    Simulation sim(t, testing::Steady(12, -23));
    sim.state.supply.recirculationValve = 40;
    while (!sim.Finished()) sim.Step();
    rooms.push_back(sim.state.building.air);
  }
  EXPECT_NEAR(rooms[0], rooms[2], 0.2);
  EXPECT_NEAR(rooms[1], rooms[2], 0.05);
}

TEST_F(WallFixture, ThreeWayValveFullyOpenSendsEverythingPast) {
  s.now.outdoor = -10;
  InitialProfiles(s);
  s.building.heatingFlow = 0.5f;
  s.building.heatingSupply = 90;
  s.building.valve = 100;
  BuildingStep(s);
  EXPECT_EQ(s.building.heaterFlow, 0.f);
  EXPECT_EQ(s.building.backReturn, 90.f);
  EXPECT_TRUE(std::isfinite(s.building.heatingReturn));
  s.building.valve = 99;
  BuildingStep(s);
  EXPECT_NEAR(s.building.heaterFlow, 0.005f, 1e-6);
}

TEST_F(WallFixture, TheFiveRadiationCoefficientsFollowTheirSurfaces) {
  t(6, 1) = 10, t(6, 2) = 12, t(6, 3) = 14, t(6, 4) = 16, t(6, 5) = 18;
  RunState r = InitialState(t);
  for (size_t i = 0; i + 1 < r.k.radiative.size(); ++i) EXPECT_NE(r.k.radiative[i], r.k.radiative[i + 1]);
  EXPECT_NEAR(r.k.radiative[2], (14 + 18) * 0.0245225 + 3.972645, 1e-5);  // internal 3 at (6,3)
}

TEST_F(WallFixture, ManyNodesInAThinWallStayStable) {
  t(7, 2) = 40;  // internal wall 2 would go unstable from 16 nodes at 120 s
  RunState r = InitialState(t);
  r.now.outdoor = -23;
  InitialProfiles(r);
  for (int i = 0; i < 200; ++i) EnclosureStep(r);
  for (float v : r.building.nodes[4]) {
    EXPECT_GT(v, -30);
    EXPECT_LT(v, 30);
  }
}

}  // namespace
}  // namespace mirl410
