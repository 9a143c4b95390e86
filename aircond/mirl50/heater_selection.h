// The air-heater selection of one conditioner size: heat load, heaters side
// by side, heater rows along the air, water paths, heat transfer and the
// air- and water-side resistances. For КТЦ-3 it also runs the outlet
// iteration each time the rows found cover the load.
#pragma once

#include "aircond/mirl50/heater_catalogue.h"
#include "aircond/mirl50/outlet_iteration.h"

namespace mirl50 {

// The values the user types on the input and type screens.
struct HeaterInputs {
  float L = 10000;  // air flow, m3/h
  float t1 = -23;   // air inlet, °C
  float t2 = 25;    // air outlet, °C
  float tw1 = 130;  // heat carrier inlet, °C
  float tw2 = 70;   // heat carrier outlet, °C
  int type = 1;     // 1 without a bypass channel, 2 with one
};

// Air warmed, water cooled, and the water warmer on average than the air:
// the only inputs a heater can serve. The input screen tests each field on
// its own; this tests them together.
bool InputsConsistent(const HeaterInputs& in);

enum class SelectionOutcome {
  Result,
  BadInputs,    // InputsConsistent fails
  NoSize,       // s = 0: the flow is above every capacity plus 5000 m3/h
  TooManyRows,  // more than eight rows would be needed
  NoExchanger,  // the block code has no row in the WaterResistanceTable
};

struct HeaterSelection {
  SelectionOutcome outcome = SelectionOutcome::NoSize;
  int s = 0;           // size
  HeaterRow heater;    // the size's row of the type's HeaterTable
  float rho = 0;       // air density at t2, kg/m3
  float Q = 0;         // heat load, W
  float np = 0;        // heaters side by side
  float vrho = 0;      // air mass velocity, kg/(m2·s)
  float Gw = 0;        // water flow, kg/h
  float m = 0;         // rows per heater, 1 or 2
  float p = 0;         // water paths
  float w = 0;         // water velocity, m/s
  float K = 0;         // heat-transfer coefficient, W/(m2·K)
  float Freq = 0;      // required surface, m2
  float n = 0;         // heater rows along the air
  float v = 0;         // air velocity, m/s
  float tm = 0;        // mean temperature of the resistance correction, °C
  float phi = 0;       // resistance correction
  float dPa = 0;       // air resistance, Pa
  int k = 0;           // row kind, 1 or 2
  float A = 0;         // water resistance coefficient
  float dPw = 0;       // water resistance, kPa
  // The final temperatures and heat output the result screen shows: for
  // КТЦ-3 the outlet state the heaters reach, otherwise as typed.
  float Qo = 0, t2o = 0, tw2o = 0;

  bool HasResult() const { return outcome == SelectionOutcome::Result; }
  // The water velocity as shown: per row of a two-row heater.
  float ShownWaterVelocity() const;
};

// The heat load of the inputs, W: the air warmed from t1 to t2.
float HeatLoad(const HeaterInputs& in);

// Runs the selection for size s (1..SizeCount; 0 gives NoSize).
HeaterSelection SelectHeaters(const Series& series, const HeaterInputs& in, int s);

}  // namespace mirl50
