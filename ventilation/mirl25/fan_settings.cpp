/*
 * Turns typed values into a fan's working values without touching the screen: 2000 m3/h at 200 Pa
 * gives S = 200 / 2² = 50, and a diaphragm of 0 means none.
 */
#include "ventilation/mirl25/fan_settings.h"

#include "platform/arith.h"

namespace mirl25 {

float NetworkCharacteristic(float flow, float pressureLoss) {
  const float thousands = static_cast<float>(flow / 1000.0);
  const float S = platform::Store(platform::Div(pressureLoss, double(thousands) * thousands));
  platform::CheckArithmetic();
  return S;
}

float DiaphragmAfterEntry(float current, float typed, float duct) {
  float d = current;
  if (typed < 0) d = 0;
  else if (typed > 0) d = typed < duct ? typed : 0;
  if (d >= duct) d = 0;
  return d;
}

}  // namespace mirl25
