// Small print and input helpers of the mirl28 screens.
#pragma once
#include <string_view>

namespace mirl28 {

// Moves the cursor to the start of the next print zone of 14 columns.
void NextPrintZone();

// The note, in colour 12 at the given line, that the network had not settled
// when the last calculation ended, so the results are not final.
void NotFinishedNote(int line, int column);

}  // namespace mirl28
