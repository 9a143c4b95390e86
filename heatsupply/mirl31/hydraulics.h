// Water properties, the friction factor of a pipe and the characteristic S of
// a pipe section (pressure loss = S·G², Pa with G in kg/s).
#pragma once
#include "heatsupply/mirl31/heat_network.h"

namespace mirl31 {

// π as the heat-network formulas write it.
inline constexpr float kPi = 3.1415f;

// Density of water at t °C, kg/m³.
float WaterDensity(float t);
// Kinematic viscosity of water at t °C, m²/s.
float WaterViscosity(float t);

// Friction factor λ of a pipe of inner diameter D (mm) and roughness ke (mm)
// carrying G kg/s of water at t °C: 64/Re below Re = 2000, otherwise
// Altshul's formula refined by exactly three Colebrook–White passes.
float FrictionFactor(float ke, float D, float G, float t);
// The same for a row of the table: the computed flow of the last calculation,
// or the design flow while there is none.
float FrictionFactor(float roughness, const network::SectionTable& t, int row, float temperature);

// Local-resistance coefficients of one counted pair, by the diameter band.
struct FittingCoefficients {
  float valve, bend, uCompensator, glandCompensator;
};
FittingCoefficients FittingsFor(float D);

// Resistance coefficient of a throttle orifice of d mm in a pipe of D mm.
float OrificeZeta(float d, float D);

// S of every pipe row, into its Resistance and B(i,0); other rows untouched.
void SectionResistance(HeatNetwork& net);

}  // namespace mirl31
