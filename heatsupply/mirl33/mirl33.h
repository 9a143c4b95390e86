// mirl33: heat substations. Design selection of the water heaters of a
// substation in the parallel, two-stage mixed and two-stage sequential
// connection, storage tank volumes, and the substation's hourly regimes
// outside its design point. No files of its own.
#pragma once

#include "heatsupply/mirl33/hot_water_profile.h"
#include "menu/frame/program.h"

namespace mirl33 {

class Mirl33 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;

 private:
  // Kept while the program runs.
  ProfileState profiles_;
};

}  // namespace mirl33
