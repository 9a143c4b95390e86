// The screens of mirl33, by main-menu key.
#pragma once

#include "heatsupply/mirl33/hot_water_profile.h"

namespace mirl33 {

void SelectParallel();            // 1
void SelectTwoStageMixed();       // 2
void SelectTwoStageSequential();  // 3
void StorageTankVolume(ProfileState& profiles);  // 4
void RegimeParallel(ProfileState& profiles);     // 5
void RegimeMixed(ProfileState& profiles);        // 6
void RegimeSequential(ProfileState& profiles);   // 7

// The day menu of the hot-water profiles and the entry of the user's own
// schedule (shared by the tank screen and the regimes).
void ShowDayMenu();
// Asks the 24 hourly flows into day 0 as ratios; returns their mean, kg/h.
float EnterOwnSchedule(HotWaterProfile& profile);

}  // namespace mirl33
