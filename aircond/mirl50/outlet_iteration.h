// HeaterOutletIteration: the outlet temperatures of air and water that a
// chosen set of КТЦ-3 heaters actually reaches when the air flow and the
// water flow of the load pass through them.
//
// The outlet state is the one where three heats agree: the air's warming
// from t1 to t2', the water's cooling from tw1 to tw2' at the fixed water
// flow, and the heat the heaters transfer, k·F·Δt, with the water running
// against the air through the heaters in series. Δt is the logarithmic mean
// of the differences at the two ends (tw1 − t2' and tw2' − t1): for the small
// temperature changes of a well chosen heater it is the arithmetic mean of
// the selection, and it keeps each stream short of the other's inlet
// temperature however large the heaters are. The air's heat rises with t2'
// and the transferred heat falls, so the state is found by bisection on t2'
// for every input.
#pragma once

namespace mirl50 {

// What the calculation reads: the air flow, the heaters chosen and the
// water flow through them.
struct OutletIterationInput {
  float L = 0;     // air flow, m3/h
  float t1 = 0;    // air inlet, °C
  float tw1 = 0;   // water inlet, °C
  float Gw = 0;    // water flow, kg/h
  float w = 0;     // water velocity, m/s
  float m = 0;     // rows per heater (1 or 2)
  float F = 0;     // heating surface of one heater, m2
  float Fa = 0;    // air face area of one heater, m2
  float n = 0;     // heater rows along the air
  float np = 0;    // heaters side by side
};

// The outlet state reached.
struct OutletState {
  float Q = 0;     // heat the heaters give the air, W
  float t2 = 0;    // air outlet, °C
  float tw2 = 0;   // water outlet, °C
  float vrho = 0;  // air mass velocity at the outlet density, kg/(m2·s)
};

OutletState HeaterOutletIteration(const OutletIterationInput& in);

}  // namespace mirl50
