// Thermal comfort of the occupants: Fanger's predicted mean vote and the
// predicted percentage dissatisfied, with the constants this model uses
// (0.0276, 0.00144 and 1.72e-05 in place of the standard's 0.028, 0.0014 and
// 1.7e-05), and the sensation shown for a vote.
#pragma once
#include <string>

namespace mirl410 {

struct ComfortInputs {
  float metabolic = 70;  // M, W/m2
  float clothing = 0.7f; // I, clo
  float work = 0;        // external work, % of M
  float humidity = 60;   // relative humidity, %
  float velocity = 0.2f; // air velocity, m/s
};

struct Vote {
  float pmv = 0;
  float ppd = 0;
  int passes = 0;        // passes of the clothing-temperature iteration
};

// The clothing surface temperature tcl is found by a damped fixed-point
// iteration that starts from the value given and leaves the last one there
// (the model carries it from step to step). The iteration stops when a pass
// changes tcl by no more than 0.01 (before damping), or after kMaxComfortPasses.
inline constexpr int kMaxComfortPasses = 10000;
Vote PredictedMeanVote(const ComfortInputs& in, float airTemperature, float radiantTemperature,
                       float& clothingSurface);

// PPD = 100 − 95·exp(−0.03353·PMV^4 − 0.2179·PMV^2), %.
float PredictedDissatisfied(float pmv);

// Saturation pressure of water vapour over water, Pa, at t °C:
// 1000·exp(16.6536 − 4030.183/(t + 235)).
float SaturationPressure(float t);

struct Sensation {
  std::string text;  // CP866
  int colour;
};
Sensation SensationOf(float pmv);

}  // namespace mirl410
