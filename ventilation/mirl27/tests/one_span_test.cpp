// The one-span calculation: the reference case worked by hand, the orifice
// law the areas must satisfy, and the ways the iteration ends.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/frame/program.h"
#include "platform/errors.h"
#include "ventilation/mirl27/one_span.h"

namespace mirl27 {
namespace {

TEST(OneSpan, DefaultsSettleAtTheEstimate) {
  const OneSpanInput in;
  const OneSpanStart start = StartOneSpan(in);
  EXPECT_NEAR(start.k, 1 / 3.5, 1e-6);
  EXPECT_NEAR(start.hn, 1 + 9 / 3.5, 1e-5);
  EXPECT_EQ(start.outcome, SpanOutcome::Settled);
  const OneSpanResult r = SolveOneSpan(in, start.hn);
  ASSERT_EQ(r.it.outcome, SpanOutcome::Settled);
  EXPECT_EQ(r.it.passes, 0);
  EXPECT_NEAR(r.it.hw, 3.5714, 1e-4);
  EXPECT_NEAR(r.it.dP1, 0.30802, 1e-4);
  EXPECT_NEAR(r.it.dP2, 1.52465, 1e-4);
  EXPECT_NEAR(r.pressureCoefficient, 0.1681, 1e-4);
  EXPECT_NEAR(r.it.F1, 0.45599, 1e-4);
  EXPECT_NEAR(r.it.F2, 0.32736, 1e-4);
  EXPECT_NEAR(r.w1, 0.5056, 1e-4);
  EXPECT_NEAR(r.w2, 0.7187, 1e-4);
}

// Orifice flow G = 3600·μ·F·√(2ρΔP) with the thermal head ΔP = g·Δh·Δρ, and
// w = G / (3600·F·ρ): what every settled result must satisfy, whatever the
// iteration did to reach it.
TEST(OneSpan, SettledAreasPassTheFlowsUnderTheThermalHead) {
  struct Case {
    float te, tw, tu, G1, G2, h1, h2, F1max, F2max, xi1, xi2;
  };
  const Case cases[] = {
      {20, 23, 26, 1000, 1000, 1, 10, 20, 20, 2, 5},
      {10, 18, 25, 30000, 25000, 1.5f, 12, 15, 30, 2.6f, 4.6f},
      {-5, 16, 22, 60000, 60000, 2, 14, 25, 12, 3.7f, 3.1f},
      {15, 20, 30, 20000, 16000, 1, 8, 14, 14, 2.4f, 5.3f},
  };
  for (const Case& c : cases) {
    OneSpanInput in{c.te, c.tw, c.tu, c.G1, c.G2, c.h1, c.h2, c.F1max, c.F2max, c.xi1, c.xi2};
    const OneSpanResult r = SolveOneSpan(in, StartOneSpan(in).hn);
    ASSERT_EQ(r.it.outcome, SpanOutcome::Settled) << c.G1;
    const double rhoE = 353.0 / (273 + c.te), rhoW = 353.0 / (273 + c.tw), rhoU = 353.0 / (273 + c.tu);
    const double hn = r.it.hw;
    const double dP1 = 9.81 * (hn - c.h1) * (rhoE - rhoW), dP2 = 9.81 * (c.h2 - hn) * (rhoE - rhoU);
    // The areas belong to the last pass, within the 1 mm the neutral zone
    // may still move.
    EXPECT_NEAR(3600 / std::sqrt(c.xi1) * r.it.F1 * std::sqrt(2 * rhoE * dP1), c.G1, 2e-3 * c.G1);
    EXPECT_NEAR(3600 / std::sqrt(c.xi2) * r.it.F2 * std::sqrt(2 * rhoU * dP2), c.G2, 2e-3 * c.G2);
    EXPECT_NEAR(r.w1, c.G1 / (3600 * r.it.F1 * rhoE), 1e-4);
    EXPECT_NEAR(r.w2, c.G2 / (3600 * r.it.F2 * rhoU), 1e-4);
    EXPECT_LE(r.it.F1, c.F1max * 1.001f);
    EXPECT_LE(r.it.F2, c.F2max * 1.001f);
  }
}

TEST(OneSpan, TooLittleLowerAreaRaisesTheNeutralZone) {
  OneSpanInput in;
  in.G1 = in.G2 = 40000;
  in.F1max = 15;
  // From 3 m the lower sashes would need 20.7 m2: the neutral zone rises
  // until 15 m2 pass the flow, near 4.8 m.
  const OneSpanResult r = SolveOneSpan(in, 3);
  ASSERT_EQ(r.it.outcome, SpanOutcome::Settled);
  EXPECT_NEAR(r.it.hw, 4.80, 0.02);
  EXPECT_GT(r.it.passes, 0);
  EXPECT_NEAR(r.it.F1, 15, 0.01);
}

TEST(OneSpan, OutcomesThatShowAMessage) {
  OneSpanInput in;
  // Both areas too small at once.
  in.G1 = in.G2 = 200000;
  EXPECT_EQ(SolveOneSpan(in, StartOneSpan(in).hn).it.outcome, SpanOutcome::EnlargeAll);
  // The neutral zone at the upper openings (Up at hn = h2), or at the lower.
  in = OneSpanInput{};
  EXPECT_EQ(SolveOneSpan(in, in.h2).it.outcome, SpanOutcome::EnlargeLower);
  EXPECT_EQ(SolveOneSpan(in, in.h2).it.hw, in.h2);
  EXPECT_EQ(SolveOneSpan(in, in.h1).it.outcome, SpanOutcome::EnlargeUpper);
  // Equal heights: the first check already asks for more lower area.
  in.h2 = in.h1;
  EXPECT_EQ(SolveOneSpan(in, StartOneSpan(in).hn).it.outcome, SpanOutcome::EnlargeLower);
}

TEST(OneSpan, EstimateOutsideItsRangeAsksForArea) {
  OneSpanInput in;
  in.F1max = 0.5f;  // X = (0.5/20)² · 2.5: k near 1
  EXPECT_EQ(StartOneSpan(in).outcome, SpanOutcome::EnlargeLower);
  in = OneSpanInput{};
  in.F2max = 0.5f;
  EXPECT_EQ(StartOneSpan(in).outcome, SpanOutcome::EnlargeUpper);
}

TEST(OneSpan, OutdoorAirNotColderIsRefusedBeforeAnyRoot) {
  for (float te : {23.0f, 26.0f, 30.0f}) {
    OneSpanInput in;
    in.te = te;
    EXPECT_EQ(SolveOneSpan(in, StartOneSpan(in).hn).it.outcome, SpanOutcome::BadTemperatures) << te;
  }
}

TEST(OneSpan, AirDensityAgreesWithTheIdealGasLaw) {
  // p / (R·T) at 101325 Pa, R = 287.05 J/(kg·K), within 0.1 % from -20 to 60 °C.
  for (float t = -20; t <= 60; t += 10)
    EXPECT_NEAR(frame::AirDensity(t), 101325 / (287.05 * (273.15 + t)), 1e-3 * frame::AirDensity(t)) << t;
}

}  // namespace
}  // namespace mirl27
