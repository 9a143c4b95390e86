// The calculations of two- and three-span workshops: the opening between
// spans, the exchange, and the mass and heat balances every span must keep.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"
#include "ventilation/mirl27/span.h"
#include "ventilation/mirl27/three_span.h"
#include "ventilation/mirl27/two_span.h"

namespace mirl27 {
namespace {

TEST(Opening, DischargeCoefficientOfALargeOpening) {
  // r = 1/600: ξ = 2.3916, μ = 0.6466, about the 0.65 of a sharp opening.
  EXPECT_NEAR(OpeningDischarge(1, 12, 50), 0.6466f, 1e-4);
  // A very small opening tends to ξ = 2.4.
  EXPECT_NEAR(OpeningDischarge(1e-4f, 12, 50), 1 / std::sqrt(2.4f), 1e-4);
  EXPECT_THROW(OpeningDischarge(1, 0, 50), platform::RunTimeError);
}

TEST(Opening, NegativeHeadReversesTheFlow) {
  EXPECT_DOUBLE_EQ(SignedFlow(2, 1.2, 10), std::sqrt(4.8) * 10);
  EXPECT_DOUBLE_EQ(SignedFlow(-2, 1.2, 10), -std::sqrt(4.8) * 10);
  EXPECT_DOUBLE_EQ(SignedFlow(0, 1.2, 10), 0);
}

TwoSpanState Defaults() {
  TwoSpanState s;
  for (SpanData& span : s.span) {
    FinishSpanEntry(span, s.te);
    span.hn = StartEstimate(span);
  }
  s.muo = OpeningDischarge(s.A, s.H, s.Ls);
  return s;
}

// Two passes of span iterations, exchange and heat balances.
void Calculate(TwoSpanState& s) {
  for (int pass = 0; pass < 2; ++pass) {
    for (SpanData& span : s.span) {
      const SpanIteration it = IterateSpan(span, s.te, span.hn);
      ASSERT_EQ(it.outcome, SpanOutcome::Settled);
      span.F1 = it.F1;
      span.F2 = it.F2;
    }
    ExchangeTwoSpans(s);
    HeatBalanceTwoSpans(s);
  }
}

void ExpectBalances(const SpanData& s, float Gx, float tNeighbour, float te) {
  // Mass: Gs + Gx = Ge + Gl. Heat: Ge·(tu − te) = Gx·(tn − te) + Gl·(te − tw) + Q.
  EXPECT_NEAR(double(s.Gs) + Gx, double(s.Ge) + s.Gl, 0.05);
  EXPECT_NEAR(double(s.Ge) * (s.tu - te), double(Gx) * (tNeighbour - te) + double(s.Gl) * (te - s.tw) + s.Q, 0.5);
}

TEST(TwoSpan, EqualSpansExchangeNothing) {
  TwoSpanState s = Defaults();
  EXPECT_NEAR(s.span[0].hn, 5.02762, 1e-4);
  EXPECT_NEAR(s.span[0].Q, 6000, 1e-3);
  Calculate(s);
  EXPECT_EQ(s.Gx1, 0);
  EXPECT_EQ(s.Gx2, 0);
  for (const SpanData& span : s.span) {
    EXPECT_NEAR(span.F1, 0.51527, 1e-4);
    EXPECT_NEAR(span.F2, 0.36992, 1e-4);
    EXPECT_NEAR(span.Gs, 1000, 1e-3);
    EXPECT_NEAR(span.Ge, 1000, 1e-3);
  }
}

TEST(TwoSpan, AirEntersTheSpanWithTheHigherNeutralZone) {
  // Span 1's neutral zone at 7 m puts it deeper under the outdoor pressure
  // than span 2 (5.03 m): 1730 kg/h go from span 2 into span 1. The heat
  // balance of span 1 (Q = 6000, inflow at tw2 = 23) then gives
  // Ge1 = (3·1730 + 6000) / 6 = 1865 and Gs1 = 1865 − 1730 = 135; span 2 the
  // mirror image.
  TwoSpanState s = Defaults();
  s.span[0].hn = 7;
  Calculate(s);
  EXPECT_NEAR(s.Gx1, 1729.85, 0.05);
  EXPECT_EQ(s.Gx2, -s.Gx1);
  EXPECT_NEAR(s.span[0].Gs, 135.08, 0.05);
  EXPECT_NEAR(s.span[0].Ge, 1864.92, 0.05);
  EXPECT_NEAR(s.span[1].Gs, 1864.92, 0.05);
  EXPECT_NEAR(s.span[1].Ge, 135.08, 0.05);
  ExpectBalances(s.span[0], s.Gx1, s.span[1].tw, s.te);
  ExpectBalances(s.span[1], s.Gx2, s.span[0].tw, s.te);
}

// The indoor pressure over the outdoor one at height z in a span, from the
// hydrostatics of ideal-gas air at 101325 Pa (R = 287 J/(kg·K)): zero at
// the neutral zone, falling by (ρe − ρ)·g per metre below it.
double IndoorOverpressure(const SpanData& span, float te, double z) {
  auto rho = [](double t) { return 101325 / (287 * (273.15 + t)); };
  return (rho(te) - rho(span.tw)) * 9.81 * (z - span.hn);
}

TEST(TwoSpan, ExchangeGoesFromTheHigherPressureToTheLower) {
  // Either order of the neutral zones, equal and unequal spans: at the
  // opening (2 m, in the working zone of both) the air must leave the span
  // that stands at the higher pressure.
  struct Case {
    float hn1, hn2;
    float tw2, tu2;
  } cases[] = {
      {7, 5.02762f, 23, 26},
      {5.02762f, 7, 23, 26},
      {4, 8, 25, 31},
      {8, 4, 25, 31},
  };
  for (const Case& c : cases) {
    TwoSpanState s = Defaults();
    s.span[0].hn = c.hn1;
    s.span[1].hn = c.hn2;
    s.span[1].tw = c.tw2;
    s.span[1].tu = c.tu2;
    ExchangeTwoSpans(s);
    const double p1 = IndoorOverpressure(s.span[0], s.te, 2);
    const double p2 = IndoorOverpressure(s.span[1], s.te, 2);
    SCOPED_TRACE(testing::Message() << "hn1 " << c.hn1 << " hn2 " << c.hn2 << " tw2 " << c.tw2);
    ASSERT_NE(p1, p2);
    if (p2 > p1) {
      EXPECT_GT(s.Gx1, 0);
    } else {
      EXPECT_GT(s.Gx2, 0);
    }
    EXPECT_EQ(s.Gx2, -s.Gx1);
  }
}

TEST(TwoSpan, BalancesHoldForUnequalSpans) {
  TwoSpanState s = Defaults();
  s.span[1].tw = 25;
  s.span[1].tu = 31;
  s.span[1].G1 = 3000;
  s.span[1].G2 = 2500;
  FinishSpanEntry(s.span[1], s.te);
  s.span[1].hn = 6;
  Calculate(s);
  EXPECT_GT(s.Gx2, 0);  // span 2's higher neutral zone draws air from span 1
  ExpectBalances(s.span[0], s.Gx1, s.span[1].tw, s.te);
  ExpectBalances(s.span[1], s.Gx2, s.span[0].tw, s.te);
}

TEST(TwoSpan, EqualLeavingAndOutdoorTemperatureDividesByZero) {
  TwoSpanState s = Defaults();
  s.span[0].tu = s.te;
  try {
    HeatBalanceTwoSpans(s);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

ThreeSpanState ThreeDefaults(bool hot) {
  ThreeSpanState s;
  FinishSpanEntry(s.span1, s.te);
  FinishSpanEntry(s.span3, s.te);
  s.mu12 = OpeningDischarge(s.A12, s.H, s.Ls);
  s.mu23 = OpeningDischarge(s.A23, s.H, s.Ls);
  s.m.hot = hot;
  return s;
}

void OuterSpans(ThreeSpanState& s) {
  for (SpanData* span : {&s.span1, &s.span3}) {
    const SpanIteration it = IterateSpan(*span, s.te, span->hn);
    ASSERT_EQ(it.outcome, SpanOutcome::Settled);
    span->F1 = it.F1;
    span->F2 = it.F2;
  }
}

TEST(ThreeSpan, ColdMiddleSpanTakesOutdoorAirThroughItsLantern) {
  ThreeSpanState s = ThreeDefaults(false);
  s.m.Gl = 500;
  StartThreeSpans(s);
  EXPECT_EQ(s.Gx1, 0);
  for (int pass = 0; pass < 2; ++pass) {
    OuterSpans(s);
    ColdExchange(s);
    HeatBalanceThreeSpans(s);
  }
  EXPECT_GT(s.Gx1, 0);
  EXPECT_GT(s.Gx3, 0);
  EXPECT_LT(s.m.Ge, 0);
  // The middle span's mass balance, and the outer spans' balances with air
  // at the outdoor temperature from the middle.
  EXPECT_NEAR(double(s.m.Ge) + s.Gx1 + s.Gx3 + s.m.Gl, 0, 1e-2);
  ExpectBalances(s.span1, s.Gx1, s.te, s.te);
  ExpectBalances(s.span3, s.Gx3, s.te, s.te);
}

TEST(ThreeSpan, HotMiddleSpanStartEstimate) {
  ThreeSpanState s = ThreeDefaults(true);
  s.m.tu = 30;
  StartThreeSpans(s);
  // hb = 0.5, μb·Ab / (μm·F2maxm) = 0.723: 0.5 + 9.5 / 1.523.
  EXPECT_NEAR(s.span1.hn, 5.02762, 1e-4);
  EXPECT_NEAR(s.m.hn, 6.672, 1e-3);
  // Openings much larger than the lantern put the estimate low; it is
  // raised to the outer spans' neutral zones.
  s.A12 = s.A23 = 40;
  StartThreeSpans(s);
  EXPECT_FLOAT_EQ(s.m.hn, s.span1.hn);
  // Raised to or above the lantern, it is put back just below it.
  s.m.h2 = 4;
  StartThreeSpans(s);
  EXPECT_NEAR(s.m.hn, 0.5 + 0.98 * 3.5, 1e-5);
}

TEST(ThreeSpan, HotExchangeSettlesOnTheMiddleSpansBalances) {
  ThreeSpanState s = ThreeDefaults(true);
  s.m.tw = 24;
  s.m.tu = 32;
  s.m.Ge = 3000;
  s.Gx1 = s.Gx3 = -500;  // 500 kg/h into the middle span through each opening
  s.m.Gl = -(double(s.Gx1) + s.Gx3 + s.m.Ge);
  StartThreeSpans(s);
  int asked = 0;
  for (int pass = 0; pass < 2; ++pass) {
    OuterSpans(s);
    ASSERT_TRUE(HotExchange(s, [&] { ++asked; return 1000.0f; }));
    HeatBalanceThreeSpans(s);
  }
  // Mass and heat of the middle span: the exhaust leaves at its leaving
  // temperature what the heat content says.
  EXPECT_NEAR(double(s.m.Ge) + s.Gx1 + s.Gx3 + s.m.Gl, 0, 1e-2);
  const double heat = s.m.Hsum - double(s.Gx1) * s.span1.tw - double(s.Gx3) * s.span3.tw - double(s.m.Gl) * s.m.tw;
  EXPECT_NEAR(s.m.Ge * double(s.m.tu), heat, 2e-3 * std::fabs(heat));
  ExpectBalances(s.span1, s.Gx1, s.m.tw, s.te);
  ExpectBalances(s.span3, s.Gx3, s.m.tw, s.te);
}

TEST(ThreeSpan, HotExchangeWithNoLeavingTemperatureDividesByZero) {
  ThreeSpanState s = ThreeDefaults(true);  // tum = 0 as the defaults have it
  StartThreeSpans(s);
  try {
    HotExchange(s, [] { return 20.0f; });
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace mirl27
