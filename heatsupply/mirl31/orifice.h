// Orifice sizing: one pass that moves each adjustable throttle orifice towards
// the diameter that would bring its section's computed flow to the design flow.
#pragma once
#include "common/network/section_table.h"

namespace mirl31 {

// The orifice (mm) that alone would take away, or give back, the difference
// between the design flow and the computed flow (kg/s) at the section's
// computed loss (kPa): 33.58 / (|1/Gз² − 1/Gp²| · P)^0.25.
float OrificeTarget(float designFlow, float computedFlow, float computedLoss);

// A corrected diameter made whole (a fraction of 0.3 or more rounds up), at
// least 10 mm; 0 (no orifice) once it reaches the pipe diameter D.
float RoundedOrifice(float d, float D);

// The next diameter of an adjustable orifice d (mm) in a pipe of D mm, from
// the design flow, the computed flow and the computed loss of its section:
// the mean of d and the diameter that would remove the whole deviation at
// once. 0 means the orifice is removed.
float NextOrificeDiameter(float d, float D, float designFlow, float computedFlow, float computedLoss);

// OrificeSizing: every row whose orifice is a whole number of at least 0.1 mm
// and whose computed flow differs from its design flow.
void OrificeSizing(network::SectionTable& t);

}  // namespace mirl31
