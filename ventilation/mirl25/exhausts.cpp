/*
 * Works out four unrelated kinds of local exhaust, each from a plain input struct into a result
 * struct, with no state kept between calls. The duct takes two steps: a design proposes the hole
 * area, then the check takes that design back together with the area really chosen. The canopy,
 * visor and cupboard are done in one call each. Intermediate values are rounded to float before
 * they are used again, so regrouping an expression can change the last digits.
 */
#include "ventilation/mirl25/exhausts.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "ventilation/mirl25/suctions.h"

namespace mirl25 {

using platform::Div;
using platform::Pow;
using platform::Sqrt;

namespace {
constexpr float kFourThirds = 4.0f / 3.0f;
constexpr float kOneThird = 1.0f / 3.0f;
}  // namespace

// With n = 1 both terms of A in DesignUniformSuctionDuct carry the factor n - 1 and vanish, which
// would leave m dividing by zero. 2.5 fails the floor test.
bool AcceptedHoleCount(float n) { return n >= 2 && n == std::floor(n); }

DuctDesign DesignUniformSuctionDuct(const DuctInput& in) {
  const float nu = 0.00001f;
  DuctDesign d;
  d.v = static_cast<float>(Div(in.Lt, double(in.h) * in.b * 3600));
  d.de = static_cast<float>(Div(2.0 * in.b * in.h, double(in.b) + in.h));
  d.Re = static_cast<float>(Div(double(d.v) * d.de, nu));
  // k is in mm and de in m, hence the 1000: 0.1 mm in a 0.5 m duct gives 0.0002.
  d.lambda = static_cast<float>(0.11f * Pow(Div(68, d.Re) + Div(in.k, 1000.0 * d.de), 0.25f));
  const float Lambda = static_cast<float>(Div(double(d.lambda) * in.l, d.de));
  const double n = in.n;
  d.A = static_cast<float>(0.167f * (4 * n - 1) * (n - 1) + 0.125f * (n - 1) * (n - 1) * Lambda);
  const float delta = static_cast<float>(in.deviation / 100.0);
  // The inverse of delta = m^4 * A in CheckUniformSuctionDuct. The default input gives A of about
  // 13.1, so 5 % allows m of about 0.248 and a hole of about 0.077 m2.
  d.m = static_cast<float>(Pow(Div(delta, d.A), 0.25f));
  d.f = static_cast<float>(Div(double(d.m) * in.b * in.h, in.mu));
  platform::CheckArithmetic();
  return d;
}

DuctResult CheckUniformSuctionDuct(const DuctInput& in, const DuctDesign& d, float f) {
  const float rho = 1.2f;
  DuctResult r;
  r.f = f;
  // Recomputed from f instead of taken from d.m, because f may be typed. The proposed area gives
  // back the design deviation, up to rounding.
  const float m = static_cast<float>(Div(f, double(in.b) * in.h) * in.mu);
  const double m2 = double(m) * m;
  r.delta = static_cast<float>(m2 * m2 * d.A);
  r.zeta = static_cast<float>(Div(2 * m2 * d.A + 1, m2 * in.n * in.n) - 1);
  r.dP = static_cast<float>(double(d.v) * d.v * r.zeta * rho / 2);
  platform::CheckArithmetic();
  return r;
}

CanopyResult Canopy(const CanopyInput& in) {
  CanopyResult r;
  const float dt = static_cast<float>(double(in.ts) - in.ta);
  const float F = static_cast<float>(double(in.L) * in.B);
  // The typed nA counts only for a canopy high above its source. A 2 x 1 m source gives 2.8 * 1.41
  // = 3.96, so at z = 1 the factor is 1.5.
  r.nA = 2.8f * std::sqrt(F) > in.z ? 1.5f : in.nA;
  r.Kc = static_cast<float>(Pow(1.2f, -0.008f * in.ts) * 0.71428573f + 1);
  r.Q = static_cast<float>(1.2f * Pow(dt, kFourThirds) * r.Kc * F);
  r.Lz = static_cast<float>(64 * Pow(double(F) * F * r.Q * in.z, kOneThird) * r.nA);
  r.tz = static_cast<float>(3.6f * Div(r.Q, r.Lz) + in.ta);
  // The inefficient flag below compares for exact equality and relies on this assignment.
  if (r.tz > in.ts) r.tz = in.ts;
  // nA enlarges the area, so each side grows by its root: 2 x 1 m with 1.5 becomes about 2.45 x
  // 1.22 m, or 3 m2.
  const double root = std::sqrt(double(r.nA));
  r.Lc = static_cast<float>(root * in.L);
  r.Bc = static_cast<float>(root * in.B);
  r.Hc = static_cast<float>((r.Lc - Sqrt(Div(r.Lz, double(in.w) * 3600))) * 0.87f);
  r.wz = static_cast<float>(Div(r.Lz, double(r.Bc) * r.Lc * 3600));
  const float rhoz = frame::AirDensity(r.tz);
  r.dPz = static_cast<float>((double(r.wz) * r.wz + 0.1f * in.w * in.w) * rhoz / 2);
  r.dp = static_cast<float>(Sqrt(4 * Div(r.Lz, double(in.w) * 3600) / 3.14f));
  r.inefficient = r.tz == in.ts;
  r.unstable = double(in.ts) - in.ta < 50;
  platform::CheckArithmetic();
  return r;
}

VisorResult CanopyVisor(const VisorInput& in) {
  VisorResult r;
  const float rhof = frame::AirDensity(in.tf), rhoa = frame::AirDensity(in.ta);
  r.dP = static_cast<float>((double(rhoa) - rhof) * in.h * 9.81f / 2);
  r.vg = static_cast<float>(0.63f * Sqrt(Div(2.0 * r.dP, rhof)));
  r.L0 = static_cast<float>(double(r.vg) * 3600 * in.h * in.b);
  r.de = static_cast<float>(1.13f * Sqrt(double(in.h) * in.b));
  r.Ar = static_cast<float>(Div(double(in.tf) - in.ta, double(r.vg) * r.vg * (in.ta + 273.0)) * 9.81f * r.de);
  r.x = static_cast<float>(Pow(Div(double(r.de) * r.de * in.h * 4.72f, r.Ar), 0.33f));
  r.a = static_cast<float>((0.44f * r.x + double(r.de)) * 0.5f + r.x);
  const double ratio = Div(r.x, r.de);
  r.Lm = static_cast<float>(
      (1 + (0.085f * ratio + 0.0014f * ratio * ratio) * Sqrt(Div(in.ta + 273.0, in.tf + 273.0))) * r.L0);
  // Lr and tmix are recomputed before either exit, so they match the final Lm. More room air pulls
  // tmix towards ta; a tm below both ta and tf is therefore never reached and ends at the pass
  // limit.
  for (int pass = 0;; ++pass) {
    r.Lr = static_cast<float>(double(r.Lm) - r.L0);
    r.tmix = static_cast<float>(Div(double(r.L0) * in.tf * rhof + double(r.Lr) * in.ta * rhoa,
                                    double(r.L0) * rhof + double(r.Lr) * rhoa));
    platform::CheckArithmetic();
    if (r.tmix <= in.tm) break;
    if (pass == kVisorPassLimit) {
      r.settled = false;
      break;
    }
    r.Lm = static_cast<float>(1.01f * r.Lm);
    ++r.increases;
  }
  r.Bz = static_cast<float>(in.b + 0.2f);
  // Rounded to whole centimetres, 1.234 to 1.23, before vz is taken, so the velocity belongs to
  // the reported size.
  r.az = static_cast<float>(std::floor(100.0 * r.a + 0.5) / 100);
  r.vz = static_cast<float>(Div(r.Lm, double(r.Bz) * r.az * 3600));
  const float rhom = frame::AirDensity(r.tmix);
  // wp is no input: it keeps the 10 preset in VisorResult.
  r.dPz = static_cast<float>((double(r.vz) * r.vz + 0.1f * r.wp * r.wp) * rhom / 2);
  r.dp = static_cast<float>(Sqrt(4 * Div(r.Lm, double(r.wp) * 3600) / 3.14f));
  platform::CheckArithmetic();
  return r;
}

CupboardResult FumeCupboard(const CupboardInput& in) {
  CupboardResult r;
  const float Kt = SurfaceFactorKt(in.ts);
  const float dt = static_cast<float>(double(in.ts) - in.ta);
  const double rise = Pow(dt, 1.333f);
  const float Qv = static_cast<float>(rise * Kt * in.Av);
  const float Qh = static_cast<float>(1.3f * rise * Kt * in.Ah);
  r.Q = static_cast<float>(double(Qv) + Qh);
  const double opening = double(in.h) * in.b;
  // The cube root makes the flow grow slowly with heat: eight times Q only doubles L, nearly.
  r.L = static_cast<float>(120 * Pow(opening * opening * in.h * r.Q, 0.333f));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl25
