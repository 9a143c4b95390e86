// The substation hydraulics: resistances S in m w.c. per (kg/s)^2, so that a
// pressure difference is S (G/3600)^2.
#include <cmath>

#include "heatsupply/common/relative_load.h"
#include "heatsupply/mirl33/substation_models.h"
#include "platform/arith.h"

namespace mirl33 {
namespace {

constexpr int kMaxEvaluations = 1000;
constexpr double kRelativeTolerance = 1e-05;

double Resistance(double dP, double G) {
  const double g = G / 3600;
  return platform::Div(dP, g * g);
}

// Two resistances in parallel.
double Parallel(double a, double b) {
  const double s = platform::Div(1, platform::Sqrt(a)) + platform::Div(1, platform::Sqrt(b));
  return platform::Div(1, s * s);
}

// The chord search of the relative load with relative stop tests, for the
// fixed point S = g(S) from S and 1.1 S. g returns false for a trial it has
// no value at. False at the bound or at such a trial.
template <typename G>
bool RelativeChord(float& S, const G& g) {
  int evaluations = 0;
  float a = S, b = platform::Store(1.1f * static_cast<double>(S));
  auto eval = [&](float x, float& gx) {
    if (++evaluations > kMaxEvaluations) return false;
    double value = 0;
    if (!g(x, value)) return false;
    gx = platform::Store(value);
    platform::CheckArithmetic();
    return true;
  };
  for (;;) {
    float ga = 0, gb = 0;
    if (!eval(a, ga)) return false;
    const int sa = heatsupply::Sign(ga);
    float xp = a, xc = b;
    if (!eval(xc, gb)) return false;
    for (;;) {
      S = xc;
      if (platform::Div(std::fabs(static_cast<double>(xc) - xp), xc) < kRelativeTolerance) return true;
      xp = xc;
      xc = platform::Store(a - platform::Div((static_cast<double>(b) - a) * (static_cast<double>(ga) - a),
                                             (static_cast<double>(gb) - b) - (static_cast<double>(ga) - a)));
      float gc = 0;
      if (!eval(xc, gc)) return false;
      S = xc;
      if (platform::Div(std::fabs(static_cast<double>(xc) - gc), xc) < kRelativeTolerance) return true;
      if (heatsupply::Sign(gc) == sa) {
        a = xc;
        ga = gc;
        continue;
      }
      b = xc;
      break;
    }
  }
}

}  // namespace

bool HydraulicsParallel(float dPh, float Gh, float& Sh, float& Stot, float Snet, float Sheat,
                        float& dPheat, float dPpump) {
  bool converged = true;
  float S;
  if (Gh <= 1e-10f) {
    S = platform::Store(static_cast<double>(Snet) + Sheat);
  } else {
    Sh = platform::Store(Resistance(dPh, Gh));
    float Sx = platform::Store(Resistance(static_cast<double>(dPheat) - dPh, Gh));
    if (Sx < 0) Sx = 0;
    Stot = platform::Store(Snet + Parallel(Sheat, Sh));
    S = platform::Store(Snet + Parallel(Sheat, static_cast<double>(Sh) + Sx));
    if (Sx != 0) {
      // A chord point of no resistance or less (no root of the flow), or one
      // where the heating branch carries exactly nothing, has no value: the
      // refinement then ends with the resistance without the extra one, as
      // for a flow the pumps cannot drive below.
      bool noValue = false;
      converged = RelativeChord(S, [&](float s, double& g) {
        const double drive = s > 0 ? 3600 * platform::Sqrt(platform::Div(dPpump, s)) - Gh : 0;
        if (drive == 0) {
          noValue = true;
          return false;
        }
        const double r = Gh / drive;
        g = Snet + Sheat / ((1 + r) * (1 + r));
        return true;
      });
      if (noValue) {
        S = Stot;
        converged = true;
      }
    }
  }
  if (platform::Sqrt(platform::Div(dPpump, S)) < Gh / 3600.0) S = Stot;
  const double d = platform::Sqrt(platform::Div(dPpump, S)) - Gh / 3600.0;
  dPheat = platform::Store(Sheat * d * d);
  platform::CheckArithmetic();
  return converged;
}

void HydraulicsSequential(float dPII, float GII, float Gbp, float& Stot, float Snet, float Sheat,
                          float& dPheat, float dPpump) {
  const float SII = GII > 0 ? platform::Store(Resistance(dPII, GII)) : 0.0f;
  float S;
  if (Gbp == 0) {
    S = SII;
  } else {
    const float Sbp = platform::Store(Resistance(dPII, Gbp));
    S = SII == 0 ? Sbp : platform::Store(Parallel(SII, Sbp));
  }
  Stot = platform::Store(static_cast<double>(Snet) - SII + S + Sheat);
  dPheat = platform::Store(platform::Div(static_cast<double>(dPpump) * Sheat, Stot));
  platform::CheckArithmetic();
}

}  // namespace mirl33
