/*
 * Advances the model step by step and keeps the time, score and hourly records. The constructor
 * checks the data before building the initial state; each step then uses the disturbances set by
 * the call before it and prepares those for the next.
 */
#include "heating/mirl410/simulation.h"

#include <cmath>

#include "heating/mirl410/building_model.h"
#include "heating/mirl410/model.h"
#include "heating/mirl410/score.h"
#include "platform/numbers.h"

namespace mirl410 {

using heatingdb::ResultsRecord;

Simulation::Simulation(const heatingdb::CharacteristicsTable& table, heatingdb::DisturbanceTable disturbances)
    : table_(std::move(disturbances)) {
  // The check must use the member: the parameter has already been moved from.
  CheckRunData(table, table_);
  state = InitialState(table);
  dt = state.k.dt;
  end = static_cast<float>(double(table_.period) * 3600);
  state.now = clock_.Update(table_, 0, dt, 0);
  state.referenceOutdoor = state.now.outdoor;
  InitialProfiles(state);
}

// The last step starts at end − dt: 24 h with dt = 60 s gives 1440 steps. Written as a negation,
// it also ends the run if time is NaN.
bool Simulation::Finished() const { return !(time <= end - dt); }

Simulation::Outcome Simulation::Step() {
  ModelStep(state);
  ++steps;
  // The reference outdoor temperature of the automatic regulation follows
  // the outdoor air with a lag of a few steps.
  state.referenceOutdoor = static_cast<float>((5.0 * state.referenceOutdoor + state.now.outdoor) / 6);

  const float stepEnd = time + dt;
  hours = std::trunc(stepEnd / 3600);
  minutes = static_cast<float>(stepEnd / 60.0 - 60.0 * hours);
  Outcome out;
  // Holds only when a step ends exactly on the hour. Record 1 is time 0, so 7200 s goes to record
  // 3. The record is taken before the disturbances change, so it keeps the outdoor temperature
  // this step used.
  if (minutes == 0) {
    out.recordNumber = platform::ToInt(hours) + 1;
    out.record = Record();
  }

  state.now = clock_.Update(table_, time, dt, platform::ToInt(hours));
  score = score + StepScore(state);
  time = stepEnd;
  return out;
}

ResultsRecord Simulation::Record() const {
  const BuildingState& b = state.building;
  const SupplyState& s = state.supply;
  ResultsRecord r;
  r[heatingdb::kHeatingSupplyAfterAttic] = b.heatingSupply;
  r[heatingdb::kHeatingFlow] = b.heatingFlow;
  r[heatingdb::kMeanWaterTemperature] = b.water;
  r[heatingdb::kHeaterMetalTemperature] = b.metal;
  r[heatingdb::kRoomAirTemperature] = b.air;
  r[heatingdb::kRoomRadiantTemperature] = b.roomRadiant;
  r[heatingdb::kHeaterFlow] = b.heaterFlow;
  r[heatingdb::kHeatingReturn] = b.heatingReturn;
  r[heatingdb::kTotalFuel] = TotalFuel(state);
  r[heatingdb::kOutdoorAir] = state.now.outdoor;
  r[heatingdb::kExternal1Surface] = b.nodes[0][0];
  r[heatingdb::kExternal2Surface] = b.nodes[1][0];
  r[heatingdb::kBoilerHouseSupply] = s.supply;
  r[heatingdb::kBoilerInlet] = s.boilerInlet;
  r[heatingdb::kTotalFuelAgain] = TotalFuel(state);
  r[heatingdb::kPmv] = b.comfort.pmv;
  r[heatingdb::kPpd] = b.comfort.ppd;
  return r;
}

}  // namespace mirl410
