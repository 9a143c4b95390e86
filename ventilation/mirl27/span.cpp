/*
 * Finds a span's open areas by shifting its neutral zone until they fit, and balances the air
 * exchanged with a neighbour. The iteration reads Gs and Ge without changing the span, so the
 * entry step or the heat balance must set them first.
 */
#include "ventilation/mirl27/span.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl27 {

using frame::AirDensity;

float HeatTerm(const SpanData& s, float te) {
  return (double(s.G1) - s.G2) * s.tw + double(s.G2) * s.tu - double(s.G1) * te;
}

void FinishSpanEntry(SpanData& s, float te) {
  s.Gs = s.G1;
  s.Ge = s.G2;
  s.Gl = double(s.G1) - s.G2;
  s.F1 = s.F1max;
  s.F2 = s.F2max;
  s.Q = HeatTerm(s, te);
}

float PressureDistribution(float F1max, float F2max, float G1, float G2, float mu1, float mu2) {
  const double ratio = platform::Div(double(F1max) * G2 * mu1, double(F2max) * G1 * mu2);
  const float X = ratio * ratio;
  const float k = platform::Div(1.0, X + 1.0);
  platform::CheckArithmetic();
  return k;
}

// With the default span the ratio is 10 / 9, so hn = 1 + 9 / 2.235 = 5.03 m.
float StartEstimate(const SpanData& s) {
  const double ratio = platform::Div(double(s.mu1) * s.F1max, double(s.mu2) * s.F2max);
  const float hn = s.h1 + platform::Div(double(s.h2) - s.h1, ratio * ratio + 1);
  platform::CheckArithmetic();
  return hn;
}

// As A approaches 0 the sum tends to 1, giving ξ = 2.4 and μ = 0.645; a larger opening raises μ.
float OpeningDischarge(float A, float H, float Ls) {
  const float r = platform::Div(A, double(Ls) * H);
  const double sum = 1 + 1.4f * double(r) + std::pow(1.45f * double(r), 4) + std::pow(1.3f * double(r), 8);
  const float xi = platform::Div(2.4f, platform::Pow(sum, 1.5f));
  const float mu = platform::Div(1.0, platform::Sqrt(xi));
  platform::CheckArithmetic();
  return mu;
}

double SignedFlow(double dP, double rho, double factor) {
  const double root = platform::Sqrt(2 * std::fabs(dP) * rho) * factor;
  return dP < 0 ? -root : root;
}

SpanIteration IterateSpan(const SpanData& s, float te, float hw) {
  SpanIteration it;
  it.hw = hw;
  if (s.tu <= te || s.tw <= te) {
    it.outcome = SpanOutcome::BadTemperatures;
    return it;
  }
  const float rhoW = AirDensity(s.tw);
  const float rhoU = AirDensity(s.tu);
  const float rhoE = AirDensity(te);
  const double span = double(s.h2) - s.h1;
  float previous = hw;
  for (;;) {
    platform::CheckArithmetic();
    if (it.passes > 100) {
      it.outcome = SpanOutcome::NoSolution;
      break;
    }
    // These two limits come before the heads are computed: they keep hw strictly between h1 and
    // h2, so both roots below have positive arguments.
    if (double(hw) - s.h1 >= 0.95f * span) {
      it.outcome = SpanOutcome::EnlargeLower;
      break;
    }
    if (double(hw) - s.h1 <= 0.02f * span) {
      it.outcome = SpanOutcome::EnlargeUpper;
      break;
    }
    it.dP1 = (double(hw) - s.h1) * (double(rhoE) - rhoW) * 9.81f;
    it.dP2 = (double(s.h2) - hw) * (double(rhoE) - rhoU) * 9.81f;
    it.F1 = platform::Div(s.Gs, platform::Sqrt(2.0 * it.dP1 * rhoE) * s.mu1 * 3600);
    it.F2 = platform::Div(s.Ge, platform::Sqrt(2.0 * it.dP2 * rhoU) * s.mu2 * 3600);
    if (it.F2 > s.F2max && it.F1 > s.F1max) {
      it.outcome = SpanOutcome::EnlargeAll;
      break;
    }
    // At most one of the two shifts applies, since both areas too large has already ended the
    // loop. With h1 = 1, hw = 4, F1 = 24 and F1max = 20, hw becomes 1 + 3 · 1.2 = 4.6.
    if (it.F1 > s.F1max) hw = s.h1 + (double(hw) - s.h1) * platform::Div(it.F1, s.F1max);
    if (it.F2 > s.F2max) hw = s.h1 + (double(hw) - s.h1) * platform::Div(s.F2max, it.F2);
    // On settling, the areas and heads belong to the height before the last shift, at most 0.001 m
    // away.
    if (std::fabs(double(hw) - previous) > 0.001f) {
      ++it.passes;
      previous = hw;
      continue;
    }
    it.outcome = SpanOutcome::Settled;
    break;
  }
  it.hw = hw;
  platform::CheckArithmetic();
  return it;
}

}  // namespace mirl27

namespace mirl27 {

void HeatBalance(SpanData& s, float tNeighbour, float Gx, float te) {
  // Q and Gl must match the current entry. With Gx = 0 the formula returns the entered flows: te =
  // 20, tw = 23, tu = 26, G1 = 1200, G2 = 1000 give Q = 6600, Ge = (6600 − 600) / 6 = 1000 and Gs
  // = 1200.
  s.Ge = platform::Div((double(tNeighbour) - te) * Gx + (double(te) - s.tw) * s.Gl + s.Q, double(s.tu) - te);
  s.Gs = double(s.Ge) - Gx + s.Gl;
  platform::CheckArithmetic();
}

}  // namespace mirl27
