// The air-heater screens of menu items 1 (КТЦ-2а) and 2 (КТЦ-3): inputs,
// heater type, selection, result screen with the size stepped by the arrow
// keys, and printing. Returns on Esc.
#pragma once

#include "aircond/mirl50/heater_catalogue.h"

namespace mirl50 {

void AirHeaters(const Series& series);

inline void AirHeatersKtc2a() { AirHeaters(Ktc2a()); }
inline void AirHeatersKtc3() { AirHeaters(Ktc3()); }

}  // namespace mirl50
