// Swirled jets from ceiling distributors: the coefficients between the two
// sets, and the velocity and temperature difference where the jet enters the
// working zone.
#pragma once

namespace mirl221 {

struct SwirlJetInput {
  int type = 0;
  float L = 0, N = 0;             // total flow m3/h, distributors
  float t0 = 0, tz = 0, tlim = 0; // supply, zone, limit temperature, °C
  float vn = 0, K = 0;            // normed mobility m/s, transition coefficient
  float hz = 0, h = 0, l = 100;   // zone height, installation height, spacing, m
  float F = 0;                    // free area, m2
  float r = 0;                    // degree of regulation 0..1 (adjustable types)
};

struct SwirlJetCoefficients {
  float m = 0, n = 0, zeta = 0;
};
// By the relative path height for the fixed types, by r (clamped) for the
// adjustable ones.
SwirlJetCoefficients Coefficients(const SwirlJetInput& in);

struct SwirlJetResult {
  float L1 = 0, vo = 0, dh = 0;
  SwirlJetCoefficients c;
  float lv = 0, lt = 0, dP = 0, H = 0, Kn = 0;
  float v = 0, dT = 0, vallow = 0, dTallow = 0;
  bool velocityWarning = false, temperatureWarning = false;
};
SwirlJetResult CalculateSwirlJet(const SwirlJetInput& in);

}  // namespace mirl221
