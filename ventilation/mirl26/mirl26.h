// mirl26: equipment of supply systems: air filters, four kinds of
// uniform-distribution supply ducts, silencers, standby air heating and plate
// air-to-air recuperators. No files besides the hand-over; all catalogues are
// built in.
#pragma once

#include "menu/frame/program.h"

namespace mirl26 {

class Mirl26 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl26
