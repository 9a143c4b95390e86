// The entry form of one span's data, used by the two- and three-span
// calculations.
#pragma once

#include "ventilation/mirl27/span.h"

namespace mirl27 {

// SpanDataForm: edits the data of span n in place (the caller has cleared the
// screen and put the cursor on row 5), asks it again while the areas and
// coefficients give a pressure distribution outside 0.02 .. 0.95, and returns
// the heat term Q with the outdoor temperature te.
float SpanDataForm(int n, SpanData& s, float te);

// The span entry: clear, row 5, the form; then what the end of a form sets
// (FinishSpanEntry).
void SpanEntry(int n, SpanData& s, float te);

}  // namespace mirl27
