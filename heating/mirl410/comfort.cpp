/*
 * Judges the occupants' comfort from the body's heat balance. PredictedMeanVote first settles the
 * clothing temperature, then weighs the heat produced against the losses at that temperature;
 * PredictedDissatisfied turns the vote into a percentage, and SensationOf gives it a text and a
 * colour. The clothing temperature is the one value carried between calls.
 */
#include "heating/mirl410/comfort.h"

#include <algorithm>
#include <cmath>

#include "platform/arith.h"
#include "platform/cp866.h"

namespace mirl410 {

float SaturationPressure(float t) {
  return static_cast<float>(1000.0 * platform::Exp(16.6536f - platform::Div(4030.183f, double(t) + 235)));
}

float PredictedDissatisfied(float pmv) {
  double p2 = double(pmv) * pmv;
  return static_cast<float>(100 - 95 * std::exp(-0.03353f * p2 * p2 - 0.2179f * p2));
}

Vote PredictedMeanVote(const ComfortInputs& in, float ta, float tr, float& tcl) {
  const float m = in.metabolic, clo = in.clothing;
  // Both branches meet at 0.5 clo with a factor of 1.1; 0.7 clo gives 1.05 + 0.07 = 1.12.
  const float fcl = static_cast<float>(clo <= 0.5f ? 1 + 0.2f * double(clo) : 1.05f + 0.1f * double(clo));
  const float pa = static_cast<float>(double(SaturationPressure(ta)) * in.humidity / 100);
  const float h = static_cast<float>(m * (1 - double(in.work) / 100));
  const float forced = static_cast<float>(12.1f * platform::Sqrt(in.velocity));
  const double trk4 = std::pow((double(tr) + 273) / 100, 4);

  Vote v;
  float ed = 0, es = 0, ll = 0, ld = 0, r = 0, c = 0;
  for (;;) {
    ++v.passes;
    ed = static_cast<float>(0.00305f * (5733 - 6.99f * double(h) - pa));
    es = static_cast<float>(0.42f * double(h) - 24.423f);
    ll = static_cast<float>(1.72e-05f * double(m) * (5867 - double(pa)));
    ld = static_cast<float>(0.00144f * double(m) * (34 - double(ta)));
    r = static_cast<float>(3.96f * double(fcl) * (std::pow((double(tcl) + 273) / 100, 4) - trk4));
    // The absolute value keeps the fractional power defined when the clothing is colder than the
    // air; the sign comes back in c.
    float natural = static_cast<float>(2.38f * std::pow(std::fabs(double(tcl) - ta), 0.25));
    float hc = std::max(natural, forced);
    c = static_cast<float>(double(fcl) * hc * (double(tcl) - ta));
    float tnew = static_cast<float>(35.7f - 0.0276f * double(h) - 0.155f * double(clo) * (double(r) + c));
    platform::CheckArithmetic();
    // Leaves before the damped move, so r and c belong to the tcl handed back. Otherwise tcl goes
    // a tenth of the way: from 30 towards 28 it becomes 29.8.
    if (std::fabs(double(tcl) - tnew) <= 0.01f || v.passes >= kMaxComfortPasses) break;
    tcl = static_cast<float>(tcl - 0.1f * (double(tcl) - tnew));
  }
  v.pmv = static_cast<float>((0.303f * std::exp(-0.036f * double(m)) + 0.028f) *
                             (double(h) - ed - es - ll - ld - r - c));
  v.ppd = PredictedDissatisfied(v.pmv);
  return v;
}

Sensation SensationOf(float pmv) {
  // Only this bound includes its own value: −3.5 is still the coldest class, while −0.5 already
  // falls in the next warmer one.
  if (pmv <= -3.5f) return {"Очень холодно"_cp, 5};
  if (pmv < -2.5f) return {"Холодно"_cp, 9};
  if (pmv < -1.5f) return {"Прохладно"_cp, 11};
  if (pmv < -0.5f) return {"Нормально"_cp, 11};
  if (pmv < 0.5f) return {"Комфортно"_cp, 10};
  if (pmv < 1.5f) return {"Нормально"_cp, 14};
  if (pmv < 2.5f) return {"Тепло"_cp, 14};
  if (pmv < 3.5f) return {"Жарко"_cp, 13};
  return {"Очень жарко"_cp, 12};
}

}  // namespace mirl410
