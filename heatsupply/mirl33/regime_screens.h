// The correction menu and input screens of the hourly regimes.
#pragma once

#include "heatsupply/mirl33/hot_water_profile.h"
#include "heatsupply/mirl33/regime_inputs.h"

namespace mirl33 {

void RegimeMenu();
void ClimateScreen(RegimeInputs& in);
void HeatingScreen(RegimeInputs& in);
void HotWaterScreen(RegimeInputs& in, ProfileState& profiles);
void HeaterScreen(StageData& s);
void HeatNetworkScreen(RegimeInputs& in);
void TimeConstantCalculator(float& tau);
// The four header lines of the parallel and mixed regime tables.
void RegimeTableHeader();
void PrintRegimeTableHeader();

}  // namespace mirl33
