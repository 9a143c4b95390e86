// mirl51: spray chambers ОКФ of the central air conditioners КТЦ-2а and
// КТЦ-3, and the interactive I-d chart of moist air.
#pragma once
#include "aircond/mirl51/id_chart.h"
#include "menu/frame/program.h"

namespace mirl51 {

class Mirl51 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Main() override;

  const IdChartModule& Chart() const { return chart_; }

 private:
  IdChartModule chart_;  // the chart pressure lasts the whole run
};

}  // namespace mirl51
