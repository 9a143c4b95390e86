/*
 * Finds how much air passes between three spans in a row, working from the heights of their
 * neutral zones. StartThreeSpans comes first, because both exchange functions read the neutral
 * zones it leaves in the shared state and the hot one also needs its heat content. The resulting
 * flows Gx1 and Gx3, positive into the outer spans, then go into HeatBalanceThreeSpans.
 */
#include "ventilation/mirl27/three_span.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl27 {

using frame::AirDensity;

float OpeningsCentre(const ThreeSpanState& s) { return (double(s.hc12) + s.hc23) / 2; }

void StartThreeSpans(ThreeSpanState& s) {
  s.span1.hn = StartEstimate(s.span1);
  s.span3.hn = StartEstimate(s.span3);
  MiddleSpan& m = s.m;
  if (!m.hot) {
    s.Gx1 = s.Gx3 = 0;
  } else {
    const float hb = OpeningsCentre(s);
    const float mub = (double(s.mu12) + s.mu23) / 2;
    const float Ab = (double(s.A12) + s.A23) / 2;
    const double ratio = platform::Div(double(mub) * Ab, double(m.mu) * m.F2max);
    // Divides the height between hb and h2 by the squared ratio: with hb = 4 and h2 = 10, a ratio
    // of 1 gives 7 and a ratio of 2 gives 5.2. The result is then raised to the outer zones and,
    // last, kept under h2.
    m.hn = hb + platform::Div(double(m.h2) - hb, ratio * ratio + 1);
    if (m.hn < s.span1.hn) m.hn = s.span1.hn;
    if (m.hn < s.span3.hn) m.hn = s.span3.hn;
    if (m.hn >= m.h2) m.hn = hb + 0.98f * (double(m.h2) - hb);
  }
  m.Hsum = double(s.Gx1) * s.span1.tw + double(s.Gx3) * s.span3.tw + double(m.Gl) * m.tw + double(m.Ge) * m.tu;
  platform::CheckArithmetic();
}

void ColdExchange(ThreeSpanState& s) {
  MiddleSpan& m = s.m;
  const float rhoE = AirDensity(s.te);
  float e = 0;
  for (int pass = 0; pass < 20; ++pass) {
    const float dPa = (double(s.span1.hn) - s.span1.h1) * (double(rhoE) - AirDensity(s.span1.tu)) * 9.81f - e;
    s.Gx1 = SignedFlow(dPa, rhoE, 3600.0 * s.A12 * s.mu12);
    const float dPb = (double(s.span3.hn) - s.span3.h1) * (double(rhoE) - AirDensity(s.span3.tu)) * 9.81f - e;
    s.Gx3 = SignedFlow(dPb, rhoE, 3600.0 * s.A23 * s.mu23);
    const float Gt = double(s.Gx1) + s.Gx3 + m.Gl;
    const double v = platform::Div(Gt, double(m.mu) * m.F2max * 3600);
    e = 0.5f * double(e) + 0.5f * platform::Div(v * v, 2.0 * rhoE);
    // While both are positive this brings the loss below the head: a loss of 6 against a head of 3
    // becomes 3 / 9 * 6 = 2.
    if (e > dPa) e = platform::Div(dPa, double(e) + dPa) * e;
    if (e > dPb) e = platform::Div(dPb, double(e) + dPb) * e;
    platform::CheckArithmetic();
  }
  m.Ge = -(double(s.Gx1) + s.Gx3 + m.Gl);
  platform::CheckArithmetic();
}

namespace {

// The flow into an outer span through its opening from the hot middle span:
// from the span with the higher neutral zone into the other.
float HotOpeningFlow(const SpanData& outer, const MiddleSpan& m, float A, float mu) {
  const double factor = 3600.0 * A * mu;
  // With the higher zone in the outer span the middle span supplies the air, so its density at
  // m.tw sets the flow. Otherwise the outer span supplies it, and the minus makes the result an
  // outflow.
  if (outer.hn > m.hn) {
    const double dP = (double(outer.hn) - m.hn) * (double(AirDensity(m.tw)) - AirDensity(outer.tu)) * 9.81f;
    return SignedFlow(dP, AirDensity(m.tw), factor);
  }
  const double dP = (double(m.hn) - outer.hn) * (double(AirDensity(outer.tw)) - AirDensity(m.tu)) * 9.81f;
  return -SignedFlow(dP, AirDensity(outer.tw), factor);
}

}  // namespace

bool HotExchange(ThreeSpanState& s, const std::function<float()>& askF2max) {
  MiddleSpan& m = s.m;
  for (int pass = 0; pass < 100; ++pass) {
    s.Gx1 = HotOpeningFlow(s.span1, m, s.A12, s.mu12);
    s.Gx3 = HotOpeningFlow(s.span3, m, s.A23, s.mu23);
    m.Ge = -(double(s.Gx1) + s.Gx3 + m.Gl);
    const double heat = m.Hsum - double(s.Gx1) * s.span1.tw - double(s.Gx3) * s.span3.tw - double(m.Gl) * m.tw;
    const float Gc = platform::Div(heat, m.tu);
    // Equal balances (both zero included) have settled.
    if (m.Ge == Gc) return true;
    // The difference is taken relative to the mean: 1000 against 1001 gives 2 / 2001, just under
    // the limit.
    if (2 * std::fabs(double(m.Ge) - Gc) / (std::fabs(double(m.Ge)) + std::fabs(double(Gc))) < 0.001f) return true;
    m.tu = platform::Div(heat, m.Ge);
    const double dPu = (double(m.h2) - m.hn) * (double(AirDensity(m.tw)) - AirDensity(m.tu)) * 9.81f;
    // 7200 is 2 * 3600: the mean of the two flows, brought from kg/h to kg/s.
    m.F2 = platform::Div(double(Gc) + m.Ge, platform::Sqrt(std::fabs(2 * dPu * AirDensity(m.tu))) * m.mu * 7200);
    if (dPu < 0) m.F2 = -m.F2;
    platform::CheckArithmetic();
    if (m.F2 > m.F2max) m.F2max = askF2max();
  }
  return false;
}

void HeatBalanceThreeSpans(ThreeSpanState& s) {
  const float tm = s.m.hot ? s.m.tw : s.te;
  HeatBalance(s.span1, tm, s.Gx1, s.te);
  HeatBalance(s.span3, tm, s.Gx3, s.te);
}

}  // namespace mirl27
