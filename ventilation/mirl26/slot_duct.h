// A rectangular duct of constant section that gives out its air evenly
// through a longitudinal slot of variable height, sized from the closed end
// over N design sections.
#pragma once
#include <vector>

#include "ventilation/mirl26/duct_flow.h"

namespace mirl26 {

struct SlotDuctInput {
  float L = 1000;    // air flow, m3/h
  float t = 20;      // supply air temperature, °C
  float h = 0.5f;    // duct height, m
  float b = 0.5f;    // duct width, m
  float l = 10;      // duct length, m
  float vmax = 3;    // maximum outflow velocity, m/s
  float N = 10;      // number of design sections, 1..18
  float ke = 0.15f;  // equivalent roughness, mm
  float mu = 0.81f;  // discharge coefficient
};

enum class SlotStop { None, SlotImpossible, SlotTooHigh };

struct SlotDuctResult {
  DuctFlow flow;
  float lmax = 0;         // longest duct the friction allows, m
  float l = 0;            // length used (cut to lmax)
  float dx = 0;           // section step, m
  SlotStop stop = SlotStop::None;
  std::vector<float> A;   // slot heights A(0..N), m
  std::vector<float> V;   // outflow velocities, m/s
  float dP = 0;           // pressure loss, Pa
};

SlotDuctResult CalculateSlotDuct(const SlotDuctInput& in);

}  // namespace mirl26
