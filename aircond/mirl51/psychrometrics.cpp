/*
 * Computes moist-air properties in double and rounds each result to single. Saturation pressure
 * leads to moisture content, and the search for a saturation state repeats both steps. The process
 * limit builds on that search for cooling and on the enthalpy cubic for heating. The iterations
 * have a bounded number of rounds and no convergence test.
 */
#include "aircond/mirl51/psychrometrics.h"

#include "platform/arith.h"

namespace mirl51 {

using platform::Div;

float SaturationPressure(float t) {
  return static_cast<float>(platform::Exp(Div(1513.89f + 23.59f * D(t), D(t) + 236)));
}

float MoistureContent(float pv, float P) { return static_cast<float>(Div(622 * D(pv), D(P) - pv)); }

float AirEnthalpy(float t, float d) {
  return static_cast<float>(1.005f * D(t) + (2500 + 1.8068f * D(t)) * d / 1000);
}

float SaturatedEnthalpy(float t) {
  double c = D(t) / 10;
  return static_cast<float>(9.2f + 1.65f * D(t) + 0.027f * D(t) * t + 0.68f * (c * c * c));
}

SaturationState SaturationAtEnthalpy(float t0, float P, float I) {
  SaturationState s;
  s.t = t0;
  for (int round = 0; round < 10; ++round) {
    s.ps = SaturationPressure(s.t);
    s.d = MoistureContent(s.ps, P);
    // Damped step: 3.015 is 3 · 1.005, so two thirds of the old t stay and one third comes from
    // solving the enthalpy balance for t.
    s.t = static_cast<float>(2.0 / 3.0 * s.t + (D(I) - (2.5f - 0.00238f * D(s.t)) * s.d) / 3.015f);
    platform::CheckArithmetic();
  }
  return s;
}

float ProcessLimitTemperature(float t1, float I1, float t2, float I2, float P) {
  // Equal temperatures make the slope zero, and the cooling branch divides by it.
  if (t1 == t2) return t1;
  const float slope = static_cast<float>(Div(D(t1) - t2, D(I1) - I2));
  float t;
  if (I2 <= I1) {
    // Cooling: walk down the line, each time to the saturation state of the
    // enthalpy the line has at the temperature just found.
    t = SaturationAtEnthalpy(t2, P, I2).t;
    for (int round = 0; round < 10; ++round) {
      const float I = static_cast<float>(I1 - Div(D(t1) - t, slope));
      t = SaturationAtEnthalpy(t, P, I).t;
      platform::CheckArithmetic();
      if (t < -20) break;
    }
  } else {
    // Heating: damped relaxation towards the crossing with the cubic of
    // saturated air.
    t = t2;
    for (int round = 0; round < 20; ++round) {
      const float Is = SaturatedEnthalpy(t);
      const float tp = static_cast<float>(t1 - (D(I1) - Is) * slope);
      // Moves a tenth of the way to the line's temperature tp: from t = 10 with tp = 20 to 11.
      t = static_cast<float>(t - 0.1f * (D(t) - tp));
      platform::CheckArithmetic();
      if (t > 100) break;
    }
  }
  platform::CheckArithmetic();
  return t;
}

}  // namespace mirl51
