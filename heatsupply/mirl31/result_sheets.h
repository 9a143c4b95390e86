// The two result sheets (menu item 3): the input columns, and the section
// characteristics with the computed flows, losses and deviations. Left and
// Right switch sheets, P prints the sheet shown from its first row on screen.
#pragma once
#include <string>

#include "heatsupply/mirl31/heat_network.h"

namespace mirl31 {

// The first row shown after a paging key; top stays between 1 and the row
// count, and Down stops with the last three rows at the top of the table.
int SheetTopAfter(const std::string& key, int top, int rowCount);

// ResultSheets: returns on Esc.
void ResultSheets(HeatNetwork& net);

}  // namespace mirl31
