// mirl25: elements of exhaust systems: local exhausts (uniform-suction duct,
// canopies, suctions of baths and sources, fume cupboard), fans chosen from
// the editable fan catalogue, and the fans of pneumatic transport.
#pragma once

#include "menu/frame/program.h"

namespace mirl25 {

class Mirl25 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;
};

}  // namespace mirl25
