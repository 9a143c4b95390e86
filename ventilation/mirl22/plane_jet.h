// Plane jets of slot distributors ВПК thrown down into the working zone:
// velocity and temperature difference where the jets enter it, with the
// interaction of up to three neighbouring jets.
#pragma once
#include "ventilation/mirl22/tables.h"

namespace mirl22 {

struct PlaneJetInput {
  float L = 0, N = 0;               // total flow m3/h, distributors (1 to 3)
  float t0 = 0, tz = 0, tmax = 0;   // supply, zone, maximum allowed zone temperature, °C
  float vn = 0, K = 0;              // normed mobility m/s, transition coefficient
  float h = 0, l = 100;             // installation height, spacing, m
  float Fo = 0, Bo = 0;             // initial free area m2, slot width m
  float m = 0, n = 0, zeta = 0;     // damping coefficients, local resistance
};

struct PlaneJetResult {
  bool reaches = true;   // false: the warm jet stops before the working zone
  float L1 = 0, vo = 0, x = 0, Kn = 0, Ki = 0;
  float vx = 0, dTx = 0, dP = 0;
  bool velocityWarning = false, temperatureWarning = false;
};

// The interaction factor of N distributors (2 or 3) at x / l; beyond the last
// threshold the last column holds.
float InteractionFactor(const Mirl22Tables& t, int N, float ratio);

PlaneJetResult CalculatePlaneJet(const PlaneJetInput& in, const Mirl22Tables& t = Tables());

}  // namespace mirl22
