// The point on the axis of a supply jet: its height after the tilt and the
// buoyancy bend, whether the working zone is reached, and the air velocity
// and temperature difference there. Used by the fan-jet distributors of
// mirl22 and the compact jets of mirl220.
#pragma once

namespace mirl22 {

// What the jet of one run is. Every value is fixed for the run; only x
// changes from point to point.
struct JetAxisRun {
  float start = 0;       // axis height at the outlet, m (the installation height; 1 for ВПЭП)
  float top = 0;         // height the path length is measured from (h; ВПЭП: r = √F / 2)
  float across = 0;      // horizontal distance across the flow to the point (ВПЭП: Y), m
  float hz = 0;          // height of the working zone, m
  float a = 0;           // tilt, radians, positive downwards
  float dtBend = 0;      // ambient minus supply temperature, K: its sign bends the axis
  float H = 0;           // geometric characteristic of the non-isothermal jet, m
  float vo = 0;          // outlet velocity, m/s
  float lv = 0, lt = 0;  // lengths of the velocity and temperature cores, m
  float F = 0;           // free area in the jet formulas, m2
  float Az = 0;          // cross-section of the zone served, m2
  float vmean = 0;       // mean velocity of the zone: the floor of v, m/s
  bool cutToOutlet = false;  // compact jets: the velocity never exceeds vo
};

struct JetPoint {
  float v = 0;    // air velocity, m/s
  float dT = 0;   // temperature difference (unsigned), K
  float kc = 0;   // share of the jet in the working zone, 0 in the reverse flow
};

// The point at horizontal distance x. direct becomes 1 once a point lies in
// the direct-flow zone and stays so; while it is 0 the reverse-flow values
// are the minimum. Divisions by zero raise error 11.
JetPoint JetAxisPoint(const JetAxisRun& run, float x, float& direct);

// H = 5.45 · m · vo · F^0.25 / √(n · |dt|); 0 for an isothermal jet.
float GeometricCharacteristic(float m, float n, float vo, float F, float dt);

}  // namespace mirl22
