// The design flows of hot water from the probability that the fixtures are
// in use (key 6).
#pragma once
#include "heatsupply/mirl35/probability_tables.h"

namespace mirl35 {

struct HotWaterFlowInput {
  float U = 0;    // consumers of hot water, persons
  float qhr = 0;  // norm per consumer in the hour of the largest draw, l
  float N = 0;    // fixtures
  float q0 = 0;   // flow of one fixture, l/s
  float k = 0;    // use coefficient of a fixture
};

struct HotWaterFlowResult {
  float P = 0;          // probability of use (after the 0.8 limit of the N, P table)
  float NP = 0;
  float alpha = 0;
  bool found = true;    // false: NP lies beyond the N·P table, no flows
  float q = 0;          // design second flow, l/s
  float qh = 0;         // largest hourly flow, m3/h
};

// The inputs are taken as tested by the screen: all positive, k at most 1.
HotWaterFlowResult HotWaterFlow(const HotWaterFlowInput& in, const ProbabilityTableNP& tableNP,
                                const ProbabilityTablePN& tablePN);

}  // namespace mirl35
