// The values the editor derives from the characteristics table each time its
// menu is drawn: the heat-transfer coefficients of the enclosures and of the
// heating system, and the mass of the internal environment.
#pragma once
#include "heating/heatingdb/characteristics_file.h"
#include "heating/heatingdb/coefficients.h"

namespace mirl44 {

struct DerivedValues {
  heatingdb::EnclosureCoefficients convective;  // at the inner surfaces
  heatingdb::EnclosureCoefficients radiation;
  float heaterRadiation = 0;   // outer surface of pipes and heaters, W/(m2·°C)
  float heaterConvection = 0;  // the same, convective part
  float internalMass = 0;      // (9,4)·(9,5), kg
};

// Recomputes the values. The water-side coefficient of pipes and heaters is
// stored in the table as cell (10,2). Raises the arithmetic errors of values
// that cannot be computed (a zero height term, for instance).
DerivedValues Recompute(heatingdb::CharacteristicsTable& table);

// (9,4)·(9,5).
float InternalMass(const heatingdb::CharacteristicsTable& table);

}  // namespace mirl44
