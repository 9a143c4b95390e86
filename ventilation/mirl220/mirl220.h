// mirl220: horizontal and inclined compact jets of six kinds of distributors
// in rows along a room. Started from mirl22 and returns to it.
#pragma once

#include "menu/frame/program.h"

namespace mirl220 {

class Mirl220 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl220
