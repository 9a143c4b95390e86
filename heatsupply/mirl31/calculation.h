// The hydraulic calculation of a dead-end heat network: checks of the table,
// flows summed towards the source, section characteristics folded from the
// ends towards the source, the source's operating point on its pump curve, and
// the flows distributed back down the tree. One pass; running it again uses
// the flows it found (friction factors, booster heads) and refines the result.
#pragma once
#include <functional>
#include <string>

#include "heatsupply/mirl31/heat_network.h"

namespace mirl31 {

// Receives each message of the run: its text (CP866) and the row it names.
using MessageSink = std::function<void(const std::string& cp866Text, int row)>;

enum class CalculationOutcome {
  Done,     // results written to the table
  Stopped,  // a check stopped the run; its message was the last one given
  Ring,     // the network has rings, which this calculation does not handle
  // A booster's head is more than the branch it feeds loses at the booster's
  // flow: the branch would need a negative characteristic, which the folding
  // cannot hold. The run stops and the branch's computed figures are cleared.
  BoosterTooStrong,
};

struct CalculationResult {
  CalculationOutcome outcome = CalculationOutcome::Done;
  int ringCounter = 0;  // each ring node is counted by its three rows
  int boosterRow = 0;   // the booster of BoosterTooStrong
  // Done: no flow moved by more than FlowSettled allows since the previous
  // run, so running again would not change the result.
  bool settled = true;
};

// A flow that moved from `before` to `after` in one run has settled when the
// change is within 0.0005 kg/s (a twentieth of the last digit the result
// sheets show) or within 1e-5 of the flow, whichever is larger.
bool FlowSettled(float before, float after);

// NetworkCalculation: works on the network's table and working values.
CalculationResult NetworkCalculation(HeatNetwork& net, const MessageSink& say);

// For every row with a start node: DesignLoss = DesignFlow² · Resistance / 1000.
void SectionLosses(network::SectionTable& t);

}  // namespace mirl31
