// Whether a network calculation has settled: the relaxation runs a fixed
// number of passes, so a large or badly started network can still be far from
// its balance when a run ends, and the user must be told so.
#pragma once
#include <vector>

#include "common/network/section_table.h"

namespace mirl28 {

// The share of the largest flow that a node may be out of balance by, or a
// flow may still change by in a pass, for the network to count as settled.
inline constexpr float kSettledShare = 0.005f;

// The largest amount (m3/s) by which the flows into and out of a node differ.
// Nodes where only one side meets (the open ends) are boundaries and carry no
// balance; a fan balances its suction side against its flow, and its flow
// against its discharge side.
double WorstNodeImbalance(const network::SectionTable& t);

// The largest |Flow| of any row, m3/s.
double LargestFlow(const network::SectionTable& t);

// The flows of rows 1..RowCount(), to compare a pass with the one before.
std::vector<float> Flows(const network::SectionTable& t);
// The largest change of a row's flow since `before` was taken, m3/s.
double LargestFlowChange(const network::SectionTable& t, const std::vector<float>& before);

// True when no node is out of balance by more than kSettledShare of the
// largest flow (a table of results read from a file can be checked so).
bool NodesBalanced(const network::SectionTable& t);

// True when every node balances and no flow changed since `before` by more than
// kSettledShare of the largest flow.
bool FlowsSettled(const network::SectionTable& t, const std::vector<float>& before);

}  // namespace mirl28
