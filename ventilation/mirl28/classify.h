// The roles of the rows in a network: section types and starting pressures.
#pragma once
#include "common/network/section_table.h"

namespace mirl28 {

// True when no non-empty row (the row itself included) ends at row r's start
// node: nothing feeds the section.
bool NothingFeeds(const network::SectionTable& t, int r);
// True when no non-empty row (the row itself included) starts at row r's end
// node: the section feeds nothing.
bool FeedsNothing(const network::SectionTable& t, int r);

// ClassifySections: SectionType of every non-empty row, in this order (a later
// rule overrides): 4 ordinary; 1 initial when nothing feeds it; 2 final when it
// feeds nothing; 3 when its node numbers are equal (a fan).
void ClassifySections(network::SectionTable& t);

// Clears column 0 of every row, as at the end of a calculation.
void ClearSectionTypes(network::SectionTable& t);

// PresetPressures: start and end pressures that are 0 get a starting value P0
// (the least non-zero end pressure of the sections that feed nothing, or 0.1).
// The given boundary pressures (the start of initial sections, the end of
// final sections) are never changed.
void PresetPressures(network::SectionTable& t);

}  // namespace mirl28
