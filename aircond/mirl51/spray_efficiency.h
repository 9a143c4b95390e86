// How well a spray chamber brings air towards the state of its water: the
// efficiency a process needs and the water-to-air ratio μ (kg of water per kg
// of air) that gives it.
#pragma once

namespace mirl51 {

// Efficiency needed to take air from I1 to I2 with spray water whose
// saturated-air enthalpy is Is (polytropic processes).
float RequiredEfficiency(float I1, float I2, float Is);

// The water-to-air ratio of a polytropic process of efficiency E: ten rounds
// of the inverse of E(μ) = 1 − (μ + 0.885)^(−0.819·μ^0.2405), from μ = 1.
float PolytropicWaterAirRatio(float E);

// Efficiency of adiabatic spraying at the ratio μ:
// E' = 1 − (μ + 1.295)^(−1.4313·μ^1.478).
float AdiabaticEfficiency(float mu);

// The ratio that gives the adiabatic efficiency E: ten rounds of the inverse
// of E'(μ), from μ = 0.
float AdiabaticWaterAirRatio(float E);

// The water temperature the next round of a polytropic process tries, from
// the efficiencies E (needed) and E' (adiabatic, at the same μ).
float NextWaterTemperature(float I1, float I2, float mu, float E, float tlim);

// Air mass flow L·353/(t1 + 273) times μ: the water sprayed, kg/h, for the air
// flow L m3/h at t1 °C.
float SprayedWater(float mu, float L, float t1);

}  // namespace mirl51
