// The curtain tables and both curtains, against hand-worked values, the
// handbook form of the gate curtain and the heat balance of the mixing one.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/frame/program.h"
#include "ventilation/mirl23/curtain_tables.h"
#include "ventilation/mirl23/mixing_curtain.h"
#include "ventilation/mirl23/shutter_curtain.h"

namespace mirl23 {
namespace {

TEST(GateCurtainCoefficients, TableCellsAndInterpolation) {
  struct Case { int g; float f, q, mu, Rh; } cases[] = {
      {1, 15, 0.55f, .3675f, .01167f},  // between .42 .38 / .35 .32, both ways halfway
      {1, 20, 0.6f, .32f, .06111f},     // on a cell: the table value
      {1, 10, 0.5f, .42f, -.03f},
      {2, 30, 0.8f, .25f, .27111f},
      {2, 10, 1.0f, .25f, .25f},
      {1, 100, 0.7f, .29f, .68f},       // beyond the last row: the f = 40 row
      {1, 100, 1.0f, .29f, .999f},
      {2, 25, 0.6f, .26f, .09167f},     // between rows only: .27 and .25
      {1, 10, 0.65f, .365f, .03f},      // between columns only: .38 and .35
  };
  for (const Case& c : cases) {
    float mu = 0, Rh = 0;
    GateCurtainCoefficients(c.g, c.f, c.q, mu, Rh);
    EXPECT_NEAR(mu, c.mu, 1e-5) << c.g << " " << c.f << " " << c.q;
    EXPECT_NEAR(Rh, c.Rh, 1e-4) << c.g << " " << c.f << " " << c.q;
  }
}

TEST(PeopleFactors, FirstColumnWithAsManyPeople) {
  struct Case { int group; float P, Kp; } cases[] = {
      {1, 250, .15f}, {1, 100, .05f}, {1, 1000, .43f}, {3, 1500, .46f}, {2, 1001, .41f}, {2, 101, .08f}};
  for (const Case& c : cases) EXPECT_EQ(PeopleFactor(c.group, c.P), c.Kp) << c.group << " " << c.P;
}

ShutterInput Gate() {
  ShutterInput in;
  in.H = 4;
  in.B = 3.6f;
  in.hn = 2;
  in.tout = -26;
  in.tin = 16;
  in.tau = 60;
  in.tg = 12;
  in.g = 1;
  in.q = 0.6f;
  in.f = 20;
  return in;
}

TEST(ShutterCurtain, WorkedGate) {
  const ShutterResult r = ShutterCurtain(Gate());
  EXPECT_FLOAT_EQ(r.mu, .32f);
  EXPECT_NEAR(r.Rh, 0.0611, 1e-4);
  EXPECT_NEAR(r.G, 31624, 2);
  EXPECT_NEAR(r.tc, 41.46, 0.01);
  EXPECT_NEAR(r.Qc, 259e3, 0.5e3);
  EXPECT_FLOAT_EQ(r.b, 0.09f);
  EXPECT_NEAR(r.v, 10.9, 0.05);
  EXPECT_NEAR(r.dP, 132.6, 0.3);
  // The heat the heating system makes up: the outdoor air the curtain lets
  // through, (1/q − 1) of its own, heated to the room.
  EXPECT_NEAR(r.Qh, (1 / 0.6 - 1) * 0.278 * 42 * r.G, 1);
}

TEST(ShutterCurtain, AgreesWithTheHandbookForm) {
  // G = 5100·q·μ·F·√(Δp·ρ), Δp = g·hn·(ρout − ρin): the curtain's own form
  // is 3600·√(2g) = 5091 in place of 5100.
  for (float hn : {1.0f, 2.0f, 4.5f}) {
    for (float tout : {-40.0f, -26.0f, -5.0f}) {
      ShutterInput in = Gate();
      in.hn = hn;
      in.tout = tout;
      const ShutterResult r = ShutterCurtain(in);
      const double dp = 9.81 * hn * (353.0 / (273 + tout) - 353.0 / (273 + in.tin));
      const double handbook = 5100 * r.q * r.mu * in.H * in.B * std::sqrt(dp * 353.0 / (273 + in.tg));
      EXPECT_NEAR(r.G / handbook, 0.9983, 2e-4) << hn << " " << tout;
    }
  }
}

TEST(ShutterCurtain, LimitsOfTheAdjustableValues) {
  ShutterInput in = Gate();
  in.q = 1.3f;
  in.f = 4;
  ShutterResult r = ShutterCurtain(in);
  EXPECT_EQ(r.q, 1);
  EXPECT_EQ(r.f, 10);
  in.q = 0.2f;
  in.f = 180;
  r = ShutterCurtain(in);
  EXPECT_EQ(r.q, 0.5f);
  EXPECT_EQ(r.f, 100);
  // A negative heat-loss ratio (q = .5 at f = 10) counts as none.
  in.f = 10;
  r = ShutterCurtain(in);
  EXPECT_EQ(r.Rh, 0);
  EXPECT_NEAR(r.tc, (12 + 26) / 0.5 - 26, 1e-3);
}

TEST(ShutterCurtain, SlotRoundsToHalfCentimetresAndNeverToNothing) {
  struct Case { float B, f, b; } cases[] = {{3.6f, 20, .09f}, {3, 40, .04f}, {3.7f, 20, .095f},
                                            {0.4f, 100, .005f}, {0.04f, 10, .005f}};
  for (const Case& c : cases) {
    ShutterInput in = Gate();
    in.B = c.B;
    in.f = c.f;
    const ShutterResult r = ShutterCurtain(in);
    EXPECT_NEAR(r.b, c.b, 1e-6) << c.B << " " << c.f;
    EXPECT_TRUE(std::isfinite(r.v));
  }
}

TEST(ShutterCurtain, TooMuchAirForTheOpening) {
  EXPECT_FALSE(TooMuchAir(31624, 4, 3.6f));
  EXPECT_TRUE(TooMuchAir(60000, 4, 3.6f));
}

MixingInput Entrance() {
  MixingInput in;  // 5 m2 of doors, five floors, a 1 m slot, 0 °C outdoors
  in.mu = .7f;     // single doors
  in.Kp = .15f;    // 250 people an hour, indoor air from an open lobby
  in.tin = 16;
  in.nr = 2;
  in.tc = 40;
  in.v = 3;
  return in;
}

TEST(MixingCurtain, WorkedEntrance) {
  const MixingResult r = MixingCurtain(Entrance());
  EXPECT_NEAR(r.Hd, 9.05, 1e-5);
  EXPECT_NEAR(r.G, 5108, 1);
  EXPECT_NEAR(r.Qc, 34.1e3, 0.1e3);
  EXPECT_FLOAT_EQ(r.b, 0.21f);
  EXPECT_NEAR(r.dP, 10.15, 0.01);
}

TEST(MixingCurtainProperty, CurtainHeatsTheAirThatComesIn) {
  // G·(tc − tin) = Ginf·(tin − tout), Ginf the air the doors let in.
  for (float tout : {-30.0f, -10.0f, 0.0f}) {
    for (float tc : {25.0f, 40.0f, 49.0f}) {
      MixingInput in = Entrance();
      in.tout = tout;
      in.tc = tc;
      const MixingResult r = MixingCurtain(in);
      const double rhoOut = 353.0 / (273 + tout), rhoIn = 353.0 / (273 + in.tin);
      const double Ginf = 3600 * std::sqrt(2 * 9.81 * r.Hd * (rhoOut - rhoIn) * rhoOut) * in.Kp * in.mu * in.A;
      EXPECT_NEAR(r.G * (tc - in.tin) / (Ginf * (in.tin - tout)), 1, 1e-4) << tout << " " << tc;
    }
  }
}

TEST(MixingCurtain, CurtainAirWarmerThanTheRoomAndAtLeastHalfAMetreASecond) {
  MixingInput in = Entrance();
  in.tc = 16;
  in.v = 0.2f;
  MixingResult r = MixingCurtain(in);
  EXPECT_EQ(r.tc, 17);
  EXPECT_EQ(r.v, 0.5f);
  in.tc = 3;
  r = MixingCurtain(in);
  EXPECT_EQ(r.tc, 17);
}

TEST(MixingCurtain, DesignHeightByFloors) {
  struct Case { float Nf, Hd; } cases[] = {{1, 2.3f}, {3, 7.9f}, {4, 7.65f}, {5, 9.05f}, {12, 18.85f}};
  for (const Case& c : cases) EXPECT_NEAR(DesignHeight(c.Nf), c.Hd, 1e-5) << c.Nf;
}

TEST(MixingCurtain, DoorKindsAndIntakes) {
  struct Door { int key; float mu; int group; } doors[] = {{1, .7f, 1}, {2, .65f, 2}, {3, .65f, 2},
                                                           {4, .6f, 3}, {5, .4f, 3},  {6, .1f, 2}};
  for (const Door& d : doors) {
    EXPECT_EQ(DoorKindOf(d.key).mu, d.mu);
    EXPECT_EQ(DoorKindOf(d.key).group, d.group);
  }
  EXPECT_EQ(IntakeFactor(1), 1.0f);
  EXPECT_EQ(IntakeFactor(4), 0.7f);
}

}  // namespace
}  // namespace mirl23
