// Polytropic heating: the spray water is a mix of water from a heat source
// and water recirculated from the chamber's pan.
#include <cmath>

#include "aircond/mirl51/chamber_process.h"
#include "aircond/mirl51/psychrometrics.h"
#include "aircond/mirl51/spray_efficiency.h"
#include "platform/arith.h"

namespace mirl51 {

namespace {
constexpr int kRoundLimit = 10000;  // as in cooling: a bound no regime reaches
}  // namespace

ProcessResult PolytropicHeating(Series series, ChamberValues& v, float tlim) {
  using platform::CheckArithmetic;
  using platform::Div;
  ProcessResult r;
  r.tw = static_cast<float>(D(tlim) + 0.101f);
  r.k = 0;
  int rounds = 0;
  for (;;) {  // a round on the water temperature
    if (++rounds > kRoundLimit) {
      r.stop = Stop::NotSolved;
      return r;
    }
    CheckArithmetic();
    // The step of 0.101 survives the rounding down, so each raise gains 0.1.
    r.tw = RoundDown01(r.tw);
    ++r.k;
    if (r.tw < -5) {
      r.stop = Stop::WaterBelowMinus5;
      return r;
    }
    if (r.tw > 100) {
      r.stop = Stop::WaterAbove100;
      return r;
    }
    const float Is = SaturatedEnthalpy(r.tw);
    r.E = RequiredEfficiency(v.I1, v.I2, Is);
    if (r.E > 1) {
      r.tw = static_cast<float>(D(r.tw) + 0.101f);
      continue;
    }
    if (r.E <= 0) {
      r.stop = Stop::DataError;
      return r;
    }
    r.mu = PolytropicWaterAirRatio(r.E);
    if (r.mu > 2.5f) {
      r.tw = static_cast<float>(D(r.tw) + 0.101f);
      continue;
    }
    const float twn = NextWaterTemperature(v.I1, v.I2, r.mu, r.E, tlim);
    if (std::fabs(D(twn) - r.tw) > 0.4f && r.k < 100) {
      r.tw = twn;
      continue;
    }
    r.Gw = SprayedWater(r.mu, v.L, v.t1);
    if (v.N == 0) v.N = SelectSize(series, v.L);
    if (v.N == 0) {
      r.stop = Stop::Capacity;
      return r;
    }
    r.n = NozzleCount(series, v.N, v.ex);
    bool hotter = false;  // too high a pressure: try warmer water
    for (;;) {
      const float q = static_cast<float>(Div(r.Gw, r.n));
      r.Pn = NozzlePressure(series, q, v.dn);
      CheckArithmetic();
      if (r.Pn > HighestHeatingPressure(series) && r.k < 100) {
        hotter = true;
        break;
      }
      if (r.Pn < LowestNozzlePressure(series)) {
        --r.n;
        continue;
      }
      break;
    }
    if (hotter) {
      r.tw = static_cast<float>(D(r.tw) + 0.101f);
      continue;
    }
    r.tw2 = static_cast<float>(Div(D(v.I1) - v.I2, 4.19f * D(r.mu)) + r.tw);
    r.Gs = static_cast<float>(Div(D(r.tw2) - r.tw, D(r.tw2) - v.tc) * r.Gw);
    r.Gr = static_cast<float>(D(r.Gw) - r.Gs);
    CheckArithmetic();
    // Either flow negative: the heated water is not hot enough for this
    // spray temperature; one degree hotter and the rounds go on from here.
    // (Both series: testing only the recirculated flow and raising the spray
    // temperature instead lets a negative heat-source flow through.)
    if (r.Gr < 0 || r.Gs < 0) {
      v.tc = static_cast<float>(D(v.tc) + 1);
      continue;
    }
    return r;
  }
}

}  // namespace mirl51
