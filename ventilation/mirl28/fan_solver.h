// The working point of a fan row: the fan sits at one node; the section that
// ends there is its suction side, the one that starts there its discharge side.
#pragma once
#include "ventilation/mirl28/solver_report.h"
#include "common/network/section_table.h"

namespace mirl28 {

// Pressure rise of a fan at flow q (m3/s): a + b·q − c·q², and a when q ≤ 0
// (a fan does not run backwards).
float FanRise(float a, float b, float c, float q);

// SolveFanSection: the fan's inlet and outlet pressures and its flow, from its
// curve and the sections on its sides (at most one a side). A fan wrongly
// connected is left unchanged and told to the report.
// Without an index it builds one for the call.
struct NodeIndex;
void SolveFanSection(network::SectionTable& t, int r, SolverReport& report,
                     const NodeIndex* index = nullptr);

}  // namespace mirl28
