// The heat relations of the heaters: the heat-transfer coefficient and the
// heat the air takes up between two temperatures.
#pragma once

namespace mirl50 {

// The water's heat per kg/h and kelvin, W·h/(kg·K): Q = Gw·this·(tw1 − tw2).
inline constexpr float kWaterHeat = 1.163986f;

// The heat-transfer coefficient of the heaters, W/(m2·K), from the air mass
// velocity vrho (kg/(m2·s)) and the water velocity w (m/s): one-row heaters
// (m = 1) and two-row heaters (m = 2) have their own correlations.
float HeatTransferCoefficient(float m, float vrho, float w);

// The heat, W, that warms L m3/h of air from t1 to t2, the flow taken at the
// density of the outlet air.
float AirHeat(float L, float t1, float t2);

}  // namespace mirl50
