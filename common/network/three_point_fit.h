// The fit of a machine characteristic y = a + b·x − c·x² through three points
// (a fan's pressure rise against its flow, a pump's head against its flow). The
// parabola passes through all three points exactly; their order does not
// matter. The callers' dialogs (units, prompts, what follows a refusal) are
// their own.
#pragma once

namespace network {

struct CurvePoint {
  float x = 0;  // flow, in the caller's unit
  float y = 0;  // pressure or head
};

struct CurveCoefficients {
  float a = 0;
  float b = 0;
  float c = 0;
};

// True when no two of the three points share their x, so the fit exists.
bool DistinctAbscissae(const CurvePoint& p1, const CurvePoint& p2, const CurvePoint& p3);

// FitThreePointCurve: a, b and c through the three points. Two equal x divide
// by zero (error 11); callers ask again before that.
CurveCoefficients FitThreePointCurve(const CurvePoint& p1, const CurvePoint& p2,
                                     const CurvePoint& p3);

// y of the fitted curve at x: a + b·x − c·x².
float CurveValue(const CurveCoefficients& k, float x);

}  // namespace network
