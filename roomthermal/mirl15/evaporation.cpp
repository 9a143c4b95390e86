/*
 * Calculates how many grams of a liquid evaporate per hour from an open surface. FreeConvection
 * derives the air densities in the room and at the surface, turns their difference into a Rayleigh
 * number and lets that number pick one of three formulas. ForcedConvection needs no regime and
 * applies a single formula. Both call CheckArithmetic after the last calculation and before
 * returning.
 */
#include "roomthermal/mirl15/evaporation.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl15 {

using platform::Div;
using platform::Pow;
using platform::Store;

// Expects Pa below Ps and Ps below 1000 * B: otherwise the concentration difference raised to a
// fractional power is not positive, or a divisor reaches zero.
FreeConvectionResult FreeConvection(const FreeConvectionInput& in) {
  FreeConvectionResult r;
  const double B = in.B, M = in.M, Pa = in.Pa, Ps = in.Ps;
  const double Ta = static_cast<double>(in.ta) + 273, Tsurf = static_cast<double>(in.ts) + 273;
  if (in.surface == Surface::Round) {
    r.d = in.d;
    r.S = Store(3.1415f * static_cast<double>(in.d) * in.d / 4);
  } else {
    r.d = Store(platform::Sqrt(static_cast<double>(in.a) * in.b));
    r.S = Store(static_cast<double>(in.a) * in.b);
  }
  const double d = r.d;
  const double nu = 0.00001331f;  // kinematic viscosity of air, m2/s

  // Densities of the vapour, of dry air and of their mixture, in the room and
  // at the surface, kg/m3.
  const double rhoVa = Div(353000 * B * M, Ta * 2937700);
  // 2937700 is 29 * 101300, so the vapour density is that of dry air at the same temperature times
  // M / 29.
  const double rhoVs = Div(353000 * B * M, Tsurf * 2937700);
  const double rhoDa = Div(353000 * B, Ta * 101300);
  const double rhoDs = Div(353000 * B, Tsurf * 101300);
  // B is in kPa and Pa in Pa, hence the 1000. With B = 101.3 and Pa = 20, dry air weighs in with
  // 101280 parts of 101300.
  const double rhoA = Store(Div((1000 * B - Pa) * rhoDa + rhoVa * Pa, 1000 * B));
  const double rhoS = Store(Div((1000 * B - Ps) * rhoDs + rhoVs * Ps, 1000 * B));

  const double e = in.md > 0 ? in.md : 1.87f;
  // The factor 0.0001 turns cm2/s into m2/s.
  r.Dm = Store(0.0001f * in.D * Pow(Ta / 273, e) * Div(101.3f, B));
  const double Gr = Div(9.81f * d * d * d * std::fabs(rhoA - rhoS), nu * nu * rhoS);
  const double Sc = Div(nu, r.Dm);
  r.Ra = Store(Gr * Sc);

  // Vapour concentrations at the surface and in the room, kg/m3.
  const double rhoB = Div(353 * B, Ta * 101.3f);
  const double cs = Div(M * Ps * rhoB, (1000 * B - Ps) * 29);
  const double ca = Div(M * Pa * rhoB, (1000 * B - Pa) * 29);
  const double threshold = M <= 29 ? 710000 : 1250000000;
  const double buoyancy = std::fabs(1 - Div(29, M));
  const bool light = M <= 29;

  if (r.Ra < 40) {
    r.regime = Regime::Film;
    // 3600000 turns kg/s into g/h: 3600 seconds times 1000 grams.
    r.W = Store(3600000.0 * 2 * (cs - ca) * r.Dm * d);
    r.vertical = r.up = r.down = r.W;
  } else if (r.Ra >= threshold) {
    r.regime = Regime::Turbulent;
    r.W = Store(3600000.0 * 2.44f * r.S * Pow(r.Dm, 0.33f) * Pow(cs - ca, 1.33f) * Pow(rhoS, -0.33f) *
                Pow(buoyancy, 0.33f));
    r.vertical = Store(0.136f * r.W);
    // A vapour lighter than air leaves an upward surface more easily, a heavier one a downward
    // surface. For W = 100 a light vapour gives 18 up and 9 down.
    r.up = Store((light ? 0.18f : 0.09f) * r.W);
    r.down = Store((light ? 0.09f : 0.18f) * r.W);
  } else {
    r.regime = Regime::Laminar;
    r.W = Store(3600000.0 * 1.96f * r.S * platform::Sqrt(r.Dm) * Pow(d, -0.25f) * Pow(cs - ca, 1.25f) *
                Pow(rhoS, -0.25f) * Pow(buoyancy, 0.25f));
    r.vertical = Store(0.67f * r.W);
    r.up = light ? r.W : Store(0.55f * r.W);
    r.down = light ? Store(0.55f * r.W) : r.W;
  }
  platform::CheckArithmetic();
  return r;
}

float ForcedConvection(float v, float A, float M, float P) {
  // In still air the constant 40.35 remains. With v = 0.5, M = 64, A = 1 and P = 1000 the result
  // is 55.725 * 8 = 445.8 g/h.
  const float W = Store((30.75f * v + 40.35f) * platform::Sqrt(M) * A * P / 1000);
  platform::CheckArithmetic();
  return W;
}

}  // namespace mirl15
