// The workshop schemes of the outdoor screens, printed from the cursor row,
// eleven lines each.
#pragma once

namespace mirl27 {

void TwoSpanScheme();
void ThreeSpanScheme();

}  // namespace mirl27
