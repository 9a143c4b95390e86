// Choice of the heater type and the number of parallel rows for a heated-water
// flow, and the sizing of one heater stage of that type.
#pragma once

namespace mirl33 {

inline constexpr float kMaxTubeVelocity = 1.3f;  // m/s
// More parallel rows than this means a flow no substation has.
inline constexpr int kMaxRows = 1000;

struct TypeChoice {
  int type = 0;    // 1..22, 0 when none fits within kMaxRows
  float rows = 0;  // n, parallel rows
};
// The first type of length L (2 or 4 m) whose tubes pass Gw (kg/h) at no more
// than 1.3 m/s in n rows, for the smallest n.
TypeChoice ChooseType(float Gw, float L);

// Velocity in the tubes and in the annulus of n rows, m/s.
float TubeVelocity(float Gw, const TypeChoice& c);
float AnnulusVelocity(float Gn, const TypeChoice& c);

struct StageSizing {
  float sections = 0;  // N, in series in a row
  float total = 0;     // n N
  float reserve = 0;   // surface reserve, %
  float tubeLoss = 0;  // kPa
  float annulusLoss = 0;
};
// N = floor(F/surface) + 1 sections for the stage's whole required surface F.
StageSizing SizeStage(float F, const TypeChoice& c, float wt, float wa);

}  // namespace mirl33
