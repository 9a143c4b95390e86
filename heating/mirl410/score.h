// How well the operator runs the plant: one point for every model step, less
// the penalties of the boilers, the hot water and the comfort of the
// residents.
#pragma once
#include "heating/mirl410/model_state.h"

namespace mirl410 {

// The change of the score after one model step (1 less every penalty that holds).
float StepScore(const RunState& s);
// The score shown: floor(s·5/144)/10, so 1440 faultless steps give 5.
float ShownScore(float accumulated);

}  // namespace mirl410
