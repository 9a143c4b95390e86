// Polytropic cooling: the spray water is a mix of chilled water and water
// recirculated from the chamber's pan.
#include <cmath>

#include "aircond/mirl51/chamber_process.h"
#include "aircond/mirl51/psychrometrics.h"
#include "aircond/mirl51/spray_efficiency.h"
#include "platform/arith.h"

namespace mirl51 {

namespace {
// Rounds of one process at most, over all its passes: far more than any
// regime takes, so a case the rules do not settle still comes to an end.
constexpr int kRoundLimit = 10000;
}  // namespace

float RoundDown01(float x) { return static_cast<float>(std::floor(10 * D(x)) / 10); }

ProcessResult PolytropicCooling(Series series, ChamberValues& v, float tlim) {
  using platform::CheckArithmetic;
  using platform::Div;
  ProcessResult r;
  int rounds = 0;
  for (;;) {  // from the water check; a negative split lowers tc and comes back here
    if (v.tc > tlim || v.tc < -5) {
      r.stop = Stop::WaterTemperature;
      return r;
    }
    if (v.N == 0) v.N = SelectSize(series, v.L);
    if (v.N == 0) {
      r.stop = Stop::Capacity;
      return r;
    }
    r.n = NozzleCount(series, v.N, v.ex);
    r.tw = static_cast<float>(D(tlim) - 0.1f);
    r.k = 0;
    bool settled = false;
    while (!settled) {  // a round on the water temperature
      if (++rounds > kRoundLimit) {
        r.stop = Stop::NotSolved;
        return r;
      }
      CheckArithmetic();
      r.tw = RoundDown01(r.tw);
      ++r.k;
      if (series == Series::Ktc2a ? r.tw < -5 : r.tw <= -5) {
        r.stop = Stop::WaterBelowMinus5;
        return r;
      }
      if (r.tw > 30) {
        r.stop = Stop::WaterAbove30;
        return r;
      }
      const float Is = SaturatedEnthalpy(r.tw);
      r.E = RequiredEfficiency(v.I1, v.I2, Is);
      if (r.E > 1) {
        r.tw = static_cast<float>(D(r.tw) - 0.1f);
        continue;
      }
      if (r.E <= 0) {
        r.stop = Stop::DataError;
        return r;
      }
      r.mu = PolytropicWaterAirRatio(r.E);
      if (r.mu > 2.5f) {
        r.tw = static_cast<float>(D(r.tw) - 0.1f);
        continue;
      }
      const float twn = NextWaterTemperature(v.I1, v.I2, r.mu, r.E, tlim);
      if (std::fabs(D(twn) - r.tw) > 0.4f && r.k < 100) {
        r.tw = twn;
        continue;
      }
      // Water flow and nozzles: too high a pressure tries colder water, too
      // low a pressure takes nozzles out of work.
      r.Gw = SprayedWater(r.mu, v.L, v.t1);
      settled = true;
      for (;;) {
        const float q = static_cast<float>(Div(r.Gw, r.n));
        r.Pn = NozzlePressure(series, q, v.dn);
        CheckArithmetic();
        if (r.Pn > 180 && r.k < 100) {
          r.tw = static_cast<float>(D(r.tw) - 0.1f);
          settled = false;
          break;
        }
        if (r.Pn < LowestNozzlePressure(series)) {
          --r.n;
          continue;
        }
        break;
      }
    }
    r.tw2 = static_cast<float>(Div(D(v.I1) - v.I2, 4.19f * D(r.mu)) + r.tw);
    r.Gs = static_cast<float>(Div(D(r.tw2) - r.tw, D(r.tw2) - v.tc) * r.Gw);
    r.Gr = static_cast<float>(D(r.Gw) - r.Gs);
    CheckArithmetic();
    if (r.Gr < 0 || r.Gs < 0) {
      v.tc = static_cast<float>(D(v.tc) - 1);
      continue;
    }
    return r;
  }
}

}  // namespace mirl51
