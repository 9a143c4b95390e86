// The reference table of toxicity coefficients shown before kt is asked.
#pragma once

namespace mirl25 {

// Clears the screen, prints the table on rows 1 to 23, sets colour 11 and
// leaves the cursor at row 24, where the caller prints its kt prompt.
void ToxicityReferenceScreen();

}  // namespace mirl25
