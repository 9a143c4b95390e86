// The raw catalogue tables, indexed [type - 1][row][column] as described in
// heater_tables.cpp. Code reads them through Series (heater_catalogue.h).
#pragma once

namespace mirl50 {

extern const float HeaterTable2a[2][8][6];
extern const float WaterResistanceTable2a[2][5][8];
extern const float HeaterTable3[2][11][6];
extern const float WaterResistanceTable3[2][5][11];

}  // namespace mirl50
