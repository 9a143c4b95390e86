// The tables of the two air-heat curtains: the flow coefficient and the
// heat-loss ratio of a shutter curtain at a gate, and the people factors of a
// mixing curtain at an entrance.
#pragma once

namespace mirl23 {

// Flow coefficients μ per gate type (1 sliding, 2 swinging; 0 is unused):
// row 0 holds the relative flows q in columns 1..6, rows 1..4 the relative
// curtain area f in column 0 and the coefficients in columns 1..6.
extern const float GateFlowCoefficients[3][5][7];
// Heat-loss ratios: row 0 the q values, rows 1 and 2 the ratios at f = 10 and
// f = 100 (their column 0 holds the f value).
extern const float GateHeatLossRatios[3][7];
// People factors: row 0 the people per hour 100..1500 in columns 1..15, rows
// 1..3 the correction factors of the three door groups.
extern const float PeopleFactors[4][16];

// The flow coefficient μ and the heat-loss ratio Rh of a shutter curtain for
// gate type g (1 or 2), relative area f (10..100) and relative flow q
// (0.5..1), interpolated in the tables.
void GateCurtainCoefficients(int g, float f, float q, float& mu, float& Rh);

// The people factor of door group 1..3 for P people an hour (100..1500): the
// first column whose number of people is P or more.
float PeopleFactor(int group, float P);

}  // namespace mirl23
