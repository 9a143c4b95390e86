/*
 * Tabulates saturated air degree by degree for one chart pressure, using the psychrometric
 * formulas.
 */
#include "aircond/mirl51/saturation_table.h"

#include "aircond/mirl51/psychrometrics.h"
#include "platform/arith.h"

namespace mirl51 {

SaturationTable BuildSaturationTable(float P) {
  SaturationTable table;
  table.P = P;
  for (int i = 0; i < SaturationTable::kRows; ++i) {
    SaturationRow& row = table.rows[i];
    row.t = static_cast<float>(-30 + i);
    row.ps = SaturationPressure(row.t);
    row.onChart = row.ps < P;
    if (row.onChart) {
      row.d = MoistureContent(row.ps, P);
      row.I = AirEnthalpy(row.t, row.d);
    }
  }
  platform::CheckArithmetic();
  return table;
}

}  // namespace mirl51
