// The three design selections of the substation heaters: parallel, two-stage
// mixed and two-stage sequential connection of the hot-water heater.
#pragma once

#include "heatsupply/mirl33/type_choice.h"

namespace mirl33 {

struct SelectionInputs {
  float Qo = 0;  // design heating load, kW
  float Qh = 0;  // design hot-water load, kW
  float th = 0;  // hot water, °C
  float tc = 0;  // cold water
  float T1 = 0;  // design network supply
  float t1 = 0;  // design heating supply and return
  float t2 = 0;
  float T2 = 0;  // design network return, = t2
  float to = 0;  // design outdoor temperature
};

// The checks made before a selection (no result and no message when they fail).
bool SelectionInputsValid(const SelectionInputs& in);

// The break of the graph, where the network supply is 70 °C, and the network
// flow for heating.
struct GraphBreak {
  float tb = 0;   // outdoor temperature there
  float T2b = 0;  // network return there
  float Go = 0;   // kg/h
  bool solved = false;
};
GraphBreak FindGraphBreak(const SelectionInputs& in);

struct StageResult {
  float K = 0, lmtd = 0, F = 0;
  float wa = 0;  // velocity in the annulus
  StageSizing size;
};

// Every selection ends in one of these.
enum class Outcome { Done, Impossible };

struct ParallelResult {
  Outcome outcome = Outcome::Impossible;
  GraphBreak brk;
  float Gh = 0, Gw = 0, total = 0, wt = 0;
  TypeChoice choice;
  StageResult stage;
};
ParallelResult SelectParallelHeater(const SelectionInputs& in, float L);

struct TwoStageResult {
  Outcome outcome = Outcome::Impossible;
  GraphBreak brk;
  float Gh = 0, Gw = 0, Gs = 0, wt = 0;
  TypeChoice choice;
  StageResult stage1, stage2;
};
TwoStageResult SelectMixedHeaters(const SelectionInputs& in, float L);

// The sequential scheme in two steps: the raised graph (which the user may
// change) and then the heaters.
struct RaisedGraph {
  float Qraised = 0;  // 1.2 Qh
  float Gw = 0;
  float tp = 0;       // tap water after the first stage
  float QI = 0, QII = 0;
  float T2s = 0;      // network return after the first stage
  float T1r = 0;      // network supply by the raised graph
};
RaisedGraph RaiseGraph(const SelectionInputs& in, const GraphBreak& brk);
// A new supply temperature v: false (and r unchanged) when it is refused.
bool ChangeRaisedSupply(const SelectionInputs& in, const GraphBreak& brk, float v, RaisedGraph& r);

struct SequentialResult {
  Outcome outcome = Outcome::Impossible;
  float wt = 0;
  TypeChoice choice;
  StageResult stage1, stage2;
};
SequentialResult SelectSequentialHeaters(const SelectionInputs& in, const GraphBreak& brk,
                                         const RaisedGraph& r, float L);

}  // namespace mirl33
