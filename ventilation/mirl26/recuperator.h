// A plate air-to-air heat recuperator between a hot (heating) and a cold
// (heated) air stream: channels, free areas and velocities of the plate pack,
// and the heat transfer found by a damped fixed-point iteration on the mean
// temperature difference.
#pragma once

namespace mirl26 {

enum class FlowScheme { None, Counterflow, ParallelFlow, CrossFlow };

struct RecuperatorInput {
  float t1 = 0, L1 = 0;   // heating medium: inlet temperature °C, flow m3/h
  float t2 = 0, L2 = 0;   // heated medium
  FlowScheme scheme = FlowScheme::None;
  float h = 0, Lp = 0, delta = 0;  // plate height, length, thickness, mm
  float lw = 0;           // thermal conductivity of the plate, W/(m·°C)
  float n = 0;            // number of plates without the casing
  float z1 = 0, z2 = 0;   // gaps between the plates, heating and heated side, mm
  float m1 = 0, m2 = 0;   // 90° turns on the heating and the heated side
};

// The air streams are usable: the heating medium is the hotter, both flow.
bool StreamsValid(const RecuperatorInput& in);
// Every dimension of the plate pack is positive.
bool ConstructionValid(const RecuperatorInput& in);

struct RecuperatorGeometry {
  float N1 = 0, N2 = 0;   // channels of the heating and the heated medium
  float f1 = 0, f2 = 0;   // free areas, m2
  float A = 0;            // heating surface, m2
  float G1 = 0, G2 = 0;   // mass flows, kg/s
  float w1 = 0, w2 = 0;   // velocities, m/s
};

RecuperatorGeometry ComputeGeometry(const RecuperatorInput& in);

struct RecuperatorResult {
  float t1out = 0, t2out = 0;  // outlet temperatures, °C
  float dt = 0;                // mean temperature difference, °C
  float k = 0;                 // heat transfer coefficient, W/(m2·°C)
  float Q = 0;                 // heat flow, W
  float dP1 = 0, dP2 = 0;      // pressure losses, Pa
  int passes = 0;
  bool converged = false;      // false: no solution within the pass limit
};

// The start values of the iteration: both outlets at the mean of the inlets.
RecuperatorResult StartValues(const RecuperatorInput& in);

// The iteration is damped, (10·dt + dt_new)/11, and stops when a pass changes
// the difference by less than 0.01. It gives up at the pass limit, or when
// the end differences stop being positive (the damping can oscillate for a
// very large surface with small flows).
inline constexpr int kMaxRecuperatorPasses = 10000;
RecuperatorResult IterateRecuperator(const RecuperatorInput& in, const RecuperatorGeometry& g);

}  // namespace mirl26
