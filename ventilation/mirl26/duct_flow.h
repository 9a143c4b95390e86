// The flow in a rectangular supply duct taken as its equivalent round duct:
// velocity, dynamic pressure and the friction loss per metre (Altshul).
#pragma once

namespace mirl26 {

struct DuctFlow {
  float d = 0;       // equivalent diameter, m
  float F = 0;       // section of the equivalent round duct, m2
  float v = 0;       // mean velocity, m/s
  float rho = 0;     // air density, kg/m3
  float Pd = 0;      // dynamic pressure, Pa
  float Re = 0;      // Reynolds number
  float lambda = 0;  // friction factor
  float R = 0;       // friction loss per metre, Pa/m
};

// L m3/h, t °C, h and b m, ke mm.
DuctFlow ComputeDuctFlow(float L, float t, float h, float b, float ke);

// Equivalent diameter of an h by b section, m.
float EquivalentDiameter(float h, float b);

// Altshul's friction factor 0.11·(68/Re + k)^0.25 with the factor given
// (0.11, or 0.16499999 for the conical duct), k the relative roughness.
float AltshulFriction(float factor, double Re, double relativeRoughness);

}  // namespace mirl26
