// The least volume of the hot-water storage tanks that evens out a day's draw.
#pragma once

#include "heatsupply/mirl33/hot_water_profile.h"

namespace mirl33 {

struct TankVolumes {
  float Gd = 0;    // the day's mean flow, kg/h
  float u = 0;     // mean hourly unevenness
  float Dmax = 0;  // largest stored volume, hours of mean flow
  float Vo = 0;    // open tank, m3
  float Vc = 0;    // closed tank, m3
};

// weeklyMean: the weekly mean flow, kg/h; T: the tank water temperature, °C.
TankVolumes TankVolume(const HotWaterProfile& profile, int day, float weeklyMean, float T = 60);

}  // namespace mirl33
