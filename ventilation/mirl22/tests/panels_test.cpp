// Perforated ceiling panels: hole geometry, the coefficients and their
// tables, the sections of the jet.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing.h"
#include "ventilation/mirl22/panels.h"

namespace mirl22 {
namespace {

// The base case the tests vary: ten strips cover 7.2 of 72 m2, the supply is 4 K colder than the
// room, and the jet path x = h - 2 is 2 m.
PanelInput Ceiling() {
  PanelInput in;
  in.A = 12;
  in.B = 6;
  in.a = 1.2f;
  in.b = 0.6f;
  in.N = 10;
  in.d = 5;
  in.th = 1;
  in.s = 20;
  in.h = 4;
  in.L = 3600;
  in.t0 = 16;
  in.tz = 20;
  return in;
}

TEST(Panels, HoleGeometry) {
  platform::testing::TestSystem s;
  HoleFlow h = Holes(Ceiling());
  EXPECT_NEAR(h.f, M_PI / 4 * 0.25 * 0.25, 1e-4);  // (π/4)(d/s)² = 0.0491
  // Holes per side are side / pitch - 1: 1200 / 20 - 1 = 59 and 600 / 20 - 1 = 29, together 1711
  // per panel.
  EXPECT_FLOAT_EQ(h.nh, 59 * 29);                  // 1.2 × 0.6 m at 20 mm
  EXPECT_NEAR(h.fh, M_PI * 0.005 * 0.005 / 4, 1e-9);
  // The flow is spread over all ten panels, which gives about 2.98 m/s.
  EXPECT_NEAR(h.vo, 3600 / (1711 * 10 * h.fh * 3600), 1e-4);
}

TEST(Panels, PitchWiderThanThePanelLeavesNoHoles) {
  platform::testing::TestSystem s;
  PanelInput in = Ceiling();
  // 15 / 20 - 1 = -0.25 along this side, so the product of the two counts is negative.
  in.b = 0.015f;
  in.s = 20;
  HoleFlow h = Holes(in);
  EXPECT_LE(h.nh, 0);
  EXPECT_EQ(h.vo, 0);
  // Smaller than the pitch both ways: still no holes, not a positive count.
  in.a = in.b = 0.01f;
  // Each side now gives 10 / 20 - 1 = -0.5, and multiplying the two would yield +0.25, so checking
  // the sign of the product alone is not enough.
  h = Holes(in);
  EXPECT_LE(h.nh, 0);
  EXPECT_EQ(h.vo, 0);
}

// The sign changes between 19 and 20; the negative value is expected as it is, not clamped to
// zero.
TEST(Panels, PitchCoefficientFallsBelowZeroForWidePitches) {
  EXPECT_NEAR(PitchCoefficient(16), 0.120, 5e-4);
  EXPECT_NEAR(PitchCoefficient(19), 0.010, 5e-4);
  EXPECT_NEAR(PitchCoefficient(20), -0.052, 5e-4);
}

TEST(Panels, OutletCoefficient) {
  EXPECT_EQ(OutletCoefficient(5, 5), 1);
  EXPECT_EQ(OutletCoefficient(2.5f, 5), 0.75f);
  // The three expected values fit (1 + ratio) / 2: a ratio of 0.8 gives 0.9.
  EXPECT_FLOAT_EQ(OutletCoefficient(4, 5), 0.9f);
}

TEST(Panels, DenseOnlyAboveHalfTheCeiling) {
  PanelInput in = Ceiling();
  in.a = 1.5f;
  in.b = 0.5f;
  in.N = 48;  // 36 m2 of 72: exactly half
  EXPECT_FALSE(Dense(in));
  EXPECT_EQ(DeltaTMax(in), 15);
  // One more panel makes 36.75 m2, just over half, and the allowed difference drops from 15 to 5
  // K.
  in.N = 49;
  EXPECT_TRUE(Dense(in));
  EXPECT_EQ(DeltaTMax(in), 5);
}

// At r = 4 each curve must come close to the constant that takes over for long paths, so the
// coefficient has no large jump there. The check is sensitive to a mistyped digit: r⁴ is 256, so
// an error of 0.001 in b4 moves P by 0.256, far beyond the tolerance.
TEST(Panels, ConstraintPolynomialsStartAtOneAndEndNearTheirCaps) {
  const Mirl22Tables& t = Tables();
  auto P = [](const float (&b)[4], double r) {
    return 1 + b[0] * r + b[1] * r * r + b[2] * r * r * r + b[3] * r * r * r * r;
  };
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(P(t.SquarePanelConstraintPolynomials[k], 4), 0.25, 0.03) << k;
    EXPECT_NEAR(P(t.StripPanelConstraintPolynomials[k], 4), 0.30, 0.03) << k;
  }
}

TEST(Panels, ConstraintCoefficientCases) {
  platform::testing::TestSystem s;
  const Mirl22Tables& t = Tables();
  PanelInput sq = Ceiling();
  sq.a = sq.b = 3;  // c = 9 / 72 = 0.125: i = 1
  sq.A = 6;
  sq.B = 5;         // c = 0.3 exactly: i = 3, the row-3 polynomial at r
  // The path is scaled by the root of the ceiling area, 30 m2, so r is about 0.365 and P3 about
  // 1.014.
  const double r = 2 / std::sqrt(30.0);
  const float* b = t.SquarePanelConstraintPolynomials[3];
  const double P3 = 1 + b[0] * r + b[1] * r * r + b[2] * r * r * r + b[3] * r * r * r * r;
  EXPECT_NEAR(ConstraintCoefficient(sq, 2, t), P3, 1e-5);
  EXPECT_EQ(ConstraintCoefficient(sq, 0, t), 1);
  // Here r is about 5.5, beyond the range of the polynomial, and the cap holds.
  EXPECT_EQ(ConstraintCoefficient(sq, 30, t), 0.25f);
  PanelInput strip = Ceiling();
  strip.b = 4;  // c = 4 / 6 > 0.5
  // A strip wider than half the ceiling side gets the constant 0.4 instead of a polynomial.
  EXPECT_EQ(ConstraintCoefficient(strip, 2, t), 0.4f);
  strip.b = 0.6f;
  EXPECT_EQ(ConstraintCoefficient(strip, 30, t), 0.3f);
}

TEST(Panels, InteractionCubicsApproachRootOfTheCountFarAway) {
  platform::testing::TestSystem s;
  PanelInput in = Ceiling();
  in.A = in.B = 6;
  struct Case { float N; double Ki; } cases[] = {{2, 1.400}, {4, 2.000}, {9, 3.000}};
  // The row used is N - 1: four panels read row 3, where 2.0505 - 0.0511 + 0.0006 gives 2.000.
  for (const Case& c : cases) {
    in.N = c.N;
    // u = x / √(36/N) capped at 200: w = 0.005
    EXPECT_NEAR(InteractionCoefficient(in, 10000, Tables()), c.Ki, 0.01) << c.N;
  }
  in.N = 1;
  EXPECT_EQ(InteractionCoefficient(in, 10000, Tables()), 1);
  in.N = 4;
  // u = 14.9 / √(36 / 4) = 4.97, just under the limit from which neighbouring jets interact.
  EXPECT_EQ(InteractionCoefficient(in, 14.9f, Tables()), 1);  // u < 5
}

TEST(Panels, RowSevenOfTheInteractionTableStandsAsGiven) {
  // Eight panels at u = 5: the table's row 7 gives 2.86 where its neighbours
  // give about 1.02 (a3 = 114.9344 as the table has it).
  platform::testing::TestSystem s;
  PanelInput in = Ceiling();
  in.A = in.B = 8;
  in.N = 8;
  const float x = 5 * std::sqrt(64.0f / 8);
  // With w = 1 / 5 the terms are 2.9535 - 6.2707 + 5.2567 + 0.9195 = 2.859.
  EXPECT_NEAR(InteractionCoefficient(in, x, Tables()), 2.86, 0.01);
  in.N = 7;
  EXPECT_NEAR(InteractionCoefficient(in, 5 * std::sqrt(64.0f / 7), Tables()), 1.02, 0.02);
}

TEST(Panels, IsothermalSupplyHasNoTemperatureDifference) {
  platform::testing::TestSystem s;
  // The heights give x = 0.05, 1 and 4 m, one for each section of the jet, so every branch must
  // keep an exact zero.
  for (float h : {2.05f, 3.0f, 6.0f}) {
    PanelInput in = Ceiling();
    in.t0 = in.tz = 20;
    in.h = h;
    PanelResult r = CalculatePanels(in, Holes(in));
    EXPECT_FLOAT_EQ(r.Kn, 1) << h;
    EXPECT_EQ(r.dT, 0) << h;
  }
}

TEST(Panels, SectionsOfTheJet) {
  platform::testing::TestSystem s;
  PanelInput in = Ceiling();  // strips 0.6 wide, pitch 20 mm
  in.h = 2.05f;               // x = 0.05 < 5·s = 0.1
  // The hole flow does not depend on h, so one result serves all three heights.
  HoleFlow holes = Holes(in);
  PanelResult r = CalculatePanels(in, holes);
  EXPECT_EQ(r.section, JetSection::Formation);
  EXPECT_FLOAT_EQ(r.v, holes.vo);
  EXPECT_FLOAT_EQ(r.dT, -4);
  in.h = 3;  // x = 1 < 4·b = 2.4
  EXPECT_EQ(CalculatePanels(in, holes).section, JetSection::Initial);
  in.h = 6;
  r = CalculatePanels(in, holes);
  EXPECT_EQ(r.section, JetSection::Main);
  EXPECT_LT(r.v, holes.vo);
  // Here 353 / 289 is the air density at the 16 °C supply and 0.75 the outlet coefficient for 1 mm
  // sheet with 5 mm holes; the loss comes to about 9.6 Pa.
  EXPECT_NEAR(r.dP, holes.vo * holes.vo / (293.0 * 0.75 * 0.75 * 2) * 353 * (293.0 / 289), 1e-3 * r.dP);
}

TEST(Panels, PanelsBelowTwoMetresAreInTheFormingJet) {
  // A panel hung at 1.8 m: x < 0; Kn = 1 and the hole velocity stands.
  platform::testing::TestSystem s;
  // x is -0.2 m here, so the forming section has to be chosen before any formula that needs a
  // positive path.
  PanelInput in = Ceiling();
  in.h = 1.8f;
  PanelResult r = CalculatePanels(in, Holes(in));
  EXPECT_EQ(r.section, JetSection::Formation);
  EXPECT_FLOAT_EQ(r.Kn, 1);
}

TEST(Panels, WarmSupplyThatCannotReachTheZone) {
  platform::testing::TestSystem s;
  PanelInput in = Ceiling();
  in.t0 = 35;
  in.h = 8;
  // A twelfth of the base flow leaves the holes at about 0.25 m/s, too weak to push air 15 K
  // warmer than the room down 6 m.
  in.L = 300;
  EXPECT_FALSE(CalculatePanels(in, Holes(in)).reaches);
}

}  // namespace
}  // namespace mirl22
