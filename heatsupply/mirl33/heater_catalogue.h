// The sectional shell-and-tube water heaters of the industry standard
// ОСТ34-588-68: tap water flows inside the 16x1 mm tubes, network water in the
// space between them.
#pragma once

namespace mirl33 {

struct HeaterType {
  float number;       // type number, as printed
  float shell;        // inner diameter of the shell, mm
  float length;       // length of one section, m
  float surface;      // heating surface of one section, m2
  float tubes;        // number of tubes
  float tubeArea;     // flow area of the tubes, m2
  float annulusArea;  // flow area between the tubes, m2
};

inline constexpr int kHeaterTypes = 22;
// Outer and inner tube diameters shared by every type, mm.
inline constexpr float kTubeOuter = 16;
inline constexpr float kTubeInner = 14;

// Type 1 to 22 (odd types 2 m long, even types 4 m long).
const HeaterType& Heater(int type);

}  // namespace mirl33
