/*
 * Calculates the air jet below perforated ceiling panels. Holes turns flow and perforation into a
 * hole velocity, and CalculatePanels combines it with the coefficients to find velocity,
 * temperature difference and pressure loss. Two properties choose the formulas throughout: whether
 * the panels cover more than half the ceiling, and whether a panel is square. Holes must run first
 * and yield a positive velocity, because CalculatePanels divides by it. The functions keep no
 * state between calls.
 */
#include "ventilation/mirl22/panels.h"

#include <cmath>

#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl22 {

using platform::Div;
using platform::Sqrt;
using platform::Store;

namespace {

// An exact comparison: sides that differ at all make the panel a strip.
bool Square(const PanelInput& in) { return in.a == in.b; }

// The constant term is fixed at 1, so a zero path gives no constraint at all.
double Polynomial(const float (&b)[4], double r) {
  return 1 + b[0] * r + b[1] * r * r + b[2] * r * r * r + b[3] * r * r * r * r;
}

}  // namespace

// Exactly half does not count: on a ceiling of 20 m2, panels totalling 10 m2 are not dense, while
// 12 m2 are.
bool Dense(const PanelInput& in) { return double(in.N) * in.a * in.b > double(in.A) * in.B / 2; }

float DeltaTMax(const PanelInput& in) { return Dense(in) ? 5.0f : 15.0f; }

HoleFlow Holes(const PanelInput& in) {
  HoleFlow h;
  const double dm = in.d / 1000.0, sm = in.s / 1000.0;
  // The circle of one hole over the square of one pitch, with 0.785 for π/4. Holes of 5 mm at 20
  // mm give about 0.049.
  h.f = Store(0.785f * Div(in.d, in.s) * Div(in.d, in.s));
  h.fh = Store(dm * dm * 3.1416f / 4);
  // One fewer than the pitches that fit: 0.5 m at 20 mm gives 25 - 1 = 24 across. Fractions are
  // kept, so the hole count need not be whole.
  const double across = Div(in.b, sm) - 1, along = Div(in.a, sm) - 1;
  // A panel no wider than the pitch has no row of holes; without this test
  // a panel smaller than the pitch both ways would multiply two negative
  // counts into a positive one.
  h.nh = across > 0 ? Store(across * along) : 0.0f;
  // The 3600 turns the hourly flow into a flow per second. The test keeps a zero hole count out of
  // the divisor.
  if (h.nh > 0) h.vo = Store(Div(in.L, double(h.nh) * in.N * h.fh * 3600));
  return h;
}

float PitchCoefficient(float r) {
  return Store(0.4248f - 0.08572f * double(r) + 0.008449f * double(r) * r - 0.0002677f * double(r) * r * r);
}

float OutletCoefficient(float th, float d) {
  // A sheet as thick as the hole is wide gives 1, and one up to half as thick gives 0.75. Between
  // them the value rises in a straight line that meets both ends: 3 mm with 4 mm holes gives
  // 0.875.
  if (th >= d) return 1;
  if (d / 2 >= th) return 0.75f;
  return Store(0.5f * Div(th, d) + 0.5f);
}

float ConstraintCoefficient(const PanelInput& in, float x, const Mirl22Tables& t) {
  const bool square = Square(in);
  const float c = square ? Store(Div(double(in.a) * in.b, double(in.A) * in.B)) : Store(Div(in.b, in.B));
  // Picks the pair of rows to mix: c = 0.28 gives i = 3, so rows 2 and 3 are used, with weight 2.8
  // - 2 = 0.8 on row 3. The minimum of 1 keeps i - 1 from going negative.
  int i = platform::ToInt(std::floor(10.0 * c + 0.5));
  if (i == 0) i = 1;
  // Must return before the table is read: with c at most 0.5, i stays at 5 or less and row 5 is
  // the last one needed.
  if (c > 0.5f) return 0.4f;
  const float r = square ? Store(Div(x, Sqrt(double(in.A) * in.B))) : Store(Div(x, in.B));
  if (r > 4) return square ? 0.25f : 0.3f;
  if (r == 0) return 1;
  const auto& rows = square ? t.SquarePanelConstraintPolynomials : t.StripPanelConstraintPolynomials;
  const double p0 = Polynomial(rows[i - 1], r), p1 = Polynomial(rows[i], r);
  return Store(p0 + (p1 - p0) * (10.0 * c - (i - 1)));
}

float InteractionCoefficient(const PanelInput& in, float x, const Mirl22Tables& t) {
  if (in.N == 1) return 1;
  // The row is the count less one, held at 12, so 13 panels and any larger number share a row.
  int k = platform::ToInt(double(in.N) - 1);
  if (k > 12) k = 12;
  // The side of the ceiling square that falls to one panel: four panels under 100 m2 give 5 m.
  // Paths shorter than five such sides return 1 below, which also keeps zero and negative paths
  // away from the division.
  const float c1 = Store(Sqrt(Div(double(in.A) * in.B, in.N)));
  float u = Store(Div(x, c1));
  if (u > 200) u = 200;
  if (u < 5) return 1;
  const double w = Store(Div(1, u));
  const float* a = t.PanelInteractionPolynomials[k];
  return Store(a[0] + a[1] * w + a[2] * w * w + a[3] * w * w * w);
}

PanelResult CalculatePanels(const PanelInput& in, const HoleFlow& holes, const Mirl22Tables& t) {
  PanelResult r;
  const bool dense = Dense(in), square = Square(in);
  const double vo = holes.vo, f = holes.f, dt = double(in.tz) - in.t0;
  r.mu = OutletCoefficient(in.th, in.d);
  r.x = Store(double(in.h) - 2);
  r.Kc = ConstraintCoefficient(in, r.x, t);
  r.q = PitchCoefficient(Store(Div(in.s, in.d)));
  const double Kc3 = double(r.Kc) * r.Kc * r.Kc;
  float Kn = 1;
  if (dense)
    Kn = Store(Div(dt, vo * vo * Sqrt(double(r.q) * r.q * r.q) * f) * 0.25f * (in.d / 1000.0) + 1);
  else if (r.x <= 0)
    Kn = 1;  // panels below the working zone's top: the jet is still forming there
  else if (square)
    Kn = Store(Div(double(r.x) * r.x * dt, Sqrt(f) * Kc3 * vo * vo * in.b) * 0.025f + 1);
  else
    Kn = Store(Div(dt * Sqrt(Div(double(r.x) * r.x * r.x, double(in.b) * f)), Kc3 * vo * vo) * 0.025f + 1);
  // A warm supply makes dt negative and can pull Kn below zero. Returning here keeps such values
  // out of the power that follows. The bound 0.064 is 0.4 cubed, so a warm jet that goes on has a
  // final Kn of about 0.4 or more.
  if (Kn < 0.064f && in.t0 > in.tz) {
    r.reaches = false;
    return r;
  }
  r.Kn = Store(platform::Pow(Kn, 0.33f));
  r.Ki = InteractionCoefficient(in, r.x, t);

  const double g = Sqrt(Div(f, r.mu));
  const double d0 = double(in.t0) - in.tz;
  const double Kc = r.Kc, Kn3 = r.Kn, Ki = r.Ki, x = r.x, b = in.b;
  // The path picks the section. With a 20 mm pitch and b = 0.5 m, the jet is forming below 0.1 m,
  // in its initial section below 2 m, and in the main one from there on.
  if (r.x < 5 * (in.s / 1000.0)) {
    r.section = JetSection::Formation;
    r.v = holes.vo;
    r.dT = Store(d0);
  } else if (r.x < 4 * b) {
    r.section = JetSection::Initial;
    if (!dense) {
      r.v = Store(g * vo * Kc * Kn3 * Ki);
      r.dT = Store(Div(d0 * g, Kc * Kn3) * Ki);
    } else {
      r.v = Store(Sqrt(Div(f * r.q, r.mu)) * vo * 1.2f * Kn3);
      r.dT = Store(Div(d0 * Sqrt(Div(f, r.mu * double(r.q))), Kn3));
    }
  } else {
    r.section = JetSection::Main;
    const double bx = Sqrt(Div(b, x));
    if (!dense && !square) {
      r.v = Store(g * bx * vo * Kc * Kn3 * Ki * 2);
      r.dT = Store(Div(d0 * g * bx, Kc * Kn3) * Ki * 1.64f);
    } else if (!dense) {
      const double ab = Sqrt(double(in.a) * in.b);
      r.v = Store(Div(g * ab * 1.13f * vo * Kc * Kn3 * Ki * 4, x));
      r.dT = Store(Div(d0 * g * ab, Kc * Kn3 * x) * 1.13f * Ki * 3.28f);
    } else if (!square) {
      r.v = Store(g * bx * 2.1f * vo * Kc * Kn3);
      r.dT = Store(Div(d0 * g * bx, Kc * Kn3) * 1.7f);
    } else {
      r.v = Store(Div(g * 4.5f * vo * b * Kc * Kn3, x));
      r.dT = Store(Div(d0 * g, x * Kc * Kn3) * 4 * b);
    }
  }
  // Here 353 / (t0 + 273) is the air density, about 1.2 kg/m3 at 20 °C. At 4 m/s and mu = 1 the
  // loss is about 9.6 Pa.
  r.dP = Store(Div(vo * vo, (double(in.t0) + 273) * r.mu * r.mu * 2) * 353);
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl22
