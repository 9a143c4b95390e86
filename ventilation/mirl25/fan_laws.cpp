/*
 * Converts a fan's catalogue curves to its current speed, impeller size and grouping, and finds
 * where the pressure curve meets the network. Curves have the form A + B·x - C·x², with x the flow
 * in thousand m3/h. FanLaws builds the pressure curve first, since the operating point needs it,
 * and then the curve asked for. The fan is an output too: its working range and its network value
 * with the diaphragm are rewritten on the way. AxisScale reads that range, so it belongs after
 * FanLaws.
 */
#include "ventilation/mirl25/fan_laws.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl25 {
namespace {

using platform::Div;
using platform::Pow;
using platform::Sqrt;

// A false flag means that correction is skipped, and its ratio stays at the neutral 1.
struct Ratios {
  bool speed = false, diameter = false, parallel = false, series = false;
  float r = 1, d = 1, n = 1;
};

Ratios RatiosOf(const Fan& fan) {
  Ratios q;
  if (fan.col[kSpeed] > 0 && fan.col[kNominalSpeed] > 0) {
    q.speed = true;
    // 1200 rpm on a 1500 rpm fan gives 0.8. A zero in either column counts as not given.
    q.r = static_cast<float>(double(fan.col[kSpeed]) / fan.col[kNominalSpeed]);
  }
  if (fan.col[kDiameter] > 0 && fan.col[kCatalogueDiameter] > 0) {
    q.diameter = true;
    q.d = static_cast<float>(double(fan.col[kDiameter]) / fan.col[kCatalogueDiameter]);
  }
  if (fan.col[kGroupKind] != 0 && fan.col[kGroupSize] > 1) {
    q.n = fan.col[kGroupSize];
    q.parallel = fan.col[kGroupKind] == 1;
    q.series = fan.col[kGroupKind] == 2;
  }
  return q;
}

// Columns 29 and 30 start from the catalogue's optimal range.
void StartRange(Fan& fan) {
  fan.col[kWorkingFrom] = fan.col[kOptimalFrom];
  fan.col[kWorkingTo] = fan.col[kOptimalTo];
}

// Multiplies in place, so the corrections accumulate. Each curve function must call StartRange
// first, or every recalculation would shrink or stretch the range again.
void ScaleRange(Fan& fan, double factor) {
  fan.col[kWorkingFrom] = static_cast<float>(fan.col[kWorkingFrom] * factor);
  fan.col[kWorkingTo] = static_cast<float>(fan.col[kWorkingTo] * factor);
}

WorkingCurve CatalogueCurve(const Fan& fan, int first) {
  return {fan.col[first], fan.col[first + 1], fan.col[first + 2]};
}

void Scale(WorkingCurve& k, double a, double b, double c) {
  k.A = static_cast<float>(k.A * a);
  k.B = static_cast<float>(k.B * b);
  k.C = static_cast<float>(k.C * c);
}

WorkingCurve PressureCurve(Fan& fan, const Ratios& q) {
  StartRange(fan);
  WorkingCurve k = CatalogueCurve(fan, kPressureA);
  // Flow goes with r and pressure with r². Putting x/r into the curve and multiplying by r² leaves
  // C unchanged: at r = 0.8, A falls to 0.64 and B to 0.8 of its value.
  if (q.speed) {
    ScaleRange(fan, q.r);
    k.A = static_cast<float>(double(q.r) * q.r * k.A);
    k.B = static_cast<float>(k.B * double(q.r));
  }
  // Pressure is taken with d³ and flow with d², so B ends up times d and C divided by d. At d =
  // 0.9 the factors are 0.729, 0.9 and 1.11.
  if (q.diameter) {
    const double d = q.d, d2 = d * d, d3 = d2 * d;
    ScaleRange(fan, static_cast<float>(d2));
    Scale(k, d3, d3, d3);
    k.B = static_cast<float>(k.B / static_cast<float>(d2));
    k.C = static_cast<float>(k.C / static_cast<float>(d2 * d2));
  }
  // Two fans in parallel double the flow at the same pressure: B is halved and C quartered. In
  // series the pressure doubles and the range stays.
  if (q.parallel) {
    ScaleRange(fan, q.n);
    k.B = static_cast<float>(k.B / double(q.n));
    k.C = static_cast<float>(k.C / (double(q.n) * q.n));
  } else if (q.series) {
    Scale(k, q.n, q.n, q.n);
  }
  return k;
}

WorkingCurve EfficiencyCurve(Fan& fan, const Ratios& q) {
  StartRange(fan);
  WorkingCurve k = CatalogueCurve(fan, kEfficiencyA);
  // Speed only shifts the curve along the flow axis; the height of its peak is kept.
  if (q.speed) {
    ScaleRange(fan, q.r);
    k.B = static_cast<float>(Div(k.B, q.r));
    k.C = static_cast<float>(Div(k.C, double(q.r) * q.r));
  }
  if (q.diameter) {
    const double d = q.d, d2 = d * d;
    ScaleRange(fan, static_cast<float>(d2));
    // At least 1 whichever way d departs from nominal, so efficiency drops for a smaller and a
    // larger wheel alike: d = 0.9 divides it by about 1.039.
    const float K = static_cast<float>(Pow(std::fabs(1 - d) + 1, 0.4f));
    Scale(k, 1 / double(K), 1 / double(K), 1 / double(K));
    k.B = static_cast<float>(k.B / static_cast<float>(d2));
    k.C = static_cast<float>(k.C / static_cast<float>(d2 * d2));
  }
  if (q.parallel) {
    ScaleRange(fan, q.n);
    k.B = static_cast<float>(k.B / double(q.n));
    k.C = static_cast<float>(k.C / (double(q.n) * q.n));
  }
  return k;
}

WorkingCurve PowerCurve(Fan& fan, const Ratios& q) {
  StartRange(fan);
  WorkingCurve k = CatalogueCurve(fan, kPowerA);
  // Power goes with r³ and flow with r, so the net factors are r³, r² and r.
  if (q.speed) {
    const double r = q.r, r3 = r * r * r;
    ScaleRange(fan, q.r);
    Scale(k, r3, r3, r3);
    k.B = static_cast<float>(k.B / r);
    k.C = static_cast<float>(k.C / (r * r));
  }
  if (q.diameter) {
    const double d = q.d, d2 = d * d, d5 = d2 * d2 * d;
    ScaleRange(fan, static_cast<float>(d2));
    Scale(k, d5, d5, d5);
    k.B = static_cast<float>(k.B / static_cast<float>(d2));
    k.C = static_cast<float>(k.C / static_cast<float>(d2 * d2));
  }
  if (q.parallel) {
    ScaleRange(fan, q.n);
    k.B = static_cast<float>(k.B / double(q.n));
    k.C = static_cast<float>(k.C / (double(q.n) * q.n));
  }
  // Either grouping adds up the power of its fans. For two in parallel, together with the step
  // above, A doubles, B stays and C halves.
  if (q.parallel || q.series) Scale(k, q.n, q.n, q.n);
  return k;
}

// The operating point on the network including the diaphragm: exactly ten
// passes of L = √((B·L + A)/(S + C)).
void OperatingPoint(Fan& fan, const WorkingCurve& k, float& L, float& P) {
  // Restarted from the network alone, so repeated calls do not add the diaphragm twice.
  fan.col[kNetworkWithDiaphragm] = fan.col[kNetwork];
  if (fan.col[kDiaphragm] > 0) {
    const float ratio = static_cast<float>(Div(fan.col[kDiaphragm], fan.col[kDuctDiameter]));
    // The area ratio of opening to duct: 200 mm in a 400 mm duct gives 0.25.
    const float m = ratio * ratio;
    const float zeta = DiaphragmZeta(m);
    const float area = static_cast<float>(fan.col[kDuctDiameter] / 1000.0);
    const double v = Div(0.3536881f, double(area) * area);
    fan.col[kNetworkWithDiaphragm] = static_cast<float>(fan.col[kNetwork] + v * v * zeta * 1.2f / 2);
  }
  // The start: the middle of the working optimal range; without one the
  // zero-pressure flow of the catalogue curve, where it exists.
  float x = 1;
  const float a = fan.col[kPressureA], c = fan.col[kPressureA + 2];
  if (fan.col[kWorkingFrom] > 0 || fan.col[kWorkingTo] > 0)
    x = static_cast<float>((double(fan.col[kWorkingFrom]) + fan.col[kWorkingTo]) / 2);
  else if (c != 0 && double(a) / c > 0)
    x = static_cast<float>(std::sqrt(double(a) / c));
  // From S·L² = A + B·L - C·L² with the L² terms collected; S here already includes C. If B is 0,
  // the first pass gives the exact root.
  const double S = double(fan.col[kNetworkWithDiaphragm]) + k.C;
  for (int pass = 0; pass < 10; ++pass) {
    const double t = Div(double(k.B) * x + k.A, S);
    platform::CheckArithmetic();
    // No real root, hence no operating point; the zeros tell the caller so.
    if (t < 0) {
      L = 0;
      P = 0;
      return;
    }
    x = static_cast<float>(std::sqrt(t));
  }
  L = x;
  P = static_cast<float>(double(fan.col[kNetworkWithDiaphragm]) * x * x);
}

}  // namespace

// Falls to 0 at m = 1, where the opening fills the duct, and rises steeply as it narrows: about
// 28.7 at m = 0.25. m must be above 0 because of the negative powers.
float DiaphragmZeta(float m) {
  return static_cast<float>(-1.82f - 3.7f * (1 - double(m)) + 0.82f * Pow(m, -2.2f) + Pow(m, -2));
}

WorkingCurve FanLaws(Fan& fan, int characteristic, float& L, float& P) {
  const Ratios q = RatiosOf(fan);
  WorkingCurve pressure = PressureCurve(fan, q);
  // Without a network L and P keep the caller's values, even if a diaphragm is set.
  if (fan.col[kNetwork] > 0) OperatingPoint(fan, pressure, L, P);
  WorkingCurve result = pressure;
  if (characteristic == kEfficiency) result = EfficiencyCurve(fan, q);
  if (characteristic == kPower) result = PowerCurve(fan, q);
  platform::CheckArithmetic();
  return result;
}

// Gives 1, 2, 4, 6 or 8 times a power of ten: 13 becomes 20 and 25 becomes 40. Anything up to 1
// gives 1, and values above 80000 come back unchanged.
float RoundScaleUp(float x) {
  float D = 10000;
  if (x <= 8) D = 1;
  else if (x <= 80) D = 10;
  else if (x <= 800) D = 100;
  else if (x <= 8000) D = 1000;
  for (float step : {1.f, 2.f, 4.f, 6.f, 8.f})
    if (step * D >= x) return step * D;
  return x;
}

float CurveAt(const WorkingCurve& k, float x) {
  return static_cast<float>(k.A + double(k.B) * x - double(k.C) * x * x);
}

float AxisEnd(const WorkingCurve& k, const Fan& fan) {
  float x = 0.05f;
  if (k.C == 0 && k.B < 0) {
    // A falling straight line: A = 100 and B = -5 end at 20.
    x = static_cast<float>(Div(-double(k.A), k.B));
  } else if (k.C > 0 && k.B == 0) {
    const double t = Div(k.A, k.C);
    if (t >= 0) x = static_cast<float>(std::sqrt(t));  // no zero crossing: keep the short axis
  } else if (k.C <= 0 && k.B >= 0) {
    // The curve does not fall for positive x, so there is no crossing to look for and the size of
    // A merely supplies a length.
    x = std::fabs(k.A);
  } else {
    // Looks for the zero crossing by repeating x = √((A + B·x)/C). A negative radicand doubles x
    // and tries again from further out.
    for (int pass = 0; pass < 20; ++pass) {
      const double t = Div(k.A, k.C) + Div(double(x) * k.B, k.C);
      platform::CheckArithmetic();
      x = t < 0 ? static_cast<float>(2.0 * x) : static_cast<float>(std::sqrt(t));
    }
  }
  // A known working range overrides the crossing found above.
  if (fan.col[kWorkingTo] > 0) x = fan.col[kWorkingTo];
  return x;
}

float AxisScale(const WorkingCurve& k, const Fan& fan) {
  const float x = AxisEnd(k, fan);
  // Adds 5 % and cuts to tenths: 12 becomes 12.6 and then a scale of 20. The short axis of 0.05
  // becomes 0 here, which RoundScaleUp turns into 1.
  const float xmax = static_cast<float>(std::floor(10.5 * x) / 10);
  return RoundScaleUp(xmax);
}

}  // namespace mirl25
