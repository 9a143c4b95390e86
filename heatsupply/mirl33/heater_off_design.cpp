// An installed heater at given flows and inlet temperatures: the heat flow Q
// for which Q = K F LMTD(Q), found by a secant search.
#include <cmath>

#include "heatsupply/mirl33/heat_transfer.h"
#include "heatsupply/mirl33/substation_models.h"
#include "platform/arith.h"
#include "platform/system.h"

namespace mirl33 {
namespace {

constexpr int kMaxPasses = 1000;
// A trial heat that crosses the temperatures is lowered at most this often.
constexpr int kMaxLowerings = 200000;

struct Evaluation {
  float Gw, Gn, tw1, Tn1;
  double F, wt, wa, de;
  float tw2 = 0, Tn2 = 0;
  bool failed = false;

  // The value K F LMTD of a trial heat Q (W), which is lowered first when it
  // would make an end difference not positive.
  double operator()(float& Q) {
    for (int lowered = 0;; ++lowered) {
      if (lowered > kMaxLowerings) {
        failed = true;
        return Q;
      }
      Tn2 = platform::Store(Tn1 - platform::Div(Q * 3.6, static_cast<double>(Gn) * kWaterHeat));
      tw2 = platform::Store((static_cast<double>(Tn1) - Tn2) * Gn / Gw + tw1);
      const float d1 = platform::Store(static_cast<double>(Tn2) - tw1);
      const float d2 = platform::Store(static_cast<double>(Tn1) - tw2);
      const float db = std::fmax(d1, d2), ds = std::fmin(d1, d2);
      platform::CheckArithmetic();
      if (ds <= 0) {
        const double r = platform::Sys().random->Rnd();
        Q = platform::Store(std::fabs(Q / (1 + 0.01f * (std::fabs(static_cast<double>(ds)) + r / 100))));
        continue;
      }
      const double lmtd = Lmtd(db, ds);
      const double aTube = Alpha((static_cast<double>(tw1) + tw2) / 2, wt, kTubeDiameter, lmtd);
      const double aAnn = Alpha((static_cast<double>(Tn1) + Tn2) / 2, wa, de, lmtd);
      return platform::Store(OverallCoefficient(aTube, aAnn) * F * lmtd);
    }
  }
};

}  // namespace

bool HeaterOffDesign(float Gw, float Gn, float tw1, float& tw2, float Tn1, float& Tn2,
                     const InstalledHeater& h, float& dPt, float& dPa) {
  const HeaterType& type = Heater(h.type);
  Evaluation e{Gw, Gn, tw1, Tn1, 0, 0, 0, AnnulusDiameter(type)};
  e.F = static_cast<double>(type.surface) * h.sections * h.rows * h.phi;
  const float wt = platform::Store(platform::Div(Gw, type.tubeArea * static_cast<double>(h.rows) * 3600000));
  const float wa = platform::Store(platform::Div(Gn, type.annulusArea * static_cast<double>(h.rows) * 3600000));
  e.wt = wt;
  e.wa = wa;
  bool converged = true;
  if (Gw <= 1e-10f) {
    Tn2 = Tn1;
    tw2 = Tn1;
  } else if (Gn <= 1e-10f || Tn1 <= tw1) {
    // No network water, or network water no warmer than the tap water: no
    // heat passes (the trial heat could otherwise never be lowered enough).
    Tn2 = Tn1;
    tw2 = tw1;
  } else {
    float Q1 = platform::Store(std::fabs(static_cast<double>(Tn1) - Tn2) * Gn * kWaterHeat / 3.6);
    float Q2 = platform::Store(std::fabs(static_cast<double>(tw2) - tw1) * Gw * kWaterHeat / 3.6 + 1);
    converged = false;
    for (int pass = 0; pass < kMaxPasses && !e.failed; ++pass) {
      const double f1 = e(Q1);
      const double f2 = e(Q2);
      platform::CheckArithmetic();
      const double step = std::fabs(static_cast<double>(Q2) - Q1);
      // Above about 8 MW the spacing of singles reaches 1 W: a relative test too.
      if (step < 1 || step < 1e-6 * std::fabs(static_cast<double>(Q1))) {
        converged = !e.failed;
        break;
      }
      const float Qn = platform::Store(
          Q1 - platform::Div((static_cast<double>(Q2) - Q1) * (f1 - Q1), (f2 - Q2) - (f1 - Q1)));
      Q2 = Q1;
      Q1 = Qn;
    }
    tw2 = e.tw2;
    Tn2 = e.Tn2;
  }
  const double L = type.length;
  dPt = platform::Store((0.131f * L + 0.273f) * wt * wt * h.sections);
  dPa = platform::Store((0.131f * L + 0.204f) * wa * wa * h.sections);
  platform::CheckArithmetic();
  return converged;
}

}  // namespace mirl33
