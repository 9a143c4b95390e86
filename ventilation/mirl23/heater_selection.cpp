#include "ventilation/mirl23/heater_selection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/arith.h"
#include "platform/errors.h"

namespace mirl23 {
namespace {

constexpr float kWaterDensity = 970.0f;   // kg/m3
constexpr float kWaterHeat = 4187.0f;     // J/(kg·K)
constexpr float kMaxWaterVelocity = 1.2f; // m/s

// Whether n heaters of the row's section pass the air: F2·n ≥ A.
bool Fits(float F2, float n, float A) { return double(F2) * n >= A; }

// The smallest count from `from` up (in steps of 1) for which `enough` holds,
// given that it holds for every count above it; found from an estimate and
// put right by a few steps, so that it never runs long. Above 2^24 a float
// holds only every second (fourth, ...) whole number, so steps of 1 are lost
// and the count may round below the one needed: it then goes up to the next
// count a float holds. A count that no float holds is an overflow.
template <typename Enough>
float FirstCount(float from, double estimate, Enough enough) {
  if (enough(from)) return from;
  double k = std::max(1.0, std::ceil(estimate - from));
  for (int pass = 0; pass < 8 && k > 1 && enough(static_cast<float>(from + k - 1)); ++pass) --k;
  for (int pass = 0; pass < 8 && !enough(static_cast<float>(from + k)); ++pass) ++k;
  platform::CheckArithmetic();
  float n = static_cast<float>(from + k);
  for (int pass = 0; pass < 64 && std::isfinite(n) && !enough(n); ++pass)
    n = std::nextafter(n, std::numeric_limits<float>::infinity());
  if (!std::isfinite(n) || !enough(n)) platform::Raise(platform::kErrOverflow);
  return n;
}

}  // namespace

float ClampMassVelocity(float vrho) { return std::clamp(vrho, 0.5f, 20.0f); }

float RequiredAirSection(float L, float rho, float vrho) {
  return static_cast<float>(platform::Div(double(L) * rho, double(vrho) * 3600));
}

AirPlacement ParallelByAir(const AirHeaterCatalogue& catalogue, int series, float A, float n0) {
  float largest = 0;
  for (int row = 0; row < kModelRows; ++row)
    largest = std::max(largest, catalogue.Row(series, row)[kAirSection]);
  AirPlacement p;
  p.n = FirstCount(n0, platform::Div(A, largest), [&](float n) { return Fits(largest, n, A); });
  for (int row = 0; row < kModelRows; ++row) {
    if (Fits(catalogue.Row(series, row)[kAirSection], p.n, A)) {
      p.row = row;
      break;
    }
  }
  return p;
}

float WaterVelocity(float G, float F3, float m) {
  return static_cast<float>(platform::Div(G, double(F3) * m));
}

float WaterPaths(float G, float F3, float m0) {
  const float from = std::max(m0, 1.0f);
  const double estimate = platform::Div(G, double(F3) * kMaxWaterVelocity);
  return FirstCount(from, estimate, [&](float m) { return WaterVelocity(G, F3, m) <= kMaxWaterVelocity; });
}

HeatAndWater HeatAndWaterFlow(float t1, float t2, float L, float tw1, float tw2, float rho, float F2,
                              float n) {
  HeatAndWater h;
  h.vrho = static_cast<float>(platform::Div(double(L) * rho, double(F2) * n * 3600));
  h.Q = static_cast<float>((double(t2) - t1) * 0.278f * L * rho);
  h.G = static_cast<float>(
      platform::Div(h.Q, (double(tw1) - tw2) * kWaterHeat * kWaterDensity));
  platform::CheckArithmetic();
  return h;
}

float WaterFlow(float F3, float w, float m) { return static_cast<float>(double(F3) * w * m); }

float ReturnTemperature(float tw1, float Q, float G) {
  return static_cast<float>(tw1 - platform::Div(Q, double(kWaterDensity) * G * kWaterHeat));
}

HeaterResult HeaterCalculation(const HeaterDesign& d) {
  const float* F = d.F;
  HeaterResult r;
  // Twice the mean temperature difference between water and air.
  const double dt2 = double(d.tw2) - d.t1 - d.t2 + d.tw1;
  r.k = static_cast<float>(F[kHeatFactor] * platform::Pow(d.vrho, F[kHeatAirPower]) *
                           platform::Pow(d.w, F[kHeatWaterPower]));
  r.Freq = static_cast<float>(platform::Div(2.0 * d.Q, dt2 * r.k));
  r.s = static_cast<float>(std::floor(platform::Div(platform::Div(r.Freq, F[kSurface]), d.n) + 1));
  r.N = static_cast<float>(double(r.s) * d.n);
  r.m = r.N < d.m ? r.N : d.m;
  r.Finst = static_cast<float>(double(F[kSurface]) * r.N);
  r.R = static_cast<float>(
      std::floor(platform::Div((dt2 * r.Finst * r.k / 2 - d.Q) * 100, d.Q) + 0.5));
  r.dPa = static_cast<float>(platform::Pow(d.vrho, F[kAeroPower]) * F[kAeroFactor] * 1.1f * r.s);
  r.sw = static_cast<float>(std::floor(platform::Div(r.N, r.m) + 0.5));

  // The outlet temperatures where the surface's heat, a·(tw1 + tw2 − t1 − t2)
  // with a = k·Finst/2, equals the water's Cw·(tw1 − tw2) and the air's
  // Ca·(t2 − t1): a damped pass over these three converges to it whenever it
  // converges at all, so it is taken at once.
  const float a = static_cast<float>(double(r.k) * r.Finst / 2);
  const float Cw = static_cast<float>(double(kWaterDensity) * d.G * kWaterHeat);
  const float Ca = static_cast<float>(double(d.rho) * d.L * 0.278f);
  const float p = static_cast<float>(platform::Div(a, Cw));
  const float q = static_cast<float>(platform::Div(a, Ca));
  const float D = static_cast<float>(platform::Div(2.0 * (double(d.tw1) - d.t1), 1.0 + p + q));
  r.tw2 = static_cast<float>(d.tw1 - platform::Div(double(a) * D, Cw));
  r.t2 = static_cast<float>(d.t1 + platform::Div(double(a) * D, Ca));

  r.dPw = static_cast<float>(double(d.w) * d.w * F[kHydraulic] * 1200 * r.sw);
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl23
