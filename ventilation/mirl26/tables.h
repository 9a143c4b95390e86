// The built-in catalogue tables of the program, constant for its whole run:
// the filter coefficients, and the acoustic tables of the silencer
// calculation (octave columns 1 to 8 are the bands 63 to 8000 Hz).
#pragma once
#include <array>
#include <string>

namespace mirl26 {

// One row per filter type: C0 resistance (Pa), C1 dust resistance (Pa),
// C2 dust capacity (g/m2; per kg of oil for the oil filter), C3 load exponent,
// C4 dust exponent, C5 penetration (%), C6 penetration exponent.
extern const std::array<std::array<float, 7>, 12> FilterTable;
// The filter's name as shown (CP866).
const std::string& FilterName(int row);

// Row 0: band mid-frequencies; rows 1..6: permissible levels, dB, of the room
// types 1..6. Column 0 is 0.
extern const std::array<std::array<float, 9>, 7> PermissibleLevelTable;
// Rows 1..21: fan noise classes; column 0 the base level, columns 1..8 the
// band corrections subtracted from it. Row 0 is 0.
extern const std::array<std::array<float, 9>, 22> FanNoiseTable;
// Row 0: band corrections of grille noise; rows 1..26: duct size, mm
// (column 0, ascending) and the reflection at an open end of that size, dB.
extern const std::array<std::array<float, 9>, 27> DuctSizeTable;
// [kind][size class][band]: dB per metre of steel duct (kind 0 rectangular,
// 1 round) and dB per bend (kind 0 sharp, 1 smooth). Class 0 and band 0 are 0.
using KindClassBand = std::array<std::array<std::array<float, 9>, 5>, 2>;
extern const KindClassBand DuctAttenuationTable;
extern const KindClassBand BendAttenuationTable;
// Five typical plate silencers: column 0 the length, m, columns 1..8 the
// attenuation, dB.
extern const std::array<std::array<float, 9>, 5> SilencerTable;

}  // namespace mirl26
