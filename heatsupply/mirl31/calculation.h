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
};

struct CalculationResult {
  CalculationOutcome outcome = CalculationOutcome::Done;
  int ringCounter = 0;  // each ring node is counted by its three rows
};

// NetworkCalculation: works on the network's table and working values.
CalculationResult NetworkCalculation(HeatNetwork& net, const MessageSink& say);

// For every row with a start node: DesignLoss = DesignFlow² · Resistance / 1000.
void SectionLosses(network::SectionTable& t);

}  // namespace mirl31
