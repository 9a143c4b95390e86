// The two reference tables the jet calculations print while the design
// conditions are typed: the coefficient K and the normed air of production
// rooms. mirl22 and its two sub-programs print them with small differences
// in the ruling.
#pragma once

namespace mirl22 {

enum class ReferenceVariant {
  Mirl22,   // the air distributor program itself
  Mirl220,  // compact jets: K title ruled with blanks, air table without top border
  Mirl221,  // swirled jets: the K table as mirl22, the air table as mirl220
};

// Both print at the cursor, each line ended, starting and ending with an
// empty line; no clearing, no cursor placement, no key wait.
void KReferenceScreen(ReferenceVariant variant = ReferenceVariant::Mirl22);
void WorkZoneAirReferenceScreen(ReferenceVariant variant = ReferenceVariant::Mirl22);

}  // namespace mirl22
