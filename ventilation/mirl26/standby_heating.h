// Standby air heating: water-heated air-heating units that keep a room at
// +5 °C outside working hours. Layout along a wall, the output each unit must
// give, and the checks of the jet in the working zone.
#pragma once

namespace mirl26 {

struct StandbyInput {
  float A = 24, B = 12, H = 9;  // room length, width, height, m
  float tout = -23;             // outdoor design temperature, °C
  float tin = 18;               // indoor design temperature, °C
  float vp = 0.5f;              // permissible air mobility, m/s
  float QL = 100000;            // heat losses with infiltration, W
  float Lu = 3300, Qu = 34900;  // unit passport: air capacity m3/h, heat output W
  float Fo = 0.221f, Vo = 4.15f;  // outlet grille area m2, outlet velocity m/s
  float hm = 2;                 // mounting height of the units, m
  float N = 0;                  // number of units wanted
  float Nw = 0;                 // units per wall wanted
};

// Units along a wall of length W blowing across the depth T.
struct UnitLayoutResult {
  float W = 0;   // wall length, m
  float nw = 0;  // units per wall
  float nr = 0;  // rows
  float n = 0;   // total
};
UnitLayoutResult UnitLayout(float T, float W, float H);

// Units per wall by the wall alone: floor(W/(3·H)) + 1.
float UnitsPerWall(float W, float H);
// Recommended mounting height for N units along the wall, m.
float RecommendedHeight(float H, float W, float N);

// The standby load, W, and the output one of total units must give.
float StandbyLoad(const StandbyInput& in);
float RequiredUnitOutput(const StandbyInput& in, float total);

struct StandbyChecks {
  float phi = 0;     // jet factor
  float vz = 0;      // air velocity in the working zone, m/s
  float to = 0;      // outlet air temperature, °C
  float tmax = 0;    // permissible outlet temperature, °C
  float margin = 0;  // heat output margin, %
};
StandbyChecks CheckStandby(const StandbyInput& in, float W, float nw, float total, float Qreq);

}  // namespace mirl26
