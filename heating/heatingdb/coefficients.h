// Heat-transfer coefficients derived from the characteristics table, shared
// by the editor (mirl44 shows them) and the simulation (mirl410 computes with
// them). Units: W/(m2·°C); temperatures in °C.
#pragma once

#include "heating/heatingdb/characteristics_file.h"

namespace heatingdb {

// Twice the acceleration of gravity in the velocity term: the simulation and
// the editor were written with two different single constants.
inline constexpr float kTwoGSimulation = 19.620003f;
inline constexpr float kTwoGEditor = 19.62f;

// The temperature equivalent of the air velocity: 273·v² / (2g·h), °C.
float VelocityTerm(float v, float h, float twoG);
// factor·ΔT^exponent, a free-convection law; a negative ΔT counts as 0.
float ConvectiveCoefficient(float factor, float dT, float exponent);
// Radiation between two surfaces, linearised about their temperatures:
// (T + T2)·0.0245225 + 3.972645.
float RadiationCoefficient(float t, float t2);
// Water side of pipes and heaters at the water-to-metal difference d:
// 15.881·d^0.25 + 41.81·d^0.3 (d taken as |d|).
float WaterSideCoefficient(float d);
// The conductance of a window from its overall coefficient U and its inner
// coefficient alphaW: 1 / (1/U − 1/alphaW). Raises 11 when U is 0 or equals
// alphaW.
float WindowConductance(float u, float alphaW);

// The enclosures of the building, in the editor's and the model's names.
struct EnclosureCoefficients {
  float external1 = 0, external2 = 0, external3 = 0;
  float internal1 = 0, internal2 = 0, internal3 = 0;
};

// Convective coefficients at the inner surfaces: with Δv from (5,4), (5,5):
// external 1 1.66·((5,1)+Δv)^0.33, external 2 1.71·((5,2)+Δv)^0.33,
// external 3 1.71·((7,1)+Δv)^0.33, internal 1 and 3 1.45·((5,3)+Δv)^(0.014·h+0.29),
// internal 2 1.71·((5,3)+Δv)^0.33.
EnclosureCoefficients ConvectiveCoefficients(const CharacteristicsTable& t, float twoG);
// Radiation coefficients, each at its own surface temperature against (8,2):
// external 1 (6,1), external 2 (6,2), external 3 (9,1), internal 1 (6,4),
// internal 2 (6,5), internal 3 (6,3).
EnclosureCoefficients RadiationCoefficients(const CharacteristicsTable& t);

}  // namespace heatingdb
