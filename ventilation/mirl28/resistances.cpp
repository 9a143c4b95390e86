/*
 * Turns a duct row's sizes, coefficients and flow into its resistance S = P / L². Velocity and
 * friction depend on the flow, so a stored S belongs to the flow it was computed from and must be
 * recomputed when that changes. Intermediate results are rounded to float at chosen steps; moving
 * a cast can change the last digits.
 */
#include "ventilation/mirl28/resistances.h"

#include <cmath>

#include "platform/arith.h"
#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;
using platform::Div;

float AirDensity(float t) { return platform::Store(Div(353.0f, t + 273.0f)); }

float AirViscosity(float t) {
  return static_cast<float>((1.33f + 0.01f * static_cast<double>(t)) / 100000.0f);
}

float FrictionFactor(float roughnessMm, float diameterMm, float reynolds) {
  const double base = Div(roughnessMm, diameterMm) + Div(68.0f, reynolds);
  return static_cast<float>(0.11f * platform::Pow(base, 0.25f));
}

double OrificeZeta(float m) {
  using platform::Pow;
  // At m = 1 the terms cancel, 0.82 + (1 - 1.82) - 0 = 0, so an opening as wide as the duct adds
  // no loss; at m = 0.25 the result is about 28.7.
  return 0.82f * Pow(m, -2.2f) + (Pow(m, -2) - 1.82f) - 3.7f * (1 - static_cast<double>(m));
}

double LocalZetaSum(const network::SectionTable& t, int r) {
  return static_cast<double>(t(r, BendZeta)) + t(r, InletZeta) + t(r, TeePassZeta) +
         t(r, TeeTurnZeta) + t(r, TeeSplitZeta) + t(r, TransitionZeta) + t(r, OutletZeta) +
         t(r, ExtraZeta);
}

float RowRoughness(const network::SectionTable& t, int r) {
  return t(r, Roughness) != 0 ? t(r, Roughness) : t.roughness;
}

float SectionResistance(const network::SectionTable& t, int r) {
  const double kPi = 3.1415f;  // this calculation takes pi as 3.1415
  const float rho = AirDensity(t.temperature);
  const float nu = AirViscosity(t.temperature);
  const float diameter = t(r, Diameter);
  const float d = static_cast<float>(diameter / 1000.0);
  const float flow = t(r, Flow);
  float v = static_cast<float>(std::fabs(Div(4.0 * flow, kPi * d * d)));
  float area = 0;
  // A row without flow is computed at 1 m/s. The flow would then equal the area in number, so the
  // area replaces it in the division below.
  if (v == 0) {
    v = 1;
    area = static_cast<float>(kPi * d * d / 4);
  }
  const float re = static_cast<float>(Div(static_cast<double>(v) * d, nu));
  const float lambda = FrictionFactor(RowRoughness(t, r), diameter, re);
  float zeta = static_cast<float>(lambda * 1000.0 * t(r, Length) / diameter + LocalZetaSum(t, r));
  // A diaphragm diameter of 5 or less counts as no diaphragm.
  if (t(r, OrificeDiameter) > 5) {
    const double ratio = t(r, OrificeDiameter) / static_cast<double>(diameter);
    const float m = static_cast<float>(ratio * ratio);
    zeta = static_cast<float>(zeta + OrificeZeta(m));
  }
  const float p = static_cast<float>(static_cast<double>(v) * v * zeta * rho / 2);
  const float s = flow != 0 ? platform::Store(Div(p, static_cast<double>(flow) * flow))
                            : platform::Store(Div(p, static_cast<double>(area) * area));
  // Checked before returning: if this raises, SectionResistances has not yet overwritten the row's
  // old value, though earlier rows are already new.
  platform::CheckArithmetic();
  return s;
}

void SectionResistances(network::SectionTable& t) {
  for (int r = 1; r <= t.RowCount(); ++r) {
    if (!IsConnectedDuct(t, r) || t(r, Diameter) <= 0) continue;
    t(r, Resistance) = SectionResistance(t, r);
  }
}

bool ResistancesMissing(const network::SectionTable& t) {
  for (int r = 1; r <= t.RowCount(); ++r)
    if (IsConnectedDuct(t, r) && t(r, Diameter) > 0 && t(r, Resistance) == 0) return true;
  return false;
}

}  // namespace mirl28
