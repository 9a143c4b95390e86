// The four screens of the air-exchange program, each entered from its menu
// with its defaults and left with Esc on its result screen.
#pragma once

#include "ventilation/mirl21/heat_deficit.h"

namespace mirl21 {

void HeatExcessScreen();   // key 1: mechanical ventilation by heat
void AerationScreen();     // key 2: natural ventilation by heat
void MoistureScreen();     // key 3: by moisture
void SubstanceScreen();    // key 4: by harmful substances

// The deficit part of key 1, for a room whose heat gains do not exceed its
// losses; Lup is the starting upper-zone air, also the least one accepted.
void HeatDeficitScreen(const HeatDeficitInput& in, float Lup);

}  // namespace mirl21
