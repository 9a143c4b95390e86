// The heat-transfer coefficient of the heaters, W/(m2·K), from the air mass
// velocity vrho (kg/(m2·s)) and the water velocity w (m/s): one-row heaters
// (m = 1) and two-row heaters (m = 2) have their own correlations.
#pragma once

namespace mirl50 {

float HeatTransferCoefficient(float m, float vrho, float w);

}  // namespace mirl50
