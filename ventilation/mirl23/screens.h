// The three calculations of the menu, each entered with its defaults and
// left with Esc.
#pragma once

#include "ventilation/mirl23/heater_catalogue.h"

namespace mirl23 {

void ShutterCurtainCalculation();                        // key 1
void MixingCurtainCalculation();                         // key 2
void HeaterSelection(const AirHeaterCatalogue& catalogue);  // key 3

}  // namespace mirl23
