// The calculations of the air-heater selection: the air section the flow
// needs, how many heaters stand in parallel by air and by water, and the
// heater bank itself (surface, reserve, resistances, outlet temperatures).
#pragma once

#include "ventilation/mirl23/heater_catalogue.h"

namespace mirl23 {

// The mass velocity the user asks for, kept within 0.5..20 kg/(m2·s).
float ClampMassVelocity(float vrho);

// The free air section the flow needs, m2: L·ρ/(vρ·3600).
float RequiredAirSection(float L, float rho, float vrho);

// Heaters in parallel by air and the model: from n0 heaters up, the fewest
// for which some model's section suffices (F2·n ≥ A), and the first such
// model of the series. Counted directly, so any flow ends.
struct AirPlacement {
  float n = 1;
  int row = 0;
};
AirPlacement ParallelByAir(const AirHeaterCatalogue& catalogue, int series, float A, float n0);

// Water velocity in the tubes of m parallel paths, m/s: G/(F3·m).
float WaterVelocity(float G, float F3, float m);
// Parallel water paths: from m0 (at least 1) up, the fewest that keep the
// velocity at 1.2 m/s or below.
float WaterPaths(float G, float F3, float m0);

// Heat and water of a selection: the actual mass velocity through n heaters
// of the model, the heat the air takes and the water flow that carries it.
struct HeatAndWater {
  float vrho = 0;  // kg/(m2·s)
  float Q = 0;     // W
  float G = 0;     // m3/s
};
HeatAndWater HeatAndWaterFlow(float t1, float t2, float L, float tw1, float tw2, float rho, float F2,
                              float n);

// The water flow for a velocity w through m paths, and the return water
// temperature that flow gives for the heat Q.
float WaterFlow(float F3, float w, float m);
float ReturnTemperature(float tw1, float Q, float G);

// One heater bank: the model's row, the air and water as chosen.
struct HeaterDesign {
  const float* F = nullptr;  // the model's row F0..F9
  float t1 = 0, t2 = 0;      // air in and out as typed, °C
  float L = 0;               // air flow, m3/h
  float rho = 0;             // air density at the typed outlet temperature
  float tw1 = 0, tw2 = 0;    // supply and design return water, °C
  float vrho = 0, w = 0;     // air mass velocity, water velocity
  float Q = 0, G = 0;        // heat, W; water flow, m3/s
  float n = 1, m = 1;        // in parallel by air, water paths
};

struct HeaterResult {
  float k = 0;      // heat-transfer coefficient, W/(m2·K)
  float Freq = 0;   // surface needed, m2
  float s = 0;      // heaters in series by air
  float N = 0;      // heaters in all
  float m = 0;      // water paths (no more than the heaters)
  float Finst = 0;  // surface installed, m2
  float R = 0;      // surface reserve, %
  float dPa = 0;    // aerodynamic resistance, Pa
  float sw = 0;     // heaters in series by water
  float tw2 = 0;    // return water the installed surface gives, °C
  float t2 = 0;     // outlet air the installed surface gives, °C
  float dPw = 0;    // hydraulic resistance, Pa
};

// The bank for the design. The outlet temperatures are those at which the
// installed surface, with k and the water flow fixed, passes as much heat as
// the water gives off and the air takes up (the air at its design density).
HeaterResult HeaterCalculation(const HeaterDesign& d);

}  // namespace mirl23
