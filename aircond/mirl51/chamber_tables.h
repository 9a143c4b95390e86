// The spray chambers ОКФ of the two conditioner series: nominal capacities,
// working nozzles of each execution, and the pressure the nozzles need.
#pragma once
#include <string>

namespace mirl51 {

// Row 1: nominal air capacity, m3/h, ascending; rows 2 and 3: working nozzles
// for execution 1 (more nozzles in the first row along the air flow) and
// execution 2 (equal rows). Columns are the sizes, counted from 1.
extern const float ChamberTable2a[4][8];
extern const float ChamberTable3[4][11];

enum class Series { Ktc2a, Ktc3 };

// Number of sizes of the series (7 or 10).
int SizeCount(Series series);
// Nominal capacity of size N (1..SizeCount), m3/h.
float Capacity(Series series, int N);
// Working nozzles of size N for execution ex (1 or 2).
int NozzleCount(Series series, int N, int ex);
// The first size whose capacity is at least L; 0 when none is.
int SelectSize(Series series, float L);

// Pressure before the nozzles, kPa, for a water flow q kg/h per nozzle and
// the nozzle diameter dn mm (КТЦ-3: the nozzle type, 7 for ЭШФ 7/10, 10 for
// УЦ14-10/15).
float NozzlePressure(Series series, float q, float dn);
// Below this pressure a nozzle is taken out of work, kPa.
float LowestNozzlePressure(Series series);
// Above this pressure heating raises the spray-water temperature, kPa.
float HighestHeatingPressure(Series series);

}  // namespace mirl51
