// Gases and vapours escaping from equipment: through leaks of equipment under
// pressure (the normed leak coefficient) and, for equipment under vacuum, by
// diffusion against the room air sucked in through the pores of its walls.
#pragma once

namespace mirl15 {

// Equipment at an absolute pressure of this many kPa or more leaks outwards.
inline constexpr float kAtmosphericPressure = 101.3f;
inline bool UnderPressure(float P) { return P >= kAtmosphericPressure; }

// Release from equipment under pressure, g/h: molar mass M, gas temperature t
// °C, leak coefficient k 1/h, absolute pressure P kPa, volume V m3.
float PressureLeak(float M, float t, float k, float P, float V);

struct PoreLeakInput {
  float P = 50;    // absolute pressure in the equipment, kPa (below 101.3)
  float t = 30;    // gas temperature, °C
  float w = 1;     // mean width of the pore channels, mm
  float delta = 1; // mean depth of the pore channels, mm
  float L = 1;     // total length of the pore channels, m
  float c = 1;     // gas concentration in the equipment, g/m3
  float D = 0;     // diffusion coefficient, cm2/s
};

struct PoreLeakResult {
  bool valid = false;  // false: the pores give no flow (the data are not consistent)
  float S = 0;         // total area of the pores, m2
  float u = 0;         // mean velocity in the pores, m/s
  float La = 0;        // room air sucked in, m3/h
  float G = 0;         // release, g/h
};

PoreLeakResult PoreLeak(const PoreLeakInput& in);

}  // namespace mirl15
