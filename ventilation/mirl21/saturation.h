// Saturated moist air at t °C and barometric pressure B, Pa.
#pragma once

namespace mirl21 {

// The barometric pressure the moisture screen takes, Pa.
inline constexpr float kBarometricPressure = 101325.0f;

struct Saturation {
  float ps = 0;    // saturation pressure of water vapour, Pa
  float dsat = 0;  // saturation moisture content, g per kg of dry air
};

// ps = exp((1513.89 + 23.59 t) / (t + 236)), dsat = 622 ps / (B - ps).
// -236 °C and B = ps divide by zero (error 11), a ps that overflows is error
// 6; a temperature whose saturation pressure exceeds B (about 100 °C at
// normal pressure) has no saturation moisture content and is refused as bad
// input (the domain error).
Saturation SaturationMoisture(float t, float B);

}  // namespace mirl21
