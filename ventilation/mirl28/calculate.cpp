#include "ventilation/mirl28/calculate.h"

#include <vector>

#include "platform/arith.h"
#include "ventilation/mirl28/classify.h"
#include "ventilation/mirl28/diaphragms.h"
#include "ventilation/mirl28/fan_solver.h"
#include "ventilation/mirl28/junction_solvers.h"
#include "ventilation/mirl28/resistances.h"
#include "ventilation/mirl28/settlement.h"
#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;

SolverReport CalculateNetwork(network::SectionTable& t, CalcMode mode) {
  SolverReport report;
  // A project read from a file that was never calculated has no resistances
  // yet; the solvers would divide by them.
  if (ResistancesMissing(t)) SectionResistances(t);
  PresetPressures(t);
  ClassifySections(t);
  const NodeIndex nodes(t);
  bool settled = false;  // the pass before left every node and flow settled
  for (int pass = 1; pass <= kPasses; ++pass) {
    if (mode == CalcMode::SizeDiaphragms && pass >= 2) SizeDiaphragms(t, settled);
    const std::vector<float> before = Flows(t);
    for (int r = 1; r <= t.RowCount(); ++r) {
      if (t.IsEmptyRow(r)) continue;  // column 0 of an empty row may be stale
      switch (static_cast<int>(t(r, SectionType))) {
        case kNone: break;
        case kInitial: SolveInitialSection(t, r, report, &nodes); break;
        case kFinal: SolveFinalSection(t, r, report, &nodes); break;
        case kFan: SolveFanSection(t, r, report, &nodes); break;
        default: SolveOrdinarySection(t, r, report, &nodes); break;
      }
      platform::CheckArithmetic();
    }
    SectionResistances(t);
    settled = FlowsSettled(t, before);
  }
  report.notFinished = !settled;
  ClearSectionTypes(t);
  return report;
}

}  // namespace mirl28
