/*
 * Turns the geometry of each pipe row into one characteristic S, so that its pressure loss is
 * S·G². Density and viscosity of the water give the friction factor, friction and local
 * resistances are added up as one zeta, and zeta is then converted to S. Because the friction
 * factor uses the flow computed last time, S shifts from run to run until the flows settle.
 */
#include "heatsupply/mirl31/hydraulics.h"

#include "heatsupply/mirl31/columns.h"
#include "platform/arith.h"
#include "platform/errors.h"

namespace mirl31 {

using platform::Div;
using platform::Store;

float WaterDensity(float t) {
  const double x = t;
  return Store(1000.0f - 0.04f * x - 0.0038f * x * x);
}

float WaterViscosity(float t) {
  const double x = t;
  const float rho = WaterDensity(t);
  return Store(Div(0.00179f, (1.0f + 0.0368f * x + 0.000221f * x * x) * rho));
}

float FrictionFactor(float ke, float D, float G, float t) {
  const float rho = WaterDensity(t);
  const float nu = WaterViscosity(t);
  // A temperature far outside the range of the property formulas gives no
  // density or viscosity to work with.
  if (rho <= 0 || nu <= 0) platform::Raise(platform::kErrDomain);
  const double dm = D / 1000.0;
  const float v = Store(Div(4.0 * G, dm * dm * rho * kPi));
  // D stays in mm here, so the viscosity is multiplied by 1000 to keep Re dimensionless.
  const float re = Store(Div(static_cast<double>(v) * D, nu * 1000.0));
  if (re < 2000) return Store(Div(64.0, re));
  float lambda = Store(0.11f * platform::Pow(Div(ke, D) + Div(68.0f, re), 0.25));
  const double relative = Div(ke, 3.7f * static_cast<double>(D));
  for (int pass = 0; pass < 3; ++pass) {
    // 0.8686 is 2 / ln 10: it turns the natural logarithm into the 2·log10 of the Colebrook–White
    // equation.
    const double inner = -0.8686f * platform::Ln(Div(2.51f, platform::Sqrt(lambda) * re) + relative);
    lambda = Store(Div(1.0, inner * inner));
    platform::CheckArithmetic();
  }
  return lambda;
}

float FrictionFactor(float roughness, const network::SectionTable& t, int row, float temperature) {
  float G = t(row, ComputedFlow);
  if (G == 0) G = t(row, DesignFlow);
  return FrictionFactor(roughness, t(row, PipeDiameter), G, temperature);
}

FittingCoefficients FittingsFor(float D) {
  if (D < 17) return {32, 3, 4, 1};
  if (D < 22) return {20, 2, 4, 1};
  if (D < 28) return {18, 1, 4, 1};
  if (D < 34) return {18, 1, 4, 1};
  if (D < 42) return {16, 1, 4, 1};
  return {1, 1, 6, 0.7f};
}

float OrificeZeta(float d, float D) {
  // For d = 50 in D = 100: m = 0.25, eps = 0.6206, contraction = 1.361, and the result is 16 ·
  // 1.361² = about 29.7.
  const double ratio = Div(d, D);
  const float m = Store(ratio * ratio);
  const float eps = Store(0.57f + Div(0.043f, 1.1f - static_cast<double>(m)));
  const double area = Div(D, d);
  const double contraction = Div(1.0, eps) - m;
  return Store(area * area * area * area * contraction * contraction);
}

void SectionResistance(HeatNetwork& net) {
  network::SectionTable& t = net.table;
  const float rho = WaterDensity(t.temperature);
  for (int i = 1; i <= t.RowCount(); ++i) {
    if (!IsPipe(t, i)) continue;
    const float D = t(i, PipeDiameter);
    const float lambda = FrictionFactor(t.roughness, t, i, t.temperature);
    // A factor of 1000 offsets D being in mm; the remaining 2 counts the length twice, just as the
    // fittings are counted in pairs.
    float zeta = Store(Div(2000.0f * static_cast<double>(lambda) * t(i, SectionLength), D));
    const float d = t(i, OrificeDiameter);
    // A diameter under 0.1 mm means no orifice, which also keeps a zero d out of the division in
    // OrificeZeta.
    if (d >= 0.1f) zeta = Store(zeta + static_cast<double>(OrificeZeta(d, D)));
    const FittingCoefficients k = FittingsFor(D);
    zeta = Store(zeta + static_cast<double>(t(i, ValvePairs)) * k.valve +
                 static_cast<double>(t(i, BendPairs)) * k.bend +
                 static_cast<double>(t(i, UCompensatorPairs)) * k.uCompensator +
                 static_cast<double>(t(i, GlandCompensatorPairs)) * k.glandCompensator);
    zeta = Store(zeta + 2.57f * static_cast<double>(t(i, TeePassage)) +
                 3.6f * static_cast<double>(t(i, TeeTurn)) +
                 5.2f * static_cast<double>(t(i, TeeDivision)));
    const double dm = D / 1000.0;
    const double pi = kPi;
    // Follows from zeta·ρv²/2 with v = 4G / (π·d²·ρ): the flow squared drops out and leaves 8·zeta
    // / (π²·d⁴·ρ).
    const float S = Store(Div(8.0 * zeta, pi * pi * dm * dm * dm * dm * rho));
    t(i, Resistance) = S;
    net.branch[i].characteristic = S;
    platform::CheckArithmetic();
  }
}

}  // namespace mirl31
