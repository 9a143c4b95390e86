// HeaterOutletIteration: the outlet temperatures of air and water that a
// chosen set of КТЦ-3 heaters actually reaches. Each pass computes the heat
// the heaters transfer at the current temperatures and scales both
// temperature differences by the square root of its ratio to the load,
// until the water outlet temperature changes by 0.01 or less.
//
// The passes are bounded, and a pass that leaves physical ground (the heaters
// would transfer no heat, the water would leave at or below the entering air,
// or the air at or above the entering water) stops the iteration, and so does
// settling at a water outlet of 0 °C or below: the caller then keeps the
// temperatures as typed.
#pragma once

namespace mirl50 {

// What the iteration reads and never changes.
struct OutletIterationInput {
  float Q = 0;    // heat load, W
  float L = 0;    // air flow, m3/h
  float t1 = 0;   // air inlet, °C
  float tw1 = 0;  // water inlet, °C
  float p = 0;    // water paths
  float m = 0;    // rows per heater (1 or 2)
  float F = 0;    // heating surface of one heater, m2
  float Fa = 0;   // air face area of one heater, m2
  float fw = 0;   // water passage area of one heater, m2
  float n = 0;    // heater rows along the air
  float np = 0;   // heaters side by side
};

// What it changes: the outlet temperatures start as typed and end as
// reached; the water flow Gw (kg/h), the air mass velocity vrho (kg/(m2·s))
// and the water velocity w (m/s) follow them.
struct OutletState {
  float tw2 = 0;
  float t2 = 0;
  float Gw = 0;
  float vrho = 0;
  float w = 0;
};

enum class OutletStop {
  Settled,      // the water outlet changed by 0.01 or less
  PassLimit,    // kMaxOutletPasses passes without settling
  NonPhysical,  // a pass left physical ground
};

struct OutletIterationResult {
  OutletStop stop = OutletStop::Settled;
  int passes = 0;
};

inline constexpr int kMaxOutletPasses = 100;

// Runs the passes on state. Only a settled iteration writes state back; on
// any other stop state is left as it was given.
OutletIterationResult HeaterOutletIteration(const OutletIterationInput& in, OutletState& state);

}  // namespace mirl50
