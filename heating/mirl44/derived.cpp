#include "heating/mirl44/derived.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl44 {

float InternalMass(const heatingdb::CharacteristicsTable& t) {
  return platform::Store(double(t(9, 4)) * t(9, 5));
}

DerivedValues Recompute(heatingdb::CharacteristicsTable& t) {
  DerivedValues d;
  d.convective = heatingdb::ConvectiveCoefficients(t, heatingdb::kTwoGEditor);
  d.radiation = heatingdb::RadiationCoefficients(t);
  // The water side at the difference between the water and the metal.
  t(10, 2) = heatingdb::WaterSideCoefficient(static_cast<float>(std::fabs(double(t(12, 2)) - t(12, 3))));
  // The outer side: radiation at the metal against the enclosures, and
  // convection at the metal against the room air.
  d.heaterRadiation = heatingdb::RadiationCoefficient(t(12, 3), t(12, 4));
  d.heaterConvection = heatingdb::ConvectiveCoefficient(1.66f, static_cast<float>(std::fabs(double(t(12, 3)) - t(12, 5))), 0.33f);
  d.internalMass = InternalMass(t);
  platform::CheckArithmetic();
  return d;
}

}  // namespace mirl44
