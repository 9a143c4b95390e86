// One span of a workshop and the neutral-zone iteration that finds the open
// areas of its lower (supply) and upper (exhaust) openings. Heights in m from
// the floor, temperatures in °C, air flows in kg/h, areas in m2, Pa.
#pragma once

namespace mirl27 {

struct SpanData {
  float tw = 23;      // working-zone air temperature
  float tu = 26;      // leaving (upper-zone) air temperature
  float G1 = 1000;    // air entered through the lower sashes
  float G2 = 1000;    // air entered through the upper sashes
  float h1 = 1;       // height of the centre of the lower openings
  float h2 = 10;      // height of the centre of the upper openings
  float F1max = 20;   // maximum area of the lower sashes
  float F2max = 20;   // maximum area of the upper sashes
  float mu1 = 0.5f;   // discharge coefficient of the lower opening
  float mu2 = 0.45f;  // discharge coefficient of the upper opening
  // Derived when the span's form ends, then replaced by the calculation.
  float Q = 0;        // heat term
  float Gl = 0;       // lower-zone exhaust
  float Gs = 0;       // current supply through the lower openings
  float Ge = 0;       // current exhaust through the upper openings
  float F1 = 0, F2 = 0;  // result areas
  float hn = 0;       // neutral-zone height (start estimate or the user's)
};

// Q = (G1 − G2)·tw + G2·tu − G1·te.
float HeatTerm(const SpanData& s, float te);
// What the end of a span's form sets: the flows, the lower exhaust, the
// areas at their maxima and the heat term.
void FinishSpanEntry(SpanData& s, float te);

// The pressure-distribution estimate of a form: X = (F1max·G2·μ1 /
// (F2max·G1·μ2))², k = 1 / (X + 1).
float PressureDistribution(float F1max, float F2max, float G1, float G2, float mu1, float mu2);

// The start estimate of the neutral zone of a span of two or three:
// h1 + (h2 − h1) / ((μ1·F1max / (μ2·F2max))² + 1).
float StartEstimate(const SpanData& s);

// The discharge coefficient of the opening between spans, from its area and
// the workshop's mean height and length: r = A / (Ls·H),
// ξ = 2.4 / (1 + 1.4r + (1.45r)⁴ + (1.3r)⁸)^1.5, μ = 1 / √ξ.
float OpeningDischarge(float A, float H, float Ls);

// The flow through an opening under a pressure difference, sqrt(2·ΔP·ρ)
// times the factor, with the sign of ΔP: a negative head reverses the flow
// instead of taking the root of a negative number.
double SignedFlow(double dP, double rho, double factor);

enum class SpanOutcome {
  Settled,
  BadTemperatures,  // outdoor air not colder than the span's air
  NoSolution,       // not settled after 101 passes
  EnlargeLower,     // the neutral zone reached 0.95 of the span's height
  EnlargeUpper,     // the neutral zone fell to 0.02 of it
  EnlargeAll,       // both areas above their maxima
};

struct SpanIteration {
  SpanOutcome outcome = SpanOutcome::Settled;
  float hw = 0;            // the neutral-zone height where it ended
  float F1 = 0, F2 = 0;    // the areas of the last pass
  float dP1 = 0, dP2 = 0;  // the heads across the lower and upper openings
  int passes = 0;
};

// From the neutral-zone height hw: the areas that pass the flows Gs and Ge
// under the thermal heads; while an area exceeds its maximum the neutral zone
// moves (up for the lower openings, down for the upper ones) until it
// settles within 0.001 m. At most 101 passes.
SpanIteration IterateSpan(const SpanData& s, float te, float hw);

}  // namespace mirl27

namespace mirl27 {

// The heat balance of a span that takes the air flow Gx from a neighbour at
// tNeighbour: Ge = ((tNeighbour − te)·Gx + (te − tw)·Gl + Q) / (tu − te), and
// the supply that keeps its mass balance, Gs = Ge − Gx + Gl.
void HeatBalance(SpanData& s, float tNeighbour, float Gx, float te);

}  // namespace mirl27
