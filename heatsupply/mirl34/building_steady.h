// The steady indoor temperature of a building whose heating system is
// connected to the network by mixing, for a given network supply and flow.
#pragma once

namespace mirl34 {

// BuildingSteady: ti is the start value and receives the steady indoor
// temperature; T2 receives the network return, °C. tiD and toD design indoor
// and outdoor, tn outdoor, GD and G design and actual network flows (only
// their ratio counts), T1 the network supply, T1D and T2D the design network
// temperatures, t1D the design supply of the heating system.
//
// A trial indoor temperature is kept between the outdoor temperature and the
// network return by random moves, so that the log-mean difference exists.
// Returns false when no steady state is found within the bounds (a supply not
// above the outdoor temperature, for one); ti and T2 then hold the last trial.
bool BuildingSteady(float& ti, float tiD, float tn, float toD, float GD, float G, float T1, float T1D,
                    float T2D, float t1D, float& T2);

}  // namespace mirl34
