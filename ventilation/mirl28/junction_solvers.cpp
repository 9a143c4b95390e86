/*
 * Solves one duct at a time for the pressures at its ends, holding the neighbours at their present
 * values. NodeIndex finds the rows at a node, StartList and EndList turn them into neighbour
 * lists, and each solver seeks the pressure at which the duct's flow matches what those neighbours
 * bring or take. A fan at the node replaces the search, since its pressure is used directly.
 * Results go into the table at once, so rows solved later in the same pass already see them.
 */
#include "ventilation/mirl28/junction_solvers.h"

#include <cmath>
#include <optional>

#include "platform/arith.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl28/secant.h"
#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;
using network::SectionTable;

// Inverts dP = S·L·|L|: a drop of 36 with s = 4 gives a flow of 3, and -36 gives -3. The root is
// taken of the absolute drop, and the sign carries the direction.
float FlowUnderDrop(double dp, double s) {
  return static_cast<float>(Sign(dp) * platform::Sqrt(platform::Div(std::fabs(dp), s)));
}

// Positive when p is above the far pressure, that is, when air leaves the node through this
// section.
float BranchFlow(const MetSection& s, float p) {
  return FlowUnderDrop(static_cast<double>(p) - s.farPressure, s.resistance);
}

namespace {

void Add(MetList& list, const SectionTable& t, int row, int farColumn) {
  // Three sections are stored, but the count goes on rising, so an overfull junction can still be
  // recognised. Loops over the list must therefore be bounded by 3 as well as by count.
  if (list.count < 3) list.sections[list.count] = {row, t(row, farColumn), t(row, Resistance)};
  ++list.count;
}

// The first fan row other than r that sits at the node, or 0.
int FanAt(const NodeIndex::Rows& rows, int r) {
  for (int i : rows.fans)
    if (i != r) return i;
  return 0;
}

// Sum of the flows from a node at pressure p away through the listed sections.
float FlowAway(const MetList& list, float p) {
  float q = 0;
  for (int i = 0; i < list.count && i < 3; ++i)
    q = static_cast<float>(q + static_cast<double>(BranchFlow(list.sections[i], p)));
  return q;
}

bool CheckList(const MetList& list, int r, SolverReport& report) {
  if (!list.TooMany()) return true;
  report.Message("Hерасчетная крестовина"_cp + platform::FreeFormat(r));
  return false;
}

// Reads both pressures back from the table, so the solvers store them before calling it.
void WriteFlow(SectionTable& t, int r) {
  t(r, Flow) = FlowUnderDrop(static_cast<double>(t(r, StartPressure)) - t(r, EndPressure),
                             t(r, Resistance));
}

}  // namespace

// Holds row numbers, not pressures or flows, so one index serves all passes of a calculation; it
// must be rebuilt when node numbers or row kinds change. A fan is entered three times under its
// one node: as starting, as ending and as a fan.
NodeIndex::NodeIndex(const SectionTable& t) {
  for (int i = 1; i <= t.RowCount(); ++i) {
    if (t.IsEmptyRow(i)) continue;
    nodes[t.StartNode(i)].starting.push_back(i);
    nodes[t.EndNode(i)].ending.push_back(i);
    if (IsFanRow(t, i)) nodes[t.StartNode(i)].fans.push_back(i);
  }
}

const NodeIndex::Rows& NodeIndex::At(float node) const {
  // A shared empty entry lets the function return a reference even for a node that no row uses.
  static const Rows none;
  const auto it = nodes.find(node);
  return it == nodes.end() ? none : it->second;
}

MetList EndList(const SectionTable& t, int r, const NodeIndex& index) {
  MetList list;
  const NodeIndex::Rows& at = index.At(t.EndNode(r));
  // With a fan at the node the list stays empty apart from fanRow, and the solvers then read the
  // fan's pressure instead of summing flows.
  if ((list.fanRow = FanAt(at, r)) != 0) return list;
  // For a row that starts at this node the far side is its end; for one that ends here, its start.
  for (int i : at.starting)
    if (i != r) Add(list, t, i, EndPressure);
  for (int i : at.ending)
    if (i != r && IsDuctRow(t, i)) Add(list, t, i, StartPressure);
  return list;
}

MetList StartList(const SectionTable& t, int r, const NodeIndex& index) {
  MetList list;
  const NodeIndex::Rows& at = index.At(t.StartNode(r));
  if ((list.fanRow = FanAt(at, r)) != 0) return list;
  for (int i : at.ending)
    if (i != r) Add(list, t, i, StartPressure);
  for (int i : at.starting)
    if (i != r && IsDuctRow(t, i)) Add(list, t, i, EndPressure);
  return list;
}

void SolveInitialSection(SectionTable& t, int r, SolverReport& report, const NodeIndex* index) {
  // A temporary index is enough here, since the list is filled with values and nothing refers to
  // the index afterwards.
  const MetList ends = index ? EndList(t, r, *index) : EndList(t, r, NodeIndex(t));
  if (!CheckList(ends, r, report)) return;
  const float p1 = t(r, StartPressure), p2 = t(r, EndPressure), s = t(r, Resistance);
  float p;
  if (ends.fanRow) {
    p = t(ends.fanRow, StartPressure);
  } else {
    // The end pressure at which the section carries what the met sections take.
    auto g = [&](float x) {
      // The neighbours' outflow at x is sent through this duct, and the loss gives a new end
      // pressure. With p1 = 100, s = 100 and one neighbour of resistance 300 to a far pressure of
      // 0, x = 75 gives a flow of 0.5 and 75 again.
      const double q = FlowAway(ends, x);
      return platform::Store(p1 - s * SignedSquare(q));
    };
    const float start = p2 != 0 || ends.count == 0 ? p2 : ends.sections[0].farPressure;
    // No answer of its own for equal trials: from 0 the second trial is 1 Pa.
    const SecantResult res = SecantFixedPoint(g, start, kPressureTolerance, 1.0f);
    if (!res.converged) report.Unsettled(r);
    p = res.value;
  }
  t(r, EndPressure) = p;
  WriteFlow(t, r);
}

void SolveFinalSection(SectionTable& t, int r, SolverReport& report, const NodeIndex* index) {
  const MetList starts = index ? StartList(t, r, *index) : StartList(t, r, NodeIndex(t));
  if (!CheckList(starts, r, report)) return;
  const float p1 = t(r, StartPressure), p2 = t(r, EndPressure), s = t(r, Resistance);
  float p;
  if (starts.fanRow) {
    p = t(starts.fanRow, EndPressure);
  } else {
    // The start pressure at which the section carries what the met sections bring.
    auto g = [&](float x) {
      // FlowAway counts flow leaving the node as positive, so the minus sign turns it into the
      // flow the neighbours deliver into this duct.
      const double q = -static_cast<double>(FlowAway(starts, x));
      return platform::Store(p2 + s * SignedSquare(q));
    };
    const float start =
        p1 != 0 || starts.count == 0 ? p1 : t(starts.sections[0].row, EndPressure);
    const SecantResult res = SecantFixedPoint(g, start, kPressureTolerance);
    if (!res.converged) report.Unsettled(r);
    // Equal trials leave the start pressure as it was; the flow is still recomputed from it.
    p = res.equalTrials ? p1 : res.value;
  }
  t(r, StartPressure) = p;
  WriteFlow(t, r);
}

void SolveOrdinarySection(SectionTable& t, int r, SolverReport& report, const NodeIndex* index) {
  // Both lists are built from the same index, so a locally built one is kept for the whole call.
  std::optional<NodeIndex> own;
  const NodeIndex& nodes = index ? *index : own.emplace(t);
  const MetList starts = StartList(t, r, nodes);
  if (!CheckList(starts, r, report)) return;
  const MetList ends = EndList(t, r, nodes);
  // Both junctions are checked before anything is written, so a row refused here keeps its
  // pressures and flow.
  if (!CheckList(ends, r, report)) return;
  float p1 = t(r, StartPressure), p2 = t(r, EndPressure);
  const float s = t(r, Resistance);
  // With fans at both ends the two pressures are known and no search is needed; the flow follows
  // from their difference.
  if (starts.fanRow && ends.fanRow) {
    p1 = t(starts.fanRow, EndPressure);
    p2 = t(ends.fanRow, StartPressure);
  } else if (starts.fanRow) {
    p1 = t(starts.fanRow, EndPressure);
    auto g = [&](float x) {
      const double q = FlowAway(ends, x);
      return platform::Store(p1 - s * SignedSquare(q));
    };
    const float start = p2 != 0 || ends.count == 0 ? p2 : ends.sections[0].farPressure;
    const SecantResult res = SecantFixedPoint(g, start, kPressureTolerance);
    if (!res.converged) report.Unsettled(r);
    // Only the side without a fan is searched for. On equal trials it keeps its former pressure,
    // while the fan's side is still updated.
    if (!res.equalTrials) p2 = res.value;
  } else if (ends.fanRow) {
    p2 = t(ends.fanRow, StartPressure);
    auto g = [&](float x) {
      const double q = -static_cast<double>(FlowAway(starts, x));
      return platform::Store(p2 + s * SignedSquare(q));
    };
    const float start = p1 != 0 || starts.count == 0 ? p1 : starts.sections[0].farPressure;
    const SecantResult res = SecantFixedPoint(g, start, kPressureTolerance);
    if (!res.converged) report.Unsettled(r);
    if (!res.equalTrials) p1 = res.value;
  } else {
    // A trial start pressure x: the inflow gives the end pressure y, the
    // outflow at y gives the start pressure again.
    float lastY = p2;
    auto g = [&](float x) {
      const double qin = -static_cast<double>(FlowAway(starts, x));
      const float y = platform::Store(x - s * SignedSquare(qin));
      const double qout = FlowAway(ends, y);
      // Keeps the end pressure that belongs to the latest trial, because the solver returns only
      // the start pressure.
      lastY = y;
      return platform::Store(y + s * SignedSquare(qout));
    };
    const float start = p1 != 0 || starts.count == 0 ? p1 : starts.sections[0].farPressure;
    const SecantResult res = SecantFixedPoint(g, start, kPressureTolerance);
    if (!res.converged) report.Unsettled(r);
    // The two pressures are replaced together or not at all, so a new start pressure is never
    // paired with the old end pressure.
    if (!res.equalTrials) {
      p1 = res.value;
      p2 = lastY;
    }
  }
  t(r, StartPressure) = p1;
  t(r, EndPressure) = p2;
  WriteFlow(t, r);
}

}  // namespace mirl28
