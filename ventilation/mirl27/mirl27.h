// mirl27: aeration of workshops of one, two and three spans: the natural
// ventilation driven by the thermal head through lower and upper openings.
// No files, no catalogues, no printing.
#pragma once

#include "menu/frame/program.h"

namespace mirl27 {

class Mirl27 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl27
