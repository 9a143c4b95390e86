// The table of a temperature graph: header and rows, on screen or printer.
#pragma once
#include <vector>

#include "heatsupply/mirl34/output_lines.h"
#include "heatsupply/mirl34/temperature_graphs.h"

namespace mirl34 {

// The printout's line above the header.
void GraphTableTop(const Output& out);
void GraphTableHeader(const Output& out);
void GraphTableRows(const Output& out, const std::vector<GraphRow>& rows);

// Asks the design network and heating temperatures (T2D is t2).
void AskGraphNetworkTemperatures(GraphInput& in);

// The design values as the printouts of both graphs list them.
void PrintGraphInputs(const GraphInput& in);

// The hint of the graph screens has no line end.
inline constexpr bool kGraphHintLineEnd = false;

}  // namespace mirl34
