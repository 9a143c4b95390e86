/*
 * Computes saturation pressure and diffusion coefficients from substance records, keeping no
 * state; HasPressureData must hold before SaturationPressure, which divides by K.
 */
#include "roomthermal/mirl15/vapour_properties.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl15 {

bool HasPressureData(float F, float K, float n) { return F != 0 && K > 0 && n != 0; }

float SaturationPressure(float F, float K, float n, float t) {
  const double base = platform::Div(static_cast<double>(t) + K, K);
  return platform::Store(F * platform::Pow(base, n));
}

float NearestMolarMassDiffusion(const SubstanceTable& table, float M) {
  float bound = 1000.0f;
  int nearest = 0;
  for (int r = 1; r <= table.Count(); ++r) {
    const float D = table.Number(r, kFieldD);
    // Written as a negation so that a NaN is skipped too.
    if (!(D > 0)) continue;
    const float difference = platform::Store(std::fabs(static_cast<double>(table.Number(r, kFieldM)) - M));
    if (difference < bound) {
      bound = difference;
      nearest = r;
    }
  }
  if (nearest == 0) return 0;
  const double Mref = table.Number(nearest, kFieldM);
  // For example, a nearest record with D 0.22 and M 18 gives 0.22*sqrt(18/72) = 0.11 for M = 72.
  return platform::Store(table.Number(nearest, kFieldD) * platform::Sqrt(platform::Div(Mref, M)));
}

}  // namespace mirl15
