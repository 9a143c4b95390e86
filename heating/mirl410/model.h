// The whole model: the supply half (supply_model.h) then the building half
// (building_model.h), one step at a time, over RunState.
#pragma once
#include "heating/heatingdb/disturbance_file.h"
#include "heating/mirl410/model_state.h"

namespace mirl410 {

// The largest node count and boiler count a run accepts.
inline constexpr int kMaxNodes = 200;
inline constexpr int kMaxBoilers = 9;

// Refuses, with the bad-data error (13), what the model cannot run on: a
// period that is not a whole number of hours from 1 up, a time step not above
// 0 or longer than an hour, a node count that is not a whole number from 2 to
// kMaxNodes, a boiler count that is not a whole number from 1 to 9, a window
// whose U is not above 0 and below the inner coefficient (8,3) (its
// conductance 1/(1/U − 1/α) would be infinite or negative).
void CheckRunData(const CharacteristicsTable& table, const heatingdb::DisturbanceTable& disturbances);

// The state before the disturbances are known: coefficients, building,
// boilers and networks. InitialProfiles (building_model.h) follows once the
// disturbances of time 0 are in s.now.
RunState InitialState(const CharacteristicsTable& table);

// One model step from t to t + dt with the disturbances in s.now. Raises 11,
// 6 or the domain error when the arithmetic fails.
void ModelStep(RunState& s);

// The sum of the boilers' current fuel flows, kg/h.
float TotalFuel(const RunState& s);

}  // namespace mirl410
