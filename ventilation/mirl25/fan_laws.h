// The fan laws: the working characteristics of a fan at its current speed,
// impeller diameter and group, and its operating point on the network.
// Flows are in thousand m3/h; a characteristic is y = A + B·L − C·L².
#pragma once

#include "ventilation/mirl25/fan_catalogue.h"

namespace mirl25 {

enum Characteristic : int { kPressure = 1, kEfficiency = 2, kPower = 3 };

struct WorkingCurve {
  float A = 0, B = 0, C = 0;
};

// The loss coefficient of a thin diaphragm of area ratio m in a duct.
float DiaphragmZeta(float m);

// FanLaws: the working coefficients of the asked characteristic, and the
// operating flow L and pressure P when the fan has a network (column 27 > 0;
// otherwise L and P stay as passed). Writes columns 28, 29 and 30 of the fan.
// A network the pressure curve never reaches gives L = 0 and P = 0.
WorkingCurve FanLaws(Fan& fan, int characteristic, float& L, float& P);

// RoundScaleUp: the first of D, 2D, 4D, 6D, 8D (D the decade of x) not less
// than x; above 80000 x stays.
float RoundScaleUp(float x);

// The end of the flow axis of a characteristic's table, before the scale is
// rounded up: where the curve reaches zero, or the fan's optimal range.
float AxisEnd(const WorkingCurve& k, const Fan& fan);
// The end of the axis, rounded for the scale.
float AxisScale(const WorkingCurve& k, const Fan& fan);

// y of a working curve at flow x.
float CurveAt(const WorkingCurve& k, float x);

}  // namespace mirl25
