// Buildings and disturbance tables the tests run on.
#pragma once
#include "heating/heatingdb/characteristics_file.h"
#include "heating/heatingdb/disturbance_file.h"

namespace mirl410::testing {

// The built-in building with an initial return of 70 °C and a hot-water
// heater of 2 m², as shipped.
inline heatingdb::CharacteristicsTable Building() {
  heatingdb::CharacteristicsTable t = heatingdb::BuiltInBuilding();
  t(18, 5) = 70;
  t(21, 2) = 2;
  return t;
}

// The same outdoor temperature, infiltration, draw (kg/s), solar and
// domestic gains in every hour.
inline heatingdb::DisturbanceTable Steady(float hours, float outdoor, float infiltration = 0.2f,
                                          float draw = 0.03f, float solar = 0, float domestic = 10) {
  heatingdb::DisturbanceTable d = heatingdb::NewDisturbanceTable(hours);
  for (int h = 0; h <= d.LastHour(); ++h) {
    d(h, 1) = outdoor;
    d(h, 2) = infiltration;
    d(h, 3) = draw;
    d(h, 4) = 150;
    d(h, 5) = solar;
    d(h, 6) = domestic;
    d(h, 7) = 18;
  }
  return d;
}

}  // namespace mirl410::testing
