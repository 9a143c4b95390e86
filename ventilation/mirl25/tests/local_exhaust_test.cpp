// The calculations of the pneumatic-transport screens, the suctions and the
// local exhausts, with the worked values of their defaults and independent
// references where they exist.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/frame/program.h"
#include "platform/errors.h"
#include "platform/testing.h"
#include "ventilation/mirl25/exhausts.h"
#include "ventilation/mirl25/pneumatic.h"
#include "ventilation/mirl25/suctions.h"

namespace mirl25 {
namespace {

// Checks the calculations behind the screens without any keys or rows. Most tests take an input
// structure with its defaults, change a field or two and compare the results with worked values
// within a tolerance. Others test a relation instead: one scheme against another, a heat balance,
// or a formula worked out independently in double precision. Flags such as carried and settled
// tell whether the numbers beside them can be used.
TEST(Pneumatic, AspirationPressure) {
  platform::testing::TestSystem t;
  AspirationInput in;
  AspirationResult r = AspirationPressure(in, 0.9f);
  EXPECT_TRUE(r.carried);
  EXPECT_NEAR(r.dP, 1956.42f, 0.01f);
  in.kp = 0.5f;  // dust
  EXPECT_NEAR(AspirationPressure(in, 0).dP, 1838.40f, 0.01f);
  // Material no faster than it hovers: no pressure, no division.
  in.kp = 1;
  in.vs = 12.6f;
  EXPECT_FALSE(AspirationPressure(in, 0.9f).carried);
  in.vs = 13;
  EXPECT_FALSE(AspirationPressure(in, 0.9f).carried);
}

TEST(Pneumatic, MinimumVelocities) {
  platform::testing::TestSystem t;
  VelocityInput in;
  const float vs = HoveringVelocity(in, 1.1f);
  EXPECT_NEAR(vs, 2.6857f, 1e-4);
  const float vh = MinimumHorizontalVelocity(in, 1.125f, 0.9f, 7);
  EXPECT_NEAR(vh, 14.0f, 1e-4);
  EXPECT_NEAR(vh + vs, 16.6857f, 1e-3);
  // The terminal velocity of a flat particle, √(2·g·δ·ρm/(Cd·ρ)) with the
  // shape factor as drag coefficient, within the 0.02 term's few per cent.
  const double rho = 101325 / (287.05 * 291.15);
  // With 18 degrees, 291.15 K, the air weighs 1.212 kg/m³ and this gives 2.712 m/s against the
  // 2.686 calculated, a difference of about 1 per cent.
  const double terminal = std::sqrt(2 * 9.81 * 0.001 * 500 / (1.1 * rho));
  EXPECT_NEAR(vs, terminal, 0.02 * terminal);
}

TEST(Suctions, SideSuctionSchemes) {
  platform::testing::TestSystem t;
  SideSuctionInput in;
  const SideSuctionResult r1 = SideSuction(in, 1, 0);
  EXPECT_NEAR(r1.de, 2.0f / 3, 1e-6);
  EXPECT_NEAR(r1.dt, 13.425f, 1e-4);
  EXPECT_NEAR(r1.Q, 34.079f, 2e-3);
  EXPECT_NEAR(r1.x, 1.70711f, 1e-5);
  EXPECT_NEAR(r1.r, 0.50191f, 1e-5);
  EXPECT_NEAR(r1.K1, 1.98061f, 1e-4);
  struct {
    int scheme;
    float alpha, Lo;
  } cases[] = {{1, 0, 1816}, {2, 0, 2700}, {3, 0, 1675}, {4, 0, 1179}, {4, 30, 1371}, {4, 45, 1469}};
  for (auto c : cases) EXPECT_NEAR(SideSuction(in, c.scheme, c.alpha).Lo, c.Lo, 0.5f) << c.scheme << " " << c.alpha;
  // Scheme 5 is scheme 4 divided by 1.6 at each angle: 1371 becomes about 857 at 30 degrees.
  for (float alpha : {0.f, 30.f, 45.f})
    EXPECT_FLOAT_EQ(SideSuction(in, 5, alpha).Lo, SideSuction(in, 4, alpha).Lo / 1.6f);
}

TEST(Suctions, RimSuctionTypes) {
  platform::testing::TestSystem t;
  RimSuctionInput in;
  const float one = RimSuction(in, 1.8f, BlowOver::None, 1, 1, 1).Lo;
  EXPECT_NEAR(one, 2227, 0.5f);
  // Without blow-over the flow is proportional to the second argument, so 1 in place of 1.8 gives
  // 2227 / 1.8, about 1237.
  EXPECT_NEAR(RimSuction(in, 1, BlowOver::None, 1, 1, 1).Lo, one / 1.8f, 0.01f);
  const RimSuctionResult five = RimSuction(in, 1.8f, BlowOver::OneSided, 1.2f, 0.75f, 0.5f);
  const RimSuctionResult six = RimSuction(in, 1, BlowOver::TwoSided, 1, 1, 1);
  EXPECT_NEAR(five.Lo, 595.1f, 0.05f);
  EXPECT_NEAR(six.Lo, 416.6f, 0.05f);
  // Two-sided blow-over needs 0.7 of the one-sided flow, 0.7 · 595.1 = 416.6, while the air blown
  // over is the same for both.
  EXPECT_NEAR(six.Lo, 0.7f * five.Lo, 0.01f);
  EXPECT_NEAR(five.Lb, 42.08f, 0.01f);
  EXPECT_EQ(five.Lb, six.Lb);
  // Blow-over ignores kt.
  in.kt = 2;
  // The last three factors differ from those of the first call as well, so equal flows show that
  // blow-over leaves them out along with kt.
  EXPECT_EQ(RimSuction(in, 1.8f, BlowOver::OneSided, 1, 1, 1).Lo, five.Lo);
}

TEST(Suctions, RingRimSuction) {
  platform::testing::TestSystem t;
  const RingSuctionResult r = RingRimSuction(RingSuctionInput{});
  EXPECT_NEAR(r.Q, 154.94f, 0.01f);
  EXPECT_NEAR(r.L0, 371.58f, 0.01f);
  EXPECT_NEAR(r.K1, 1.30467f, 1e-5);
  EXPECT_NEAR(r.K2, 2.94150f, 1e-5);
  // The flow is the convective one times both corrections: 371.58 · 1.30467 · 2.94150 is about
  // 1426.
  EXPECT_NEAR(r.Lo, 1426.02f, 0.02f);
}

TEST(Exhausts, UniformSuctionDuct) {
  platform::testing::TestSystem t;
  DuctInput in;
  // The design proposes a hole area and keeps the duct values; the check then takes the design
  // with the area really used, proposed or typed.
  const DuctDesign d = DesignUniformSuctionDuct(in);
  EXPECT_NEAR(d.v, 1.11111f, 1e-5);
  EXPECT_NEAR(d.Re, 55556, 1);
  EXPECT_NEAR(d.lambda, 0.021368f, 1e-6);
  EXPECT_NEAR(d.A, 13.1194f, 1e-3);
  EXPECT_NEAR(d.m, 0.248464f, 1e-6);
  EXPECT_NEAR(d.f, 0.07669f, 1e-5);
  const DuctResult r = CheckUniformSuctionDuct(in, d, d.f);
  // The proposed area is the one at which the deviation comes out at 5 per cent.
  EXPECT_NEAR(r.delta, 0.05f, 1e-6);
  EXPECT_NEAR(r.zeta, 0.69748f, 1e-4);
  EXPECT_NEAR(r.dP, 0.5167f, 1e-4);
  // Holes smaller than proposed share the flow more evenly, larger ones less.
  EXPECT_LT(CheckUniformSuctionDuct(in, d, 0.06f).delta, 0.05f);
  EXPECT_GT(CheckUniformSuctionDuct(in, d, 0.1f).delta, 0.05f);
  // Whole numbers of holes from 2 up.
  for (float n : {2.f, 5.f, 40.f}) EXPECT_TRUE(AcceptedHoleCount(n));
  // One hole cannot share the flow with another, and fractions and negative counts are refused.
  for (float n : {1.f, 0.5f, 2.5f, -3.f}) EXPECT_FALSE(AcceptedHoleCount(n));
}

TEST(Exhausts, AltshulStaysNearColebrook) {
  platform::testing::TestSystem t;
  for (float Lt : {1000.f, 3000.f, 10000.f}) {
    DuctInput in;
    in.Lt = Lt;
    const DuctDesign d = DesignUniformSuctionDuct(in);
    // The roughness k is in millimetres and the equivalent diameter in metres, hence the 1000.
    const double rel = in.k / 1000 / d.de;
    double lam = 0.02;
    // Colebrook's formula has the friction factor on both sides, so it is solved by putting each
    // result back in. Fifty rounds from 0.02 are ample for it to settle.
    for (int i = 0; i < 50; ++i) lam = std::pow(-2 * std::log10(rel / 3.7 + 2.51 / (d.Re * std::sqrt(lam))), -2);
    // The explicit formula need only stay within 5 per cent of the solved value, over a tenfold
    // range of flow.
    EXPECT_NEAR(d.lambda, lam, 0.05 * lam) << d.Re;
  }
}

TEST(Exhausts, Canopy) {
  platform::testing::TestSystem t;
  const CanopyResult r = Canopy(CanopyInput{});
  EXPECT_EQ(r.nA, 1.5f);
  EXPECT_NEAR(r.Kc, 1.46114f, 1e-5);
  EXPECT_NEAR(r.Q, 6423.6f, 0.1f);
  EXPECT_NEAR(r.Lz, 2833, 0.5f);
  EXPECT_NEAR(r.tz, 28.16f, 0.01f);
  EXPECT_NEAR(r.Lc, 2.449f, 1e-3);
  EXPECT_NEAR(r.Bc, 1.225f, 1e-3);
  EXPECT_NEAR(r.Hc, 1.786f, 1e-3);
  // The velocity is the flow over the area of the canopy: 2833 / 3600 / (2.449 · 1.225) is about
  // 0.262 m/s.
  EXPECT_NEAR(r.wz, 0.262f, 1e-3);
  EXPECT_NEAR(r.dPz, 1.505f, 1e-3);
  EXPECT_NEAR(r.dp, 0.448f, 1e-3);
  EXPECT_FALSE(r.inefficient);
  EXPECT_FALSE(r.unstable);
  CanopyInput low;
  low.ts = 50;  // 30 degrees above the air
  EXPECT_TRUE(Canopy(low).unstable);
  CanopyInput far;
  far.z = 10, far.nA = 1.2f;  // far above a small source: nA as typed
  EXPECT_EQ(Canopy(far).nA, 1.2f);
}

TEST(Exhausts, CanopyVisor) {
  platform::testing::TestSystem t;
  const VisorResult r = CanopyVisor(VisorInput{});
  EXPECT_NEAR(r.dP, 4.5493f, 1e-4);
  EXPECT_NEAR(r.vg, 3.6087f, 1e-4);
  EXPECT_NEAR(r.L0, 12991, 1);
  EXPECT_NEAR(r.Ar, 2.8471f, 1e-4);
  EXPECT_NEAR(r.x, 1.2808f, 1e-4);
  EXPECT_NEAR(r.a, 2.1276f, 1e-4);
  // The overhang is given to the centimetre, so 2.1276 becomes 2.13.
  EXPECT_FLOAT_EQ(r.az, 2.13f);
  EXPECT_EQ(r.increases, 42);
  EXPECT_NEAR(r.Lm, 20660, 1);
  // Room air makes up the rest of the mixture: 12991 + 7669 = 20660 m³/h.
  EXPECT_NEAR(r.Lr, 7669, 1);
  // Room air is added step by step until the mixture is no hotter than 300 degrees; 42 steps bring
  // it to 294.9.
  EXPECT_LE(r.tmix, 300);
  EXPECT_NEAR(r.tmix, 294.9f, 0.05f);
  EXPECT_NEAR(r.vz, 2.245f, 1e-3);
  EXPECT_NEAR(r.dPz, 4.67f, 0.01f);
  EXPECT_NEAR(r.dp, 0.855f, 1e-3);
  EXPECT_TRUE(r.settled);
  // The heat balance of the mixture: what the gas gives the room air takes.
  const double rhof = frame::AirDensity(1000), rhoa = frame::AirDensity(20);
  EXPECT_NEAR(r.L0 * rhof * (1000 - r.tmix), r.Lr * rhoa * (r.tmix - 20), 1e-3 * r.L0 * rhof * 1000);
}

TEST(Exhausts, CanopyVisorThatCannotCoolStopsAtItsLimit) {
  platform::testing::TestSystem t;
  VisorInput in;
  // Mixing with air at 20 degrees cannot bring the gas down to 19, so only the limit on the steps
  // ends the loop, and settled reports it.
  in.tm = 19;  // colder than the room: never reached
  EXPECT_FALSE(CanopyVisor(in).settled);
  in.tm = 21;  // just above the room: many increases, but it settles
  const VisorResult r = CanopyVisor(in);
  EXPECT_TRUE(r.settled);
  // The limit must therefore stay above 400 steps, or a mixture that can be reached would be
  // reported as failed.
  EXPECT_GT(r.increases, 400);
}

TEST(Exhausts, FumeCupboard) {
  platform::testing::TestSystem t;
  CupboardInput in;
  CupboardResult r = FumeCupboard(in);
  // The default openings have no area, and the result must be plain zeros, not a division by zero.
  EXPECT_EQ(r.Q, 0);
  EXPECT_EQ(r.L, 0);
  in.Av = 1, in.Ah = 0.5f;
  r = FumeCupboard(in);
  EXPECT_NEAR(r.Q / 1000, 4.399f, 1e-3);
  EXPECT_NEAR(r.L, 981, 0.5f);
  // A surface at 20 degrees is no warmer than the room, so there is no convective flow to remove.
  in.ts = 20;
  EXPECT_EQ(FumeCupboard(in).L, 0);
}

TEST(AirDensityTest, AgreesWithTheIdealGasLaw) {
  // Steps of 10 are exact in float, so the loop does reach 60.
  for (float t = -20; t <= 60; t += 10) {
    const double ideal = 101325 / (287.05 * (t + 273.15));
    // At 20 degrees the law gives 1.204 kg/m³, and one part in a thousand is allowed. The heat
    // balance of the visor rests on the same density function.
    EXPECT_NEAR(frame::AirDensity(t), ideal, 1e-3 * ideal) << t;
  }
}

}  // namespace
}  // namespace mirl25
