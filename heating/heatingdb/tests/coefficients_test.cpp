/*
 * Checks the heat transfer coefficients in two ways: against fixed numbers worked out for the
 * built-in building, and against physical law or limiting input. The cells of the table are passed
 * straight to the coefficient functions, so a changed default in BuiltInBuilding can fail these
 * tests as well as a changed formula.
 */
#include "heating/heatingdb/coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"

namespace heatingdb {
namespace {

TEST(Coefficients, BuiltInBuildingValues) {
  CharacteristicsTable b = BuiltInBuilding();
  EXPECT_NEAR(VelocityTerm(b(5, 4), b(5, 5), kTwoGSimulation), 1.39144f, 1e-5);
  EnclosureCoefficients c = ConvectiveCoefficients(b, kTwoGSimulation);
  EXPECT_NEAR(c.external1, 2.8945f, 1e-4);
  EXPECT_NEAR(c.external2, 1.71f * std::pow(4 + 1.39144, 0.33), 1e-4);
  EXPECT_EQ(c.internal1, c.internal3);
  EnclosureCoefficients r = RadiationCoefficients(b);
  EXPECT_NEAR(r.external1, 4.8309f, 1e-4);  // (17 + 18)
  EXPECT_NEAR(r.internal1, 4.9045f, 1e-4);  // (20 + 18)
  EXPECT_NEAR(r.external3, RadiationCoefficient(16, 18), 1e-6);
  EXPECT_NEAR(WindowConductance(b(8, 4), b(8, 3)), 3.3879f, 1e-4);
  EXPECT_NEAR(WindowConductance(b(8, 5), b(8, 3)), 2.1106f, 1e-4);
  EXPECT_NEAR(WaterSideCoefficient(b(12, 2) - b(12, 3)), 75.007f, 1e-3);
  // The sign of the temperature difference must not matter.
  EXPECT_EQ(WaterSideCoefficient(-2.5f), WaterSideCoefficient(2.5f));
}

TEST(Coefficients, TheTwoGravityConstantsAreDifferentSingles) {
  EXPECT_NE(kTwoGSimulation, kTwoGEditor);
  EXPECT_NE(VelocityTerm(0.5f, 2.5f, kTwoGSimulation), VelocityTerm(0.5f, 2.5f, kTwoGEditor));
}

// The linearised radiation agrees with 4·ε·σ·T_mean³ within 1 % over room
// temperatures for an exchange emissivity of 0.867 (two grey surfaces of 0.93
// facing each other give 0.869).
TEST(Coefficients, LinearisedRadiationMatchesStefanBoltzmann) {
  const double sigma = 5.670374e-8, eps = 0.867;
  for (double sum = 0; sum <= 60; sum += 5) {
    // The sum of two Celsius temperatures is halved and moved to kelvin: a sum of 40 gives 293.15
    // K and an exact value of about 4.95.
    double tm = sum / 2 + 273.15;
    double exact = 4 * eps * sigma * tm * tm * tm;
    EXPECT_NEAR(RadiationCoefficient(static_cast<float>(sum), 0) / exact, 1.0, 0.01) << sum;
  }
}

TEST(Coefficients, NegativeConvectionBaseCountsAsZeroAndBadWindowsRaise) {
  // A negative base with a fractional exponent would give NaN from std::pow, hence the required
  // zero.
  EXPECT_EQ(ConvectiveCoefficient(1.66f, -3, 0.33f), 0.f);
  try {
    // Equal arguments must raise the division error instead of returning infinity.
    WindowConductance(8, 8);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace heatingdb
