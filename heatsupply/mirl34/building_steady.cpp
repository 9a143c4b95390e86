#include "heatsupply/mirl34/building_steady.h"

#include "heatsupply/common/relative_load.h"
#include "platform/arith.h"
#include "platform/system.h"

namespace mirl34 {
namespace {

// Random moves of one trial before it is given up.
constexpr int kMaxMoves = 1000;

float Rnd() { return platform::Sys().random->Rnd(); }

}  // namespace

bool BuildingSteady(float& ti, float tiD, float tn, float toD, float GD, float G, float T1, float T1D,
                    float T2D, float t1D, float& T2) {
  const float tmD = platform::Store((static_cast<double>(t1D) + T2D) / 2);
  const float ratio = platform::Store(platform::Div(GD, G));
  // The value of a trial t: half the sum of t and the indoor temperature the
  // heating system would keep at the heat it gives at t.
  auto value = [&](float& t, float& g) {
    float Q = 0;
    float t1 = 0;
    for (int moves = 0;; ++moves) {
      if (moves > kMaxMoves) return false;
      platform::CheckArithmetic();
      if (t <= tn) t = platform::Store(static_cast<double>(tn) + Rnd());
      Q = platform::Store(platform::Div(static_cast<double>(t) - tn, static_cast<double>(tiD) - toD));
      T2 = platform::Store(T1 - (static_cast<double>(T1D) - T2D) * ratio * Q);
      t1 = platform::Store(T2 + (static_cast<double>(t1D) - T2D) * ratio * Q);
      // A return at the trial itself would make the log-mean difference 0/0
      // of a zero end difference: it is moved like one below it.
      if (T2 > t) break;
      t = platform::Store(static_cast<double>(t) - Rnd());
    }
    const float d1 = platform::Store(static_cast<double>(t1) - t);
    const float d2 = platform::Store(static_cast<double>(T2) - t);
    const float lmtd =
        d1 == d2 ? d1 : platform::Store(platform::Div(static_cast<double>(d1) - d2, platform::Ln(platform::Div(d1, d2))));
    g = platform::Store((t + static_cast<double>(lmtd) -
                         platform::Pow(Q, 0.8) * (static_cast<double>(tmD) - tiD) + t) / 2);
    return true;
  };
  heatsupply::ChordSearch search;
  search.start = ti;
  search.step = 0.1f;
  search.tolerance = 0.001f;
  const heatsupply::ChordResult r = heatsupply::ChordFixedPoint(search, value);
  ti = r.x;
  platform::CheckArithmetic();
  return r.converged;
}

}  // namespace mirl34
