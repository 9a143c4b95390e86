// mirl221: ceiling distributors that supply air downwards in swirled jets.
// Started from mirl22 and returns to it.
#pragma once

#include "menu/frame/program.h"

namespace mirl221 {

class Mirl221 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl221
