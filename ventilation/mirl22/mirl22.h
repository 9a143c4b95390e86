// mirl22: air distributors. The menu starts the compact-jet and swirled-jet
// sub-programs (mirl220, mirl221) and runs the fan-jet, plane-jet and
// perforated-panel calculations itself.
#pragma once

#include "menu/frame/program.h"

namespace mirl22 {

class Mirl22 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Load() override;
  void Main() override;
};

}  // namespace mirl22
