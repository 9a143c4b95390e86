// One point of the heating temperature graph of a network with a mixing
// connection of the heating systems.
#pragma once

namespace mirl34 {

// GraphPoint: at the outdoor temperature tn the network supply T1 and return
// T2, °C. ti design indoor, to design outdoor, tm mean design temperature of
// the heating system's water, T1D and T2D the design network temperatures.
// The relative load Q = (ti - tn)/(ti - to) enters with the exponent 0.8 of
// the radiators' heat transfer.
void GraphPoint(float ti, float tn, float to, float tm, float T1D, float T2D, float& T1, float& T2);

}  // namespace mirl34
