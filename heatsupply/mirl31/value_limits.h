// The values the program takes from the user: what the roughness and
// temperature screen and the row form accept. A project file is read only
// when every value in it is one of these, so a hand-edited or damaged file
// cannot bring in what the screens would have refused.
#pragma once
#include "common/network/section_table.h"

namespace mirl31 {

// The largest pipe roughness taken, mm: heavily encrusted steel pipes reach
// a few millimetres; beyond 10 mm the friction formulas no longer describe a pipe.
inline constexpr float kMaxPipeRoughness = 10;

// 0 to kMaxPipeRoughness mm.
bool RoughnessAcceptable(float ke);
// 0 to 200 °C: water in a heat network, where the density and viscosity
// formulas hold.
bool TemperatureAcceptable(float t);
// The header and every row as the screens could have left them: the typed
// columns never negative (the row form keeps the old value instead), the tee
// marks 0 or 1. Pump curves and the computed columns are the program's own
// and may hold any value, as may the head written into a pump row's dPз.
bool ProjectAcceptable(const network::SectionTable& t);

}  // namespace mirl31
