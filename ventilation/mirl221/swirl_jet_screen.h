#pragma once

namespace mirl221 {

// The calculation for type 0..9, from its menu key until Esc on its closing
// prompt.
void SwirlJetCalculation(int type);

}  // namespace mirl221
