// A rectangular duct of constant section that gives out its air evenly
// through a row of holes of variable area, sized from the closed end.
#pragma once
#include <vector>

#include "ventilation/mirl26/duct_flow.h"

namespace mirl26 {

struct HoleDuctInput {
  float L = 1000;    // air flow, m3/h
  float t = 20;      // supply air temperature, °C
  float l = 5;       // duct length, m
  float h = 0.5f;    // duct height, m
  float b = 0.5f;    // duct width, m
  float n = 10;      // number of holes
  float vmax = 3;    // maximum outflow velocity, m/s
  float ke = 0.15f;  // equivalent roughness, mm
  float mu = 0.81f;  // discharge coefficient
};

struct HoleDuctResult {
  DuctFlow flow;
  float nFr = 0;          // friction limit of the count
  float n = 0;            // count used (the input, cut to the friction limit)
  bool stopped = false;   // a hole came out impossible: the duct is too small
  std::vector<float> A;   // hole areas A(1..n), m2 (index 0 unused)
  std::vector<float> V;   // outflow velocities, m/s
  float dP = 0;           // total pressure loss, Pa
  float s = 0;            // spacing of the hole centres, m
};

// The geometric maximum of the count: floor(100·d/l).
float GeometricHoleLimit(float h, float b, float l);

HoleDuctResult CalculateHoleDuct(const HoleDuctInput& in);

}  // namespace mirl26
