// The building half of the model: the water and metal of the heating system,
// the room air, the heat-capacious enclosures with their temperature profiles,
// the windows, the radiant exchange and the comfort of the occupants. It takes
// the heating system's flow and supply temperature from the supply half and
// hands back the return temperature (t_back).
#pragma once
#include "heating/mirl410/model_state.h"

namespace mirl410 {

// The coefficients fixed once after the characteristics file is read. The
// window conductances replace (8,4) and (8,5) of the table; the provisional
// window surfaces use an outdoor temperature of 0.
BuildingConstants DeriveBuildingConstants(CharacteristicsTable& table);

// The building at the start: temperatures from the table, no flow, the
// provisional heater coefficients, nodes sized but not yet set.
BuildingState InitialBuilding(const CharacteristicsTable& table, const BuildingConstants& k);

// Once the disturbances of time 0 are known: the windows, the steady profiles
// of the external enclosures, the internal ones at t_a − 0.5, and one
// enclosure step.
void InitialProfiles(RunState& s);

// One step of the enclosures: view temperatures, the nodes of every
// enclosure, the windows and the radiant balance of the heaters.
void EnclosureStep(RunState& s);

// The nodes of enclosure k (1 to 5) over one step, all of them together, with
// the room air, the outdoor air and the view temperature of its inner surface
// held; the step is split as the node spacing needs.
void UpdateEnclosureNodes(RunState& s, int k, float view);

// One step of the building (after the supply half has set G and t_s):
// heating water, return mixing, heater metal, room air, enclosures, comfort.
void BuildingStep(RunState& s);

}  // namespace mirl410
