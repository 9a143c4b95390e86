// The heat network in memory: the section table with the pipe roughness and
// the water temperature in its header, the working values of the calculation
// and the name of the last file dialog.
#pragma once
#include <string>
#include <vector>

#include "common/network/section_table.h"

namespace mirl31 {

// B(i,0..2) of a row: kept from one calculation to the next, cleared only when
// a project is loaded.
struct BranchValues {
  float characteristic = 0;  // S of the row with all it feeds, Pa/(kg/s)²
  float flow = 0;            // kg/s
  float drop = 0;            // Pa, from the row's start to the ends of its branches
};

struct HeatNetwork {
  // Start-up: 22 empty rows, roughness and temperature 0.
  network::SectionTable table{22};
  std::vector<BranchValues> branch = std::vector<BranchValues>(23);
  // The file name typed in the last dialog (with ".tpl" where it was appended).
  std::string projectName;

  int RowCount() const { return table.RowCount(); }
  float& PipeRoughness() { return table.roughness; }
  float& CarrierTemperature() { return table.temperature; }
  // A loaded table replaces the old one; the working values start afresh.
  void Replace(network::SectionTable loaded) {
    table = std::move(loaded);
    branch.assign(static_cast<std::size_t>(table.RowCount()) + 1, BranchValues{});
  }
};

}  // namespace mirl31
