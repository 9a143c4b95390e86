// Properties of moist air the spray chambers and the I-d chart share.
// Units: t °C, pressures Pa, moisture content d g/kg of dry air, specific
// enthalpy I kJ/kg of dry air.
#pragma once

namespace mirl51 {

// A stored single used in a wider expression: every expression is worked in
// double and rounded to single when it is stored.
inline double D(float x) { return x; }

// Saturation pressure of water vapour over water, Pa, at t °C.
float SaturationPressure(float t);

// Moisture content, g/kg, of air at barometric pressure P whose vapour
// pressure is pv: 622·pv/(P − pv).
float MoistureContent(float pv, float P);

// Specific enthalpy of moist air, kJ/kg, at t °C and d g/kg (the chart's
// formula).
float AirEnthalpy(float t, float d);

// Enthalpy of saturated air at the water temperature t, kJ/kg: the cubic of
// the chamber calculations.
float SaturatedEnthalpy(float t);

struct SaturationState {
  float t = 0;   // °C
  float ps = 0;  // Pa, of the temperature before the last update of t
  float d = 0;   // g/kg, likewise
};

// The state on the saturation curve whose enthalpy is I, reached from t0 in
// ten rounds (the adiabatic-saturation, or wet-bulb, temperature of air of
// enthalpy I).
SaturationState SaturationAtEnthalpy(float t0, float P, float I);

// The temperature where the straight process line through (t1, I1) and
// (t2, I2), prolonged beyond the final state, meets the saturation curve.
float ProcessLimitTemperature(float t1, float I1, float t2, float I2, float P);

}  // namespace mirl51
