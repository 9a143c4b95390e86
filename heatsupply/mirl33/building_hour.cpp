// One hour of the building with its heating system (mixing connection), the
// storage tank's hour and the starting indoor temperature.
#include <cmath>

#include "heatsupply/common/relative_load.h"
#include "heatsupply/mirl33/heat_transfer.h"
#include "heatsupply/mirl33/substation_models.h"
#include "platform/arith.h"
#include "platform/system.h"

namespace mirl33 {
namespace {

// A trial indoor temperature is moved into the range where the devices'
// log-mean difference exists at most this often.
constexpr int kMaxMoves = 10000;

}  // namespace

bool BuildingHour(float& ti, const BuildingDesign& d, float tn, float G, float T1, float& T2,
                  float tiPrev, float tau) {
  const double tmD = (static_cast<double>(d.t1D) + d.T2D) / 2;
  const double dtD = static_cast<double>(d.tiD) - d.toD;
  const double flowRatio = platform::Div(d.GD, G);
  bool movedTooOften = false;
  // The steady indoor temperature is the fixed point of this value; the trial
  // is moved above the outdoor and below the network return temperature.
  const auto value = [&](float& t, float& g) {
    for (int moves = 0;; ++moves) {
      if (moves > kMaxMoves) {
        movedTooOften = true;
        return false;
      }
      if (tn >= t) t = platform::Store(tn + static_cast<double>(platform::Sys().random->Rnd()));
      const double Q = platform::Div(static_cast<double>(t) - tn, dtD);
      T2 = platform::Store(T1 - (static_cast<double>(d.T1D) - d.T2D) * flowRatio * Q);
      const float t1 = platform::Store(T2 + (static_cast<double>(d.t1D) - d.T2D) * flowRatio * Q);
      platform::CheckArithmetic();
      if (T2 < t) {
        t = platform::Store(t - static_cast<double>(platform::Sys().random->Rnd()));
        continue;
      }
      const double lmtd = Lmtd(static_cast<double>(t1) - t, static_cast<double>(T2) - t);
      g = platform::Store((t + lmtd - platform::Pow(Q, 0.8f) * (tmD - d.tiD) + t) / 2);
      return true;
    }
  };
  heatsupply::ChordSearch search;
  search.start = ti;
  search.step = 0.1f;
  search.tolerance = 0.001f;
  const heatsupply::ChordResult steady = heatsupply::ChordFixedPoint(search, value);
  if (!steady.converged || movedTooOften) return false;
  ti = FirstOrderLag(steady.x, tiPrev, tau);
  const double Q = platform::Div(static_cast<double>(ti) - tn, dtD);
  const double delta = platform::Pow(Q, 0.8f) * (tmD - d.tiD);
  for (int pass = 0; pass < 10; ++pass) {
    T2 = platform::Store(ti + (static_cast<double>(T1) - ti) *
                                  platform::Exp(-platform::Div(static_cast<double>(T1) - T2, delta)));
    platform::CheckArithmetic();
  }
  return true;
}

float FirstOrderLag(float target, float y0, float tau) {
  return platform::Store(target + (static_cast<double>(y0) - target) * platform::Exp(-platform::Div(1, tau)));
}

void TankHour(float& G, float Gm, float& V, float Vmax) {
  if (Vmax == 0) return;
  if (G <= Gm && V == Vmax) return;  // the heater covers the draw; the tank stays full
  if (V == Vmax || G >= Gm) {
    // The tank gives water.
    const float D = platform::Store((static_cast<double>(G) - Gm) / 1000);
    if (V >= D) {
      V = platform::Store(static_cast<double>(V) - D);
      G = Gm;
    } else {
      G = platform::Store((static_cast<double>(D) - V) * 1000 + Gm);
      V = 0;
    }
    return;
  }
  // The tank is filled.
  const float E = platform::Store((static_cast<double>(Gm) - G) / 1000);
  if (static_cast<double>(Vmax) - V <= E) {
    G = platform::Store(Gm - (E - (static_cast<double>(Vmax) - V)) * 1000);
    V = Vmax;
  } else {
    V = platform::Store(static_cast<double>(V) + E);
    G = Gm;
  }
}

void StartIndoorTemperature(float tn, float& Q, float toD, float& ti, float T1, float T1D, float tmD,
                            float tiD) {
  for (int pass = 0; pass < 10; ++pass) {
    const double tdev = T1 - (static_cast<double>(T1D) - tmD) * Q;
    const double next = (2.0 * ti + tdev - (tmD - 18.0) * platform::Pow(Q, 0.8f)) / 3;
    // A pass that overshoots to or below the outdoor temperature would give a
    // negative load (and its power no value): it goes half way from the last
    // value to the outdoor temperature instead, or from the outdoor
    // temperature as a pass at no load would, so the indoor temperature stays
    // above the outdoor one whenever the supply is.
    if (next > tn)
      ti = platform::Store(next);
    else if (ti > tn)
      ti = platform::Store((static_cast<double>(ti) + tn) / 2);
    else
      ti = platform::Store(tn + (static_cast<double>(T1) - tn) / 3);
    Q = platform::Store(platform::Div(static_cast<double>(ti) - tn, static_cast<double>(tiD) - toD));
    platform::CheckArithmetic();
  }
}

}  // namespace mirl33
