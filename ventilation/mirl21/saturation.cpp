/*
 * Turns a temperature and a barometric pressure into the saturation state of moist air, raising an
 * error where no such state exists.
 */
#include "ventilation/mirl21/saturation.h"

#include "platform/arith.h"
#include "platform/errors.h"

namespace mirl21 {

// At 20 °C and 101325 Pa the exponent is 1985.69 / 256 = 7.757, which gives ps of about 2337 Pa
// and dsat of about 14.7 g/kg.
Saturation SaturationMoisture(float t, float B) {
  Saturation s;
  s.ps = platform::Exp(platform::Div(1513.89f + 23.59f * double(t), double(t) + 236.0f));
  double free = double(B) - s.ps;
  if (free < 0) platform::Raise(platform::kErrDomain);
  s.dsat = platform::Div(622.0f * double(s.ps), free);
  return s;
}

}  // namespace mirl21
