// mirl15: release of harmful substances into a room from nine kinds of
// source. The evaporation and leak calculations take their substance from an
// editable table, c:\mirl\datafail\mirl151.dat.
#pragma once
#include <string>

#include "menu/frame/program.h"
#include "roomthermal/mirl15/substance_table.h"

namespace mirl15 {

class Mirl15 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Load() override;
  void Main() override;

  Substances substances;
  std::string helpFile;   // shown by key 0
  std::string helpTitle;  // empty: the viewer's own title
};

}  // namespace mirl15
