// Air properties and the resistance characteristic of a duct section.
#pragma once
#include "common/network/section_table.h"

namespace mirl28 {

// Density of air, kg/m3, at t °C: 353 / (t + 273).
float AirDensity(float t);
// Kinematic viscosity of air, m2/s, at t °C: (1.33 + 0.01·t) / 100000.
float AirViscosity(float t);

// Friction factor of a duct (Altshul): 0.11·(ke/D + 68/Re)^0.25, ke and D in mm.
float FrictionFactor(float roughnessMm, float diameterMm, float reynolds);

// Loss coefficient of a thin diaphragm of area ratio m = (d0/D)², referred to
// the duct velocity: 0.82·m^−2.2 + (m^−2 − 1.82) − 3.7·(1 − m). In double:
// it is a part of the section's coefficient, which is stored only as a whole.
double OrificeZeta(float m);

// The sum of the local resistance coefficients typed for a duct row (in
// double, as a part of the section's coefficient).
double LocalZetaSum(const network::SectionTable& t, int row);
// The roughness a duct row uses: its own, or the general one when it is 0.
float RowRoughness(const network::SectionTable& t, int row);

// SectionResistance: S of one duct row at its present flow (at 1 m/s when the
// flow is 0), Pa·s2/m6, from friction, the local coefficients and the
// diaphragm. The row must have a diameter above 0.
float SectionResistance(const network::SectionTable& t, int row);

// SectionResistances: recomputes Resistance of every duct row whose two node
// numbers are given. Rows without a diameter (not finished yet, and reported
// by the input check) are passed over.
void SectionResistances(network::SectionTable& t);

// True when some duct row that has a diameter still has no resistance, as in
// a project just read that was never calculated.
bool ResistancesMissing(const network::SectionTable& t);

}  // namespace mirl28
