// The row editor of the duct-network table: one row at a time as a labelled
// form, with its help file for every field.
#pragma once
#include <string_view>

#include "common/network/section_table.h"

namespace mirl28 {

// SectionRecordForm: draws the form of a row in the editor's text window. A
// duct row without its own roughness gets the general one first.
void SectionRecordForm(network::SectionTable& t, int row);

// SectionRowEditor: opened on a row; returns the row it showed last.
int SectionRowEditor(network::SectionTable& t, int row);

// ShowNetworkHelpFile: the help viewer as the editor shows it; on Esc
// c:\mirl\savers is current again.
void ShowNetworkHelpFile(std::string_view fileName);

}  // namespace mirl28
