// The six screens of the heat-consumers program, each entered from the main
// menu and left with Esc under its result.
#pragma once
#include <string>
#include <string_view>

#include "heatsupply/mirl35/probability_tables.h"

namespace mirl35 {

void LoadsKnownBuildings();      // key 1
void HotWaterKnownDistrict();    // key 2
void LoadsPlannedDistrict();     // key 3
void HotWaterPlannedDistrict();  // key 4
void TechnologicalLoad();        // key 5
void HotWaterByProbability(const ProbabilityTableNP& tableNP, const ProbabilityTablePN& tablePN);  // key 6

// The help viewer of this program: c:\mirl\helps is already current, and an
// empty title shows the program's own.
void ShowConsumerHelp(std::string_view file, std::string title);

}  // namespace mirl35
