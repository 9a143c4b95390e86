// The lines of the heat-network tables: the browser and the first result
// sheet (the input columns), the second result sheet (characteristics and
// results), and their printed forms. Every line is CP866 text.
#pragma once
#include <array>
#include <string>

#include "common/network/section_table.h"

namespace mirl31 {

// The four header lines of the browser and of the first sheet.
const std::array<std::string, 4>& InputHeader();
// The same as printed (the unit line differs).
const std::array<std::string, 4>& InputPrintHeader();
const std::array<std::string, 4>& ResultHeader();
const std::array<std::string, 4>& ResultPrintHeader();

// SectionRowLine: one row of the input columns; zero cells are blank.
std::string SectionRowText(const network::SectionTable& t, int row);
// The printed form: the design flow and loss are always printed.
std::string SectionRowPrintText(const network::SectionTable& t, int row);
// A row of the second sheet.
std::string ResultRowText(const network::SectionTable& t, int row);
// The characteristic cell of the second sheet.
std::string ResistanceCell(float s);
// Deviation of the computed flow from the design flow, %.
float FlowDeviation(float designFlow, float computedFlow);

}  // namespace mirl31
