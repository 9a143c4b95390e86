// The relative heating load at which the heating graph gives a chosen network
// supply temperature, and the chord search it is found with.
//
// Shared by the heat-supply programs (the substation program uses the same
// solver and search): this file depends on nothing but the platform, so it can
// move to a common directory as it stands.
#pragma once
#include <functional>

namespace heatsupply {

// The sign of a value: -1, 0 or +1.
int Sign(double v);

// Chord search for the fixed point x = g(x).
//
// From the points a = start and b = start + step: evaluate a and keep the sign
// of g(a); evaluate b. Each pass stops when the last step was below the
// tolerance; else it takes the chord point of g(x) - x through a and b,
// evaluates it and stops when |x - g(x)| is below the tolerance. A chord point
// whose g has the kept sign replaces a; any other replaces b and the search
// starts again from a. The evaluation may move its trial point (by reference)
// and returns false when the point cannot be evaluated at all.
//
// The search is bounded: after maxEvaluations evaluations, or when an
// evaluation fails, it gives up (converged false). x is the last point
// evaluated.
using ChordValue = std::function<bool(float& x, float& g)>;
struct ChordSearch {
  float start = 0;
  float step = 0.01f;
  float tolerance = 0.001f;
  int maxEvaluations = 1000;
};
struct ChordResult {
  float x = 0;
  float g = 0;
  bool converged = false;
};
ChordResult ChordFixedPoint(const ChordSearch& search, const ChordValue& value);

// The network supply by the heating graph solved for the relative load x:
// g(x) = ((A - B) - (C - B) x^0.8) / (D - C).
double RelativeLoadGraph(double x, double A, double B, double C, double D);

// SolveRelativeLoad: x is the start value (0 means 0.5) and receives the
// relative heating load at which the network supply equals A; B is the indoor
// temperature, C the mean design temperature of the heating system's water,
// D the design network supply, E the design outdoor temperature, F the design
// network return. Sets Tout = B - (B - E) x, the outdoor temperature at that
// point, and Tret = A - (D - F) x, the network return there. Returns false
// when the search finds no root within its bound (the outputs then hold the
// last point reached).
bool SolveRelativeLoad(float& x, float A, float B, float C, float D, float& Tout, float& Tret,
                       float E, float F);

}  // namespace heatsupply
