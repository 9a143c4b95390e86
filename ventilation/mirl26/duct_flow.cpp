/*
 * Reduces a rectangular duct to a round one of equivalent diameter and derives the velocity,
 * dynamic pressure and friction loss per metre from it in turn, each step using the one before.
 */
#include "ventilation/mirl26/duct_flow.h"

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl26 {

using platform::Div;
using platform::Store;

float EquivalentDiameter(float h, float b) {
  return Store(Div(2.0 * h * b, double(h) + b));
}

float AltshulFriction(float factor, double Re, double relativeRoughness) {
  return Store(factor * platform::Pow(Div(68.0, Re) + relativeRoughness, 0.25));
}

DuctFlow ComputeDuctFlow(float L, float t, float h, float b, float ke) {
  DuctFlow f;
  f.d = EquivalentDiameter(h, b);
  // This is the round section, not h times b: a 0.5 by 0.5 m duct has d of 0.5 m and F of 0.196
  // m2, not 0.25.
  f.F = Store(3.1416f * double(f.d) * f.d / 4);
  f.v = Store(Div(L, 3600.0 * f.F));
  f.rho = frame::AirDensity(t);
  f.Pd = Store(double(f.rho) * f.v * f.v / 2);
  f.Re = Store(double(f.v) * f.d / 0.000015f);
  f.lambda = AltshulFriction(0.11f, f.Re, Div(ke, 1000.0 * f.d));
  f.R = Store(Div(double(f.lambda) * f.Pd, f.d));
  return f;
}

}  // namespace mirl26
