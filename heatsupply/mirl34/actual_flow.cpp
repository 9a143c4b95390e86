#include "heatsupply/mirl34/actual_flow.h"

#include <cmath>

#include "heatsupply/mirl34/building_steady.h"
#include "heatsupply/common/relative_load.h"
#include "platform/arith.h"

namespace mirl34 {
namespace {

// Evaluations of the flow before the search is given up.
constexpr int kMaxEvaluations = 1000;

}  // namespace

bool FlowDesignValid(const FlowInput& in) {
  if (in.T1D > 300 || in.T1D <= 0) return false;
  if (in.t1D <= 0 || in.t1D > in.T1D) return false;
  return in.T2D > 0 && in.T2D <= in.t1D;
}

bool FlowClimateValid(const FlowInput& in) {
  if (in.toD > 10 || in.toD < -50) return false;
  if (in.tn > 20 || in.tn < -50) return false;
  // Equal design temperatures leave the relative load undefined.
  return in.tiD > 0 && in.tiD > in.toD && in.tiD >= in.tn;
}

bool FlowMeasuredValid(const FlowInput& in) {
  if (in.T2m <= 0 || in.T1m <= 0 || in.T1m == in.T2m) return false;
  // A supply not above the outdoor temperature cannot heat the building.
  return in.T1m > in.tn;
}

float DesignFlow(const FlowInput& in) {
  return platform::Store(platform::Div(in.Qo, (static_cast<double>(in.T1D) - in.T2D) * 4.187f) * 3.6f);
}

FlowResult ActualFlow(const FlowInput& in) {
  FlowResult r;
  r.GD = DesignFlow(in);
  float ti = 0;
  int evaluations = 0;
  bool failed = false;
  // f(G); false stops the search (a flow of zero or below, no steady state,
  // the bound reached).
  auto f = [&](float G, float& fG) {
    if (G <= 0 || ++evaluations > kMaxEvaluations) return false;
    float T2 = 0;
    if (!BuildingSteady(ti, in.tiD, in.tn, in.toD, r.GD, G, in.T1m, in.T1D, in.T2D, in.t1D, T2)) return false;
    fG = platform::Store(G * platform::Div(static_cast<double>(in.T1m) - T2,
                                           static_cast<double>(in.T1m) - in.T2m));
    platform::CheckArithmetic();
    return true;
  };
  float a = r.GD;
  float b = platform::Store(1.01f * static_cast<double>(r.GD));
  float x = a;
  for (;;) {
    // (Re)start from a and b.
    x = a;
    float prev = a;
    float fa = 0;
    if (!f(a, fa)) {
      failed = true;
      break;
    }
    const int sa = heatsupply::Sign(fa);
    x = b;
    float fb = 0;
    if (!f(b, fb)) {
      failed = true;
      break;
    }
    bool restart = false;
    while (!restart) {
      if (std::fabs(platform::Div(x, prev) - 1) < 0.001) break;
      prev = x;
      x = platform::Store(a - platform::Div((static_cast<double>(b) - a) * (static_cast<double>(fa) - a),
                                            (static_cast<double>(fb) - b) - (static_cast<double>(fa) - a)));
      float fx = 0;
      if (!f(x, fx)) {
        failed = true;
        break;
      }
      if (heatsupply::Sign(fx) == sa) {
        a = x;
        fa = fx;
      } else {
        b = x;
        restart = true;
      }
    }
    if (!restart) break;
  }
  r.G = x;
  r.ti = ti;
  r.solved = !failed;
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl34
