/*
 * Evaluates the two heat formulas that both the heater selection and the outlet iteration build
 * on.
 */
#include "aircond/mirl50/heat_transfer.h"

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl50 {

float HeatTransferCoefficient(float m, float vrho, float w) {
  using platform::Pow;
  if (m == 2) return platform::Store(21.04f * Pow(vrho, 0.53f) * Pow(w, 0.11f));
  return platform::Store(23.93f * Pow(vrho, 0.53f) * Pow(w, 0.12f));
}

float AirHeat(float L, float t1, float t2) {
  // For L = 10000, t1 = -23 and t2 = 25 the product before the density is 48 · 0.278 · 10000 =
  // 133440.
  return platform::Store((double(t2) - t1) * 0.278f * L * frame::AirDensity(t2));
}

}  // namespace mirl50
