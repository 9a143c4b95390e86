/*
 * Adapts the one-span form to the general span iteration and turns its areas into velocities. The
 * form gives a start height, and the solver takes any height, so it can be rerun from a shifted
 * one; every call rebuilds the span from the input.
 */
#include "ventilation/mirl27/one_span.h"

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl27 {

SpanData OneSpanAsSpan(const OneSpanInput& in) {
  SpanData s;
  s.tw = in.tw;
  s.tu = in.tu;
  s.G1 = in.G1;
  s.G2 = in.G2;
  s.Gs = in.G1;
  s.Ge = in.G2;
  s.h1 = in.h1;
  s.h2 = in.h2;
  s.F1max = in.F1max;
  s.F2max = in.F2max;
  s.mu1 = platform::Div(1.0, platform::Sqrt(in.xi1));
  s.mu2 = platform::Div(1.0, platform::Sqrt(in.xi2));
  return s;
}

OneSpanStart StartOneSpan(const OneSpanInput& in) {
  const SpanData s = OneSpanAsSpan(in);
  OneSpanStart start;
  start.k = PressureDistribution(in.F1max, in.F2max, in.G1, in.G2, s.mu1, s.mu2);
  // With the defaults X = 2.5, so k = 1 / 3.5 = 0.286 and hn = 1 + 0.286 · 9 = 3.57 m.
  start.hn = in.h1 + start.k * (double(in.h2) - in.h1);
  if (start.k >= 0.95f)
    start.outcome = SpanOutcome::EnlargeLower;
  else if (start.k <= 0.02f)
    start.outcome = SpanOutcome::EnlargeUpper;
  platform::CheckArithmetic();
  return start;
}

OneSpanResult SolveOneSpan(const OneSpanInput& in, float hn) {
  OneSpanResult r;
  r.it = IterateSpan(OneSpanAsSpan(in), in.te, hn);
  // Velocities stay 0 here; with bad temperatures the areas are still 0 and could not be divisors.
  if (r.it.outcome != SpanOutcome::Settled) return r;
  r.pressureCoefficient = platform::Div(r.it.dP1, double(r.it.dP1) + r.it.dP2);
  r.w1 = platform::Div(in.G1, double(r.it.F1) * 3600 * frame::AirDensity(in.te));
  r.w2 = platform::Div(in.G2, double(r.it.F2) * 3600 * frame::AirDensity(in.tu));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl27
