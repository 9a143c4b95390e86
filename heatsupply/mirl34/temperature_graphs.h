// The heating temperature graph and the raised graph that also serves
// two-stage sequential hot-water heaters: the cut-off point where the network
// supply is held at 70 °C, and the rows of the graph tables.
#pragma once
#include <vector>

namespace mirl34 {

// The design values both graphs are asked for, °C.
struct GraphInput {
  float T1D = 0;  // network supply
  float t1 = 0;   // heating system supply
  float t2 = 0;   // heating system return, also the network return T2D
  float to = 0;   // outdoor
  float ti = 0;   // indoor
};

// The raised graph's extra values: hot and cold water °C, heat loads kW.
struct RaisedInput {
  float th = 0;
  float tc = 0;
  float Qo = 0;
  float Qh = 0;
};

// The input checks of the two screens: false sends the screen to its
// continue prompt without a result.
bool NetworkTemperaturesValid(const GraphInput& in);      // T1D, t1, t2
bool HeatingClimateValid(const GraphInput& in);           // to, ti of the heating graph
bool RaisedWaterValid(const RaisedInput& r);              // th, tc
bool RaisedClimateValid(const GraphInput& in);            // to, ti of the raised graph
bool RaisedLoadsValid(const RaisedInput& r);              // Qo, Qh

// The network supply at the cut-off point, °C.
inline constexpr float kCutoffSupply = 70.0f;

// The cut-off point of the heating graph: outdoor temperature tcut and network
// return T2cut where the network supply is 70 °C. solved is false when the
// search found no root.
struct Cutoff {
  float tcut = 0;
  float T2cut = 0;
  bool solved = false;
};
Cutoff HeatingCutoff(const GraphInput& in);

struct GraphRow {
  float tn = 0;  // outdoor
  float T1 = 0;  // network supply
  float T2 = 0;  // network return
};

// The rows of the heating graph for tn = to, to + step, ... up to +8 °C (and
// never above the indoor temperature, where the load would be negative).
std::vector<GraphRow> HeatingGraphRows(const GraphInput& in, float step);

// The raised graph's cut-off values: the total raise delta (balance
// coefficient 1.2), its lower-stage part delta2, and the network supply T1cr
// and return T2cr at the cut-off. possible is false when the return at the
// cut-off would not be above the cold water.
struct Raised {
  Cutoff cutoff;
  float tfirst = 0;  // heated water after the first stage at the cut-off
  float delta = 0;
  float delta2 = 0;
  float T1cr = 0;
  float T2cr = 0;
  bool possible = false;
};
Raised RaisedCutoff(const GraphInput& in, const RaisedInput& r);

// The rows of the raised graph; above the cut-off outdoor temperature every
// row holds the cut-off values.
std::vector<GraphRow> RaisedGraphRows(const GraphInput& in, const RaisedInput& r, const Raised& raised,
                                      float step);

}  // namespace mirl34
