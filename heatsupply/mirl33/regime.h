// The hourly regimes of a substation outside its design point: the base values
// recomputed after each correction, and one hour of the day's hot-water draw
// with the tank, the heaters, the hydraulics and the building.
#pragma once

#include "heatsupply/mirl33/hot_water_profile.h"
#include "heatsupply/mirl33/regime_inputs.h"

namespace mirl33 {

enum class Scheme { Parallel, Mixed, Sequential };

// The corrections of an hour are bounded by this many passes.
inline constexpr int kMaxHourPasses = 200;

struct RegimeState {
  // base values
  float Q = 0, tmD = 0, T2h = 0, Sheat = 0, Snet = 0, GhBase = 0;
  float tcut = 0, T2cut = 0;
  float x = 0.5f;  // start value of the relative-load search: the last root
  // carried from hour to hour and page to page
  float ti = 18, tiPrev = 18, V = 0, Gh = 0, G = 0, dPheat = 0;
  float Sh = 0, Stot = 0;
  float tp = 0;   // tap water after the first stage
  float T2s = 0;  // network water after the first stage
  float T2h0 = 0; // start value of the heater outlets
  int firstHour = 1;
};

// Recomputes the base values; false when the cut-off of the graph cannot be
// found with these data.
bool BaseValues(Scheme s, const RegimeInputs& in, RegimeState& st);

// What key 6 sets before the first page.
void StartFirstPage(const RegimeInputs& in, RegimeState& st);

// One row of the table. col5, col6: tc and the mixed return (parallel), t'
// and the first stage's network outlet (two-stage); col9: total network flow,
// or the heating supply (sequential).
struct HourRow {
  float from = 0, to = 0, ti = 0, tw = 0, col5 = 0, col6 = 0, T2h = 0, Gw = 0, col9 = 0, G = 0, dPt = 0,
        dPheat = 0, tank = 0;
};

// Hour h (1..24) of the day's profile; false when it finds no regime within
// its bounds (the state then holds what was reached).
bool RegimeHour(Scheme s, const RegimeInputs& in, const HotWaterProfile& profile, int day, int h,
                RegimeState& st, HourRow& row);

}  // namespace mirl33
