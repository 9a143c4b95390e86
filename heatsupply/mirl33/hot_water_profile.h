// The hot-water draw of a building over a day: 24 hourly ratios to the mean
// hourly flow, for the days of the week (statistical profiles) and for a
// schedule of the user's own (day 0).
#pragma once

namespace mirl33 {

struct HotWaterProfile {
  // ratio[hour][day]: hour 1..24 (hour h runs from h - 1 to h o'clock), day
  // 0..7 (0 the user's own schedule, 1..7 Monday to Sunday).
  float ratio[25][8] = {};
  float Ratio(int hour, int day) const { return ratio[hour][day]; }
};

// The built-in profiles; day 0 empty.
HotWaterProfile BuiltInProfile();

// Ratio of a day's mean flow to the weekly mean (day 0: 1).
float DayFactor(int day);

// What the program keeps between its screens: the profiles and the day whose
// profile is used.
struct ProfileState {
  HotWaterProfile profile = BuiltInProfile();
  int day = 1;
};

}  // namespace mirl33
