// The table lines of a duct network: the input table (the browser and the
// first result sheet) and the results (the second sheet).
#pragma once
#include <string>

#include "common/network/section_table.h"

namespace mirl28 {

// SectionTableHeader: the five header lines of the input table, at the cursor.
void SectionTableHeader();
// SectionRowLine: one line of the input table at the cursor, ended. A cell
// whose value is 0 is blank.
void SectionRowLine(const network::SectionTable& t, int row);
// The text of that line (80 columns, CP866).
std::string SectionRowText(const network::SectionTable& t, int row);

// The five header lines of the result sheet, at the cursor.
void ResultTableHeader();
// One result line at the cursor, ended: nodes, diameter, length, flow in m3/h,
// velocity, start and end pressure and the drop.
void ResultRowLine(const network::SectionTable& t, int row);
std::string ResultRowText(const network::SectionTable& t, int row);

}  // namespace mirl28
