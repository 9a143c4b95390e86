/*
 * Ties the two halves of the model together: it checks the input, builds the starting state and
 * advances it step by step. CheckRunData must see the table as read, before InitialState changes
 * its own copy.
 */
#include "heating/mirl410/model.h"

#include <cmath>

#include "heating/mirl410/building_model.h"
#include "heating/mirl410/supply_model.h"
#include "platform/arith.h"
#include "platform/errors.h"

namespace mirl410 {

namespace {

bool Whole(float v, int low, int high) { return v == std::floor(v) && v >= low && v <= high; }

}  // namespace

void CheckRunData(const CharacteristicsTable& t, const heatingdb::DisturbanceTable& d) {
  const float dt = t(13, 4);
  // The negated comparisons also refuse NaN, which fails every one of them.
  if (!Whole(d.period, 1, heatingdb::kMaxDisturbanceHours) || d.LastHour() != static_cast<int>(d.period) ||
      !(dt > 0 && dt <= 3600) || !Whole(t(7, 2), 2, kMaxNodes) || !Whole(t(18, 1), 1, kMaxBoilers) ||
      !(t(8, 4) > 0 && t(8, 4) < t(8, 3)) || !(t(8, 5) > 0 && t(8, 5) < t(8, 3)))
    platform::Raise(platform::kErrBadData);
}

RunState InitialState(const CharacteristicsTable& table) {
  RunState s;
  s.table = table;
  // Comes first because it rewrites the window entries of s.table that the later calls are given.
  s.k = DeriveBuildingConstants(s.table);
  s.building = InitialBuilding(s.table, s.k);
  s.supply = InitialSupply(s.table);
  platform::CheckArithmetic();
  return s;
}

void ModelStep(RunState& s) {
  // The building needs this step's flow and supply temperature, so the supply goes first and works
  // with the return temperature of the step before.
  SupplyStep(s);
  BuildingStep(s);
  platform::CheckArithmetic();
}

float TotalFuel(const RunState& s) {
  double sum = 0;
  for (const Boiler& b : s.supply.boilers) sum += b.fuel;
  return static_cast<float>(sum);
}

}  // namespace mirl410
