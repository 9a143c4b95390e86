// The values the forms of mirl28 accept, and the same test for a project read
// from a file: a file may not bring in what the user could not type.
#pragma once
#include "common/network/section_table.h"

namespace mirl28 {

// The general roughness, mm: not negative.
bool AcceptedRoughness(float mm);
// The air temperature, °C: within the band where the density and viscosity
// formulas hold.
bool AcceptedTemperature(float celsius);
// The columns of a duct row that hold a size, a roughness or a flow, which
// cannot be negative (the diameter, the length, the diaphragm, the row's
// roughness and the required flow).
bool NonNegativeColumn(int column);

// True when the header and every row hold only values the forms accept. On
// a fan row the roughness and required-flow columns hold the fan's curve,
// which may be negative.
bool AcceptedProject(const network::SectionTable& t);

}  // namespace mirl28
