/*
 * Computes heat-transfer coefficients from single table cells. The small formulas work in double
 * and narrow to float on return; the two functions at the end pick the cells for each enclosure
 * and pass them through those formulas.
 */
#include "heating/heatingdb/coefficients.h"

#include <cmath>

#include "platform/arith.h"

namespace heatingdb {

// With v = 0.5, h = 2.5 and twoG = 19.62 this is 68.25 / 49.05, about 1.39.
float VelocityTerm(float v, float h, float twoG) {
  return static_cast<float>(platform::Div(273.0f * double(v) * v, double(twoG) * h));
}

float ConvectiveCoefficient(float factor, float dT, float exponent) {
  // A negative base with a fractional exponent would make pow return NaN.
  double base = dT > 0 ? dT : 0.0;
  return static_cast<float>(factor * std::pow(base, double(exponent)));
}

float RadiationCoefficient(float t, float t2) {
  return static_cast<float>((double(t) + t2) * 0.0245225f + 3.972645f);
}

float WaterSideCoefficient(float d) {
  double a = std::fabs(double(d));
  return static_cast<float>(15.881f * std::pow(a, 0.25) + 41.81f * std::pow(a, double(0.3f)));
}

float WindowConductance(float u, float alphaW) {
  // Removes the inner surface's resistance from the total: U = 2 and alphaW = 8 leave 0.5 - 0.125
  // = 0.375, so about 2.67.
  double inverse = platform::Div(1.0, u) - platform::Div(1.0, alphaW);
  return static_cast<float>(platform::Div(1.0, inverse));
}

EnclosureCoefficients ConvectiveCoefficients(const CharacteristicsTable& t, float twoG) {
  float dv = VelocityTerm(t(5, 4), t(5, 5), twoG);
  float h = t(5, 5);
  // The height h serves twice, in the velocity term and here: 2.5 gives an exponent of 0.325.
  float internalExponent = static_cast<float>(0.014f * double(h) + 0.29f);
  float dT1 = t(5, 1) + dv, dT2 = t(5, 2) + dv, dT3 = t(7, 1) + dv, dTi = t(5, 3) + dv;
  EnclosureCoefficients c;
  c.external1 = ConvectiveCoefficient(1.66f, dT1, 0.33f);
  c.external2 = ConvectiveCoefficient(1.71f, dT2, 0.33f);
  c.external3 = ConvectiveCoefficient(1.71f, dT3, 0.33f);
  c.internal1 = ConvectiveCoefficient(1.45f, dTi, internalExponent);
  c.internal2 = ConvectiveCoefficient(1.71f, dTi, 0.33f);
  c.internal3 = ConvectiveCoefficient(1.45f, dTi, internalExponent);
  return c;
}

EnclosureCoefficients RadiationCoefficients(const CharacteristicsTable& t) {
  float t2 = t(8, 2);
  EnclosureCoefficients c;
  c.external1 = RadiationCoefficient(t(6, 1), t2);
  c.external2 = RadiationCoefficient(t(6, 2), t2);
  c.external3 = RadiationCoefficient(t(9, 1), t2);
  c.internal1 = RadiationCoefficient(t(6, 4), t2);
  c.internal2 = RadiationCoefficient(t(6, 5), t2);
  c.internal3 = RadiationCoefficient(t(6, 3), t2);
  return c;
}

}  // namespace heatingdb
