/*
 * Judges from the flows whether a calculation has come to rest. One pass over the rows sums the
 * flows at each node; the worst mismatch, and the largest change since a snapshot, are then
 * compared with a share of the largest flow. The snapshot from Flows must be taken before the pass
 * that FlowsSettled is to judge.
 */
#include "ventilation/mirl28/settlement.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;

namespace {

struct NodeFlows {
  double in = 0, out = 0;        // duct flows arriving and leaving (signed)
  // The flags tell a side without ducts from one whose flows add up to 0.
  bool hasIn = false, hasOut = false;
  double fanFlow = 0;
  bool hasFan = false;
};

}  // namespace

double WorstNodeImbalance(const network::SectionTable& t) {
  std::map<float, NodeFlows> nodes;
  for (int r = 1; r <= t.RowCount(); ++r) {
    if (t.IsEmptyRow(r)) continue;
    if (IsFanRow(t, r)) {
      NodeFlows& n = nodes[t.StartNode(r)];
      n.hasFan = true;
      n.fanFlow += t(r, Flow);
      continue;
    }
    NodeFlows& start = nodes[t.StartNode(r)];
    start.out += t(r, Flow);
    start.hasOut = true;
    NodeFlows& end = nodes[t.EndNode(r)];
    // A reversed duct counts negative: 0.3 and -0.1 make 0.2 arriving.
    end.in += t(r, Flow);
    end.hasIn = true;
  }
  double worst = 0;
  for (const auto& [node, n] : nodes) {
    if (n.hasFan) {
      if (n.hasIn) worst = std::max(worst, std::fabs(n.in - n.fanFlow));
      if (n.hasOut) worst = std::max(worst, std::fabs(n.fanFlow - n.out));
    } else if (n.hasIn && n.hasOut) {
      worst = std::max(worst, std::fabs(n.in - n.out));
    }
  }
  return worst;
}

double LargestFlow(const network::SectionTable& t) {
  double largest = 0;
  for (int r = 1; r <= t.RowCount(); ++r)
    if (!t.IsEmptyRow(r)) largest = std::max(largest, std::fabs(static_cast<double>(t(r, Flow))));
  return largest;
}

std::vector<float> Flows(const network::SectionTable& t) {
  std::vector<float> flows;
  for (int r = 1; r <= t.RowCount(); ++r) flows.push_back(t(r, Flow));
  return flows;
}

double LargestFlowChange(const network::SectionTable& t, const std::vector<float>& before) {
  double largest = 0;
  // Stops at the shorter of the two, so rows added since the snapshot are not compared.
  for (int r = 1; r <= t.RowCount() && r <= static_cast<int>(before.size()); ++r)
    largest = std::max(largest, std::fabs(static_cast<double>(t(r, Flow)) - before[r - 1]));
  return largest;
}

bool NodesBalanced(const network::SectionTable& t) {
  // With a largest flow of 0.5 m3/s the limit is 0.0025; with no flow at all both sides are 0 and
  // the result is true.
  return WorstNodeImbalance(t) <= kSettledShare * LargestFlow(t);
}

bool FlowsSettled(const network::SectionTable& t, const std::vector<float>& before) {
  return NodesBalanced(t) && LargestFlowChange(t, before) <= kSettledShare * LargestFlow(t);
}

}  // namespace mirl28
