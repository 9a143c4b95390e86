/*
 * Picks a heater from the catalogue for a water flow, then works out velocities and stage sizes
 * for that choice. The type and row count from the search feed the velocities, which in turn feed
 * the pressure losses. A default choice has zero rows, a zero divisor for the velocities, so check
 * the type first.
 */
#include "heatsupply/mirl33/type_choice.h"

#include <cmath>

#include "heatsupply/mirl33/heater_catalogue.h"
#include "platform/arith.h"

namespace mirl33 {

TypeChoice ChooseType(float Gw, float L) {
  TypeChoice c;
  for (int n = 1; n <= kMaxRows; ++n) {
    // Tube area needed in each row: 46800 kg/h needs 0.01 m2 in one row, 0.005 in two.
    const double area = Gw / (kMaxTubeVelocity * 3600 * 1000 * static_cast<double>(n));
    for (int i = 1; i <= kHeaterTypes; ++i) {
      const HeaterType& h = Heater(i);
      if (h.tubeArea >= static_cast<float>(area) && h.length == L) {
        c.type = i;
        c.rows = static_cast<float>(n);
        return c;
      }
    }
    platform::CheckArithmetic();
  }
  return c;
}

float TubeVelocity(float Gw, const TypeChoice& c) {
  return platform::Store(platform::Div(Gw, Heater(c.type).tubeArea * 3600000.0 * c.rows));
}

float AnnulusVelocity(float Gn, const TypeChoice& c) {
  return platform::Store(platform::Div(Gn, Heater(c.type).annulusArea * 3600000.0 * c.rows));
}

StageSizing SizeStage(float F, const TypeChoice& c, float wt, float wa) {
  const HeaterType& h = Heater(c.type);
  StageSizing s;
  // With F = 5 and a surface of 2 this gives 3 sections and a 20 % reserve.
  s.sections = platform::Store(std::floor(platform::Div(F, h.surface)) + 1);
  s.total = platform::Store(static_cast<double>(c.rows) * s.sections);
  s.reserve = platform::Store(
      std::floor(100 * platform::Div(static_cast<double>(h.surface) * s.sections - F, F) + 0.5));
  s.tubeLoss = platform::Store(5.3f * static_cast<double>(wt) * wt * s.sections);
  s.annulusLoss = platform::Store(11 * static_cast<double>(wa) * wa * s.sections);
  platform::CheckArithmetic();
  return s;
}

}  // namespace mirl33
