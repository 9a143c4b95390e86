// CalculateNetwork: balances a duct network by relaxation. Each section's drop
// follows dP = S·L·|L| with S held while the pressures and flows are solved,
// then recomputed from the new flows; five passes. A network that has not
// settled by the last pass is reported as not finished.
#pragma once
#include "ventilation/mirl28/solver_report.h"
#include "common/network/section_table.h"

namespace mirl28 {

enum class CalcMode {
  Balance = 0,          // menu item 2: calculation only
  SizeDiaphragms = 1,   // menu item 4: with diaphragm sizing before passes 2 to 5
};

inline constexpr int kPasses = 5;

// Changes columns 3 to 6 (and in mode 1 column 18); column 0 is 0 again when
// it returns. What the solvers could not do is in the report.
SolverReport CalculateNetwork(network::SectionTable& t, CalcMode mode);

}  // namespace mirl28
