/*
 * Relates spray efficiency to the water-to-air ratio and derives water temperature and flow from
 * them. The polytropic rounds take the required efficiency, invert it to a ratio, then get the
 * next water temperature from both. The inversions are fixed-point iterations of ten rounds, with
 * no convergence test.
 */
#include "aircond/mirl51/spray_efficiency.h"

#include "aircond/mirl51/psychrometrics.h"
#include "platform/arith.h"

namespace mirl51 {

using platform::Div;
using platform::Ln;
using platform::Pow;

float RequiredEfficiency(float I1, float I2, float Is) {
  return static_cast<float>(
      Div(D(I1) - I2, (1 - 0.000176f * (D(I1) - Is) + 0.00351f * (54 - D(Is))) * (D(I1) - Is)));
}

float PolytropicWaterAirRatio(float E) {
  float mu = 1;
  for (int round = 0; round < 10; ++round) {
    // The exponent uses the previous mu: E = 0.405 at mu = 1 gives 0.595^(−1.221) − 0.885, about 1
    // again.
    mu = static_cast<float>(Pow(1 - D(E), Div(-(1.0 / 0.819f), Pow(mu, 0.2405f))) - 0.885f);
    platform::CheckArithmetic();
  }
  return mu;
}

float AdiabaticEfficiency(float mu) {
  return static_cast<float>(1 - Pow(D(mu) + 1.295f, -1.4313f * Pow(mu, 1.478f)));
}

float AdiabaticWaterAirRatio(float E) {
  // Zero is a usable start because the logarithm is then ln 1.295, not 0.
  float mu = 0;
  for (int round = 0; round < 10; ++round) {
    mu = static_cast<float>(
        Pow(Div(Ln(1 - D(E)), -1.4313f * Ln(D(mu) + 1.295f)), Div(1, 1.478f)));
    platform::CheckArithmetic();
  }
  return mu;
}

float NextWaterTemperature(float I1, float I2, float mu, float E, float tlim) {
  const float Ea = AdiabaticEfficiency(mu);
  // When E equals Ea this is zero and the result is tlim itself.
  const float v = static_cast<float>((Div(1, E) - Div(1, Ea)) * 1.3817099f * mu);
  return static_cast<float>(Div(D(I2) - I1, 4.187f * D(mu)) * v + tlim);
}

float SprayedWater(float mu, float L, float t1) {
  return static_cast<float>(Div(D(mu) * L * 353, D(t1) + 273));
}

}  // namespace mirl51
