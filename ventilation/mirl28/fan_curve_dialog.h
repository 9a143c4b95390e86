// The dialog that asks a fan's characteristic as three points.
#pragma once
#include "common/network/section_table.h"

namespace mirl28 {

// FitThreePointCurve: asks three points (dP in Pa, L in m3/h) for the fan of
// the row, fits dP = a + b·L − c·L² (L in m3/s) and stores a, b and c in the
// row's columns 15 to 17. Returns after the user confirms with Enter.
void FitThreePointCurve(network::SectionTable& t, int row);

}  // namespace mirl28
