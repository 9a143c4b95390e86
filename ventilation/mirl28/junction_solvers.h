// The solvers of the duct sections: each finds the unknown node pressures of
// its section from the flow balance at the node, the flows of the other
// sections met there following L = sign(dP)·√(|dP| / S) with their far-end
// pressures and resistances as they stand in the table.
#pragma once
#include <array>
#include <unordered_map>
#include <vector>

#include "ventilation/mirl28/solver_report.h"
#include "common/network/section_table.h"

namespace mirl28 {

// A section met at a node: its row, the pressure at its other node and its
// resistance.
struct MetSection {
  int row = 0;
  float farPressure = 0;
  float resistance = 0;
};

// The sections met at one node of a section: a fan alone, or up to three
// sections.
struct MetList {
  int fanRow = 0;  // a fan sits at the node: the list is that fan alone
  int count = 0;   // sections found (more than 3 are counted but not kept)
  std::array<MetSection, 3> sections{};
  bool TooMany() const { return count > 3; }
};

// The rows at each node number, in row order: which rows start there, which
// end there, and the fans that sit there. Node numbers do not change during a
// calculation, so one index serves all its passes.
struct NodeIndex {
  struct Rows {
    std::vector<int> starting, ending, fans;
  };
  std::unordered_map<float, Rows> nodes;
  explicit NodeIndex(const network::SectionTable& t);
  const Rows& At(float node) const;
};

// The sections met at row r's end node: a fan starting there, or the other
// non-empty rows starting there followed by the other duct rows ending there.
MetList EndList(const network::SectionTable& t, int r, const NodeIndex& index);
// The sections met at row r's start node: a fan ending there, or the other
// non-empty rows ending there followed by the other duct rows starting there.
MetList StartList(const network::SectionTable& t, int r, const NodeIndex& index);

// Flow from a node at pressure p away through a met section.
float BranchFlow(const MetSection& s, float p);

// The solvers of the section types 1 (initial: its end pressure), 2 (final:
// its start pressure) and 4 (ordinary: both). Each changes only the pressures
// and the flow of its own row; a row it cannot solve it leaves unchanged and
// tells the report.
// Without an index they build one for the call.
void SolveInitialSection(network::SectionTable& t, int r, SolverReport& report,
                         const NodeIndex* index = nullptr);
void SolveFinalSection(network::SectionTable& t, int r, SolverReport& report,
                       const NodeIndex* index = nullptr);
void SolveOrdinarySection(network::SectionTable& t, int r, SolverReport& report,
                          const NodeIndex* index = nullptr);

// sq(x) = x·|x|, sign(x) of -1, 0, 1.
inline double SignedSquare(double x) { return x < 0 ? -x * x : x * x; }
inline double Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
// sign(dp)·√(|dp| / s): the flow a resistance s carries under the drop dp.
float FlowUnderDrop(double dp, double s);

}  // namespace mirl28
