// A short duct that gives out its air through a longitudinal slot of
// constant width within a stated unevenness of the outflow.
#pragma once

namespace mirl26 {

struct ConstantSlotDuctInput {
  float L = 1000;     // air flow, m3/h
  float t = 20;       // supply air temperature, °C
  float l = 5;        // duct length, m
  float h = 0.5f;     // duct height (the side with the slot), m
  float delta = 10;   // maximum deviation of the outflow along the duct, %
  float vmax = 5;     // maximum outflow velocity, m/s
  float mu = 0.81f;   // discharge coefficient
};

struct ConstantSlotDuctResult {
  float K = 0;        // area ratio of slot to duct
  float P1 = 0;       // flow excess, %
  float zeta = 0;     // duct resistance factor
  float b = 0;        // slot width, m (down to 1 mm)
  float h = 0;        // duct height, m (doubled when the slot is wider)
  float B = 0;        // duct width, m (down to 1 mm)
  float F = 0;        // duct section, m2
  float v = 0;        // duct velocity, m/s
  float dP = 0;       // pressure loss, Pa
};

ConstantSlotDuctResult CalculateConstantSlotDuct(const ConstantSlotDuctInput& in);

}  // namespace mirl26
