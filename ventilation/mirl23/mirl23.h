// mirl23: air-heat curtains at gates and entrances, and the selection of
// water-heated air heaters. Tables built in, no files; results printed.
#pragma once

#include "menu/frame/program.h"

namespace mirl23 {

class Mirl23 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl23
