#pragma once

namespace mirl220 {

// The calculation for type 1..6, from its menu key until Esc on its closing
// prompt.
void CompactJetCalculation(int type);

}  // namespace mirl220
