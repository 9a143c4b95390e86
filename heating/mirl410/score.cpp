/*
 * Adds up the penalties of one step and turns the running total into the mark shown.
 */
#include "heating/mirl410/score.h"

#include <cmath>

namespace mirl410 {

float StepScore(const RunState& s) {
  double d = 0;
  // Penalties add up: an outlet of 170 °C alone costs 20 + 5 + 2 = 27.
  for (const Boiler& b : s.supply.boilers) {
    if (b.outlet > 165 || b.pressureLoss > 16) d -= 20;
    if (b.outlet > 160 || b.pressureLoss > 15) d -= 5;
    if (b.outlet > 150) d -= 2;
    if (b.pressureLoss > 10) d -= 0.3f;
    if (b.inlet < 60) d -= 0.3f;
  }
  const float hw = s.supply.hotWaterTemperature, pmv = s.building.comfort.pmv;
  if (hw > 60) d -= 1;
  if (hw < 40) d -= 1;
  if (pmv < -4) d -= 5;
  if (pmv < -3) d -= 2;
  if (pmv < -2) d -= 1;
  if (hw < 40) d -= 1;  // the hot water counts twice when it is too cold
  if (hw > 65) d -= 2;
  if (pmv > 4) d -= 5;
  if (pmv > 3) d -= 2;
  if (pmv > 2) d -= 1;
  if (pmv > 1) d -= 1;
  return static_cast<float>(d + 1);
}

// The floor leaves one decimal and rounds negative totals down: −1 shows as −0.1.
float ShownScore(float s) { return static_cast<float>(std::floor(double(s) * 5 / 144) / 10); }

}  // namespace mirl410
