// The saturation curve of the I-d chart, one row a degree from -30 to 100 °C,
// computed once for the chart pressure.
#pragma once
#include <array>

namespace mirl51 {

struct SaturationRow {
  float t = 0;    // °C
  float ps = 0;   // saturation pressure, Pa
  float d = 0;    // moisture content of saturated air, g/kg
  float I = 0;    // its enthalpy, kJ/kg
  // False where the saturation pressure reaches the chart pressure: there is
  // no saturated air at that temperature and pressure (water boils).
  bool onChart = false;
};

struct SaturationTable {
  static constexpr int kRows = 131;  // row i holds t = -30 + i
  float P = 0;                       // the pressure it was built for, Pa
  std::array<SaturationRow, kRows> rows{};
};

SaturationTable BuildSaturationTable(float P);

}  // namespace mirl51
