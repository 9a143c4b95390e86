// mirl34: regulation of heat supply by the network water temperature: the
// heating and the raised temperature graphs, the actual network flow of a
// building from measured temperatures and the heat saved in the cut-off
// period of the graph. No files of its own.
#pragma once

#include "menu/frame/program.h"

namespace mirl34 {

class Mirl34 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl34
