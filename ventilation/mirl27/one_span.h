// Aeration of a one-span workshop: the neutral zone and the open areas of
// the lower and upper sashes that pass the given air flows.
#pragma once

#include "ventilation/mirl27/span.h"

namespace mirl27 {

struct OneSpanInput {
  float te = 20;      // outdoor (supply) air temperature, °C
  float tw = 23;      // working-zone air temperature, °C
  float tu = 26;      // leaving (upper-zone) air temperature, °C
  float G1 = 1000;    // air through the lower sashes, kg/h
  float G2 = 1000;    // air through the upper sashes, kg/h
  float h1 = 1;       // height of the centre of the lower openings, m
  float h2 = 10;      // height of the centre of the upper openings, m
  float F1max = 20;   // maximum area of the lower sashes, m2
  float F2max = 20;   // maximum area of the upper sashes, m2
  float xi1 = 2;      // КМС of the lower opening
  float xi2 = 5;      // КМС of the upper opening
};

// The span the iteration works on: flows as entered, μ = 1 / √ξ.
SpanData OneSpanAsSpan(const OneSpanInput& in);

// The start of a calculation: the pressure-distribution estimate k and the
// neutral zone it gives, and whether k already says that an area must grow
// (EnlargeLower for k ≥ 0.95, EnlargeUpper for k ≤ 0.02, else Settled).
struct OneSpanStart {
  float k = 0;
  float hn = 0;
  SpanOutcome outcome = SpanOutcome::Settled;
};
OneSpanStart StartOneSpan(const OneSpanInput& in);

struct OneSpanResult {
  SpanIteration it;      // outcome, areas and heads; it.hw is the new hn
  float pressureCoefficient = 0;  // ΔP1 / (ΔP1 + ΔP2)
  float w1 = 0, w2 = 0;  // velocities in the lower and upper openings, m/s
};
// The iteration from the neutral zone hn, then the velocities.
OneSpanResult SolveOneSpan(const OneSpanInput& in, float hn);

}  // namespace mirl27
