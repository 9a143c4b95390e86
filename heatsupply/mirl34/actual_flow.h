// The actual network flow and indoor temperature of a building found from the
// network temperatures measured at its inlet.
#pragma once

namespace mirl34 {

struct FlowInput {
  float T1D = 0;  // design network supply, °C
  float t1D = 0;  // design heating supply, °C
  float T2D = 0;  // design heating return = design network return, °C
  float toD = 0;  // design outdoor, °C
  float tn = 0;   // actual outdoor, °C
  float tiD = 0;  // design indoor, °C
  float Qo = 0;   // design heating load of the building, kW
  float T1m = 0;  // measured network supply, °C
  float T2m = 0;  // measured network return, °C
};

// The checks of the design values (false: back to the main menu) and of the
// climate values.
bool FlowDesignValid(const FlowInput& in);
bool FlowClimateValid(const FlowInput& in);
// The measured temperatures: a supply above the outdoor temperature, both
// positive and different.
bool FlowMeasuredValid(const FlowInput& in);

// The design network flow, t/h.
float DesignFlow(const FlowInput& in);

struct FlowResult {
  float GD = 0;  // design flow, t/h
  float G = 0;   // actual flow, t/h
  float ti = 0;  // actual indoor temperature, °C
  // false when the measured temperatures have no solution: the flow fell to
  // zero or below, or a search found nothing within its bound.
  bool solved = false;
};

// The actual flow G: the fixed point of G (T1m - T2)/(T1m - T2m), T2 being the
// return the building model gives at the flow G, found by false position from
// GD and 1.01 GD until the relative step is below 0.001.
FlowResult ActualFlow(const FlowInput& in);

}  // namespace mirl34
