/*
 * Varies the disturbance table at random once, then reads it as a continuous course in time.
 * Perturb changes the rows in place, so it belongs before the first Update and must run only once.
 * The clock keeps a copy of the row it leaves and moves on by at most one row per call, so steps
 * must be fed to it in order.
 */
#include "heating/mirl410/disturbances.h"

#include <algorithm>
#include <cmath>

#include "platform/devices.h"

namespace mirl410 {

using heatingdb::DisturbanceTable;

Perturbation DrawPerturbation(platform::Random& random) {
  Perturbation p;
  // Separate initialisers fix the order of the draws, so a given random sequence gives the same
  // perturbation.
  float r1 = random.Rnd(), r2 = random.Rnd(), r3 = random.Rnd(), r4 = random.Rnd();
  p.shift = static_cast<float>(20.0 * r1 - 10);
  p.infiltration = static_cast<float>(2.0 * r2);
  p.solar = static_cast<float>(2.0 * r3);
  p.hotWater = static_cast<float>(2.0 * r4 + 0.5);
  return p;
}

void Perturb(DisturbanceTable& table, const Perturbation& p) {
  for (int h = 0; h <= table.LastHour(); ++h) {
    table(h, heatingdb::kOutdoorTemperature) += p.shift;
    table(h, heatingdb::kInfiltrationFlow) *= p.infiltration;
    table(h, heatingdb::kHotWaterDraw) *= p.hotWater;
    table(h, heatingdb::kSolarGains) *= p.solar;
  }
}

Disturbances DisturbanceClock::Update(const DisturbanceTable& table, float t, float dt, int hourNow) {
  const float x = static_cast<float>((double(t) + 2.0 * dt) / 3600);
  const int hour = static_cast<int>(std::trunc(x));
  const int last = table.LastHour();
  float f = static_cast<float>(x - hour);
  // With dt = 60 and t = 3480, x is 1.0 while hourNow is still 0, so row 1 becomes the start and f
  // is 0. counter_ stops at the last row; past the end, f is held at 1, since a fresh fraction
  // would throw the values back to the row before.
  if ((counter_ == 0 || hour != hourNow) && counter_ < last) {
    from_ = table.rows.at(static_cast<size_t>(counter_));
    ++counter_;
  } else if (counter_ >= last && hour >= last) {
    // The last hour: on towards row N, then held there.
    f = std::min(static_cast<float>(x - (last - 1)), 1.0f);
  }
  const auto& to = table.rows.at(static_cast<size_t>(counter_));
  auto at = [&](int column) {
    size_t c = static_cast<size_t>(column - 1);
    return static_cast<float>(from_[c] + (double(to[c]) - from_[c]) * f);
  };
  Disturbances d;
  d.outdoor = at(heatingdb::kOutdoorTemperature);
  d.infiltration = at(heatingdb::kInfiltrationFlow);
  d.hotWater = static_cast<float>(double(at(heatingdb::kHotWaterDraw)) * 3600);
  d.solar = at(heatingdb::kSolarGains);
  d.domestic = at(heatingdb::kDomesticGains);
  return d;
}

}  // namespace mirl410
