// The result screen and the printout of the air-heater screens.
#pragma once
#include <string>

#include "aircond/mirl50/heater_catalogue.h"
#include "aircond/mirl50/heater_selection.h"

namespace mirl50 {

// The text of the heater type (CP866).
std::string TypeText(int type);

// The result screen of a selection that has a result: title with the size,
// inputs, rows, surface, output, velocities, resistances and water flow.
// The cursor is left behind the last line.
void ShowResult(const Series& series, const HeaterInputs& in, const HeaterSelection& sel);

// PrintBlock: the report on the printer. Without a result only the title and
// the inputs are printed. Printed temperatures are always the typed ones.
void PrintHeaters(const Series& series, const HeaterInputs& in, const HeaterSelection& sel);

}  // namespace mirl50
