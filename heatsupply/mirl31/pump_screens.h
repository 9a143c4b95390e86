// The pump rows' screens: the three-point input of a pump curve and the walk
// through the table's boosters and source.
#pragma once
#include "heatsupply/mirl31/heat_network.h"

namespace mirl31 {

// PumpCurveInput: three points (dP in kPa, G in kg/s), the fitted curve
// stored in the row, then its chart.
void PumpCurveInput(HeatNetwork& net, int row);

// PumpCharacteristicsScreen: menu item 4.
void PumpCharacteristicsScreen(HeatNetwork& net);

// WaitForEnter: an empty line, the prompt, a line read and forgotten.
void WaitForEnter();

}  // namespace mirl31
