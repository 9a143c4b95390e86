// Air supply through perforated ceiling panels: hole velocity, constraint,
// non-isothermality and interaction coefficients, the section of the jet in
// which the working zone lies, and the values there.
#pragma once
#include <string>

#include "ventilation/mirl22/tables.h"

namespace mirl22 {

// Sizes in metres except the perforation, typed in millimetres.
struct PanelInput {
  float A = 0, B = 0;     // ceiling length and width (A >= B)
  float a = 0, b = 0;     // one panel (a >= b); square when a = b
  float N = 0;            // panels
  float d = 0, th = 0, s = 0;  // hole diameter, sheet thickness, hole pitch, mm
  float h = 0;            // installation height
  float L = 0;            // air flow, m3/h
  float t0 = 0, tz = 0;   // supply and working-zone temperature, °C
};

// Panels covering more than half the ceiling.
bool Dense(const PanelInput& in);
// The limit of the supply temperature below the zone's: 5 K dense, else 15 K.
float DeltaTMax(const PanelInput& in);

struct HoleFlow {
  float f = 0;    // free-area ratio
  float fh = 0;   // area of one hole, m2
  float nh = 0;   // holes per panel
  float vo = 0;   // velocity in the holes, m/s
};
// nh <= 0 (a pitch wider than the panel) leaves vo at 0.
HoleFlow Holes(const PanelInput& in);

// The pitch coefficient q of s / d.
float PitchCoefficient(float sOverD);
// The outlet coefficient μ of the sheet thickness to the hole diameter.
float OutletCoefficient(float th, float d);
float ConstraintCoefficient(const PanelInput& in, float x, const Mirl22Tables& t = Tables());
float InteractionCoefficient(const PanelInput& in, float x, const Mirl22Tables& t = Tables());

enum class JetSection { Formation, Initial, Main };

struct PanelResult {
  bool reaches = true;    // false: the warm jet does not reach the working zone
  float mu = 0, x = 0, Kc = 0, q = 0, Kn = 0, Ki = 0;
  JetSection section = JetSection::Formation;
  float v = 0, dT = 0, dP = 0;
};

// Everything after the design loop, for the hole velocity vo of Holes.
PanelResult CalculatePanels(const PanelInput& in, const HoleFlow& holes, const Mirl22Tables& t = Tables());

}  // namespace mirl22
