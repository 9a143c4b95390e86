/*
 * Sizes hot-water tanks from one day's hourly ratios and the weekly mean flow. A first pass finds
 * the mean ratio, which the second needs to measure how far steady heating runs ahead of the draw.
 * The largest lead, turned into a volume, is the open tank, and the closed tank is scaled from it.
 */
#include "heatsupply/mirl33/storage_tank.h"

#include <algorithm>
#include <cmath>

#include "platform/arith.h"

namespace mirl33 {
namespace {

constexpr float kDensity = 983.24f;  // water at 60 °C, kg/m3

float RoundTenth(double v) { return platform::Store(std::floor(10 * v + 0.5) / 10); }

}  // namespace

TankVolumes TankVolume(const HotWaterProfile& profile, int day, float weeklyMean, float T) {
  TankVolumes t;
  t.Gd = platform::Store(static_cast<double>(weeklyMean) * DayFactor(day));
  float sum = 0, uneven = 0;
  for (int h = 1; h <= 24; ++h) {
    sum = platform::Store(static_cast<double>(sum) + profile.Ratio(h, day));
    uneven = platform::Store(uneven + std::fabs(static_cast<double>(profile.Ratio(h, day)) - 1));
  }
  const float m = platform::Store(sum / 24.0);
  t.u = platform::Store(uneven / 24.0);
  float cumulative = 0, dmax = 0;
  for (int h = 1; h <= 24; ++h) {
    cumulative = platform::Store(static_cast<double>(cumulative) + profile.Ratio(h, day));
    // With ratios of 0.5 for twelve hours and then 1.5 for twelve, m is 1 and the lead peaks at 12
    // - 6 = 6.
    dmax = std::max(dmax, platform::Store(static_cast<double>(m) * h - cumulative));
  }
  t.Dmax = dmax;
  t.Vo = RoundTenth(static_cast<double>(t.Gd) * t.Dmax / kDensity);
  // At the default T of 60 the factor is 55 / 20 = 2.75, applied to the already rounded Vo.
  t.Vc = RoundTenth(platform::Div(T - 5.0, T - 40.0) * t.Vo);
  platform::CheckArithmetic();
  return t;
}

}  // namespace mirl33
