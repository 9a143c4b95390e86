// Evaporation of a liquid from an open surface into room air: by free
// convection (film, laminar or turbulent regime from a Rayleigh number) and by
// forced convection (an empirical formula in the air velocity).
#pragma once

namespace mirl15 {

enum class Surface { Round, Rectangular };
enum class Regime { Film, Laminar, Turbulent };

struct FreeConvectionInput {
  float ta = 20;    // air temperature, °C
  float ts = 20;    // temperature of the evaporating surface, °C
  float B = 101.3f; // barometric pressure, kPa
  float Ps = 0;     // saturation pressure over the surface, Pa
  float Pa = 20;    // partial pressure of the vapour in the room air, Pa
  float M = 0;      // molar mass
  float D = 0;      // diffusion coefficient at 0 °C, 101.3 kPa, cm2/s
  float md = 0;     // exponent of its temperature correction (0: 1.87)
  Surface surface = Surface::Round;
  float d = 1;      // diameter of a round surface, m
  float a = 2, b = 1;  // length and width of a rectangular one, m
};

struct FreeConvectionResult {
  float d = 0;      // diameter (of a rectangle: sqrt(a*b)), m
  float S = 0;      // area, m2
  float Dm = 0;     // diffusion coefficient at the air state, m2/s
  float Ra = 0;     // Rayleigh number Gr*Sc
  Regime regime = Regime::Film;
  float W = 0;      // rate of the regime's formula, g/h
  float vertical = 0, up = 0, down = 0;  // from vertical surfaces and horizontal ones facing up, down, g/h
};

FreeConvectionResult FreeConvection(const FreeConvectionInput& in);

// Evaporation from a surface of A m2 swept by air at v m/s, g/h, for a vapour
// of molar mass M whose pressure over the liquid is P Pa.
float ForcedConvection(float v, float A, float M, float P);

}  // namespace mirl15
