// mirl35: heat consumers. Heating, ventilation and hot-water heat loads of
// districts, technological heat, and the design flows of hot water from the
// probability that the fixtures are in use, with the two probability tables
// read from c:\mirl\datafail at start.
#pragma once

#include "heatsupply/mirl35/probability_tables.h"
#include "menu/frame/program.h"

namespace mirl35 {

class Mirl35 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Load() override;
  void Main() override;

  const ProbabilityTableNP& TableNP() const { return tableNP_; }
  const ProbabilityTablePN& TablePN() const { return tablePN_; }

 private:
  ProbabilityTableNP tableNP_;
  ProbabilityTablePN tablePN_;
  bool tablesLoaded_ = false;
};

}  // namespace mirl35
