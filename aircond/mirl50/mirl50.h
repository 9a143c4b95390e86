// mirl50: the air heaters of central air conditioners of the КТЦ-2а and
// КТЦ-3 series. The catalogue is built in; the program reads no files and
// prints its results.
#pragma once

#include "menu/frame/program.h"

namespace mirl50 {

class Mirl50 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl50
