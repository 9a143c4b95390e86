// Properties of an evaporating substance taken from its table record.
#pragma once
#include "roomthermal/mirl15/substance_table.h"

namespace mirl15 {

// The record can give a saturation pressure: F, K and n are given, and K is
// positive (a K of 0 or below, possible only in a hand-edited file, would
// make the formula meaningless).
bool HasPressureData(float F, float K, float n);

// Saturation pressure of the vapour over the liquid at t °C, Pa:
// P = F*((t + K)/K)^n. Needs t + K >= 0 (below it the substance is solid).
float SaturationPressure(float F, float K, float n, float t);

// Diffusion coefficient of a vapour of molar mass M in air, cm2/s, at 0 °C
// and 101.3 kPa, from the record with D > 0 whose molar mass is nearest to M
// (within 1000; the earlier record on a tie): D = D_ref*sqrt(M_ref/M). 0 when
// no record qualifies.
float NearestMolarMassDiffusion(const SubstanceTable& table, float M);

}  // namespace mirl15
