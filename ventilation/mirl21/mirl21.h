// mirl21: air exchange of a room, by heat (mechanical ventilation and
// aeration), by moisture and by harmful substances. No files, no catalogues,
// no printing.
#pragma once

#include "menu/frame/program.h"

namespace mirl21 {

class Mirl21 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl21
