// The share of the yearly heating energy saved by regulation in the cut-off
// period of the graph, when the network supply is held at 70 °C while the
// outdoor temperature rises to +8 °C.
#pragma once

namespace mirl34 {

struct SavingInput {
  float toD = 0;  // design outdoor, °C
  float tav = 0;  // mean outdoor over the heating season, °C
  float tiD = 0;  // design indoor, °C
  float T1D = 0;  // design network supply, °C
  float T2D = 0;  // design network return, °C
  float t1D = 0;  // design heating supply, °C
};

// The input checks of the two prompt groups (false: continue prompt).
bool SavingClimateValid(const SavingInput& in);
bool SavingNetworkValid(const SavingInput& in);

struct SavingResult {
  float D = 0;     // heating-season measure
  float tcut = 0;  // outdoor temperature at the cut-off, °C
  float H = 0;     // duration of the cut-off period
  float ti8 = 0;   // indoor temperature at +8 °C with the supply at 70 °C
  float E = 0;     // saving, % of the yearly heating energy
  bool solved = false;  // false when a search found nothing within its bound
};

SavingResult CutoffSaving(const SavingInput& in);

}  // namespace mirl34
