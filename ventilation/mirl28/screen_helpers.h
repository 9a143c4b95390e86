// Small print and input helpers of the mirl28 screens.
#pragma once
#include <string_view>

namespace mirl28 {

// Moves the cursor to the start of the next print zone of 14 columns.
void NextPrintZone();

}  // namespace mirl28
