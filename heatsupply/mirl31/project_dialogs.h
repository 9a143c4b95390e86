// The project files "*.tpl" in c:\mirl\savers and the three dialogs of the
// menu: open (W), create (N) and save as (P).
#pragma once
#include <string>

#include "heatsupply/mirl31/heat_network.h"

namespace mirl31 {

inline constexpr const char* kSaversDirectory = "c:\\mirl\\savers";

// OpenProject: lists the projects, asks for a name and loads it.
void OpenProject(HeatNetwork& net);
// CreateProject: asks a new name and a row count and writes a new project of
// empty rows; leaves the new name in projectName, or "Q"/"q" when given up.
void CreateProject(HeatNetwork& net);
// LoadProject: reads the named file into the table ("Q"/"q": nothing). The
// table stays as it was unless the whole file was read.
void LoadProject(HeatNetwork& net, const std::string& name);
// SaveProjectAs: asks a new name and writes the table under it.
void SaveProjectAs(HeatNetwork& net);

}  // namespace mirl31
