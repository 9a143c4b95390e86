/*
 * Checks the numbers behind the screens without running the editor. The first tests feed Recompute
 * the built-in building, altered copies of it and an empty table, and compare the results with
 * values worked out by hand or from the radiation law. The last one calls the field rules directly
 * and compares their verdicts. Each test that computes holds a TestSystem while it does so.
 */
#include "heating/mirl44/derived.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heating/mirl44/field_rules.h"
#include "platform/errors.h"
#include "platform/testing.h"

namespace mirl44 {
namespace {

TEST(Mirl44Derived, ValuesOfTheBuiltInBuilding) {
  platform::testing::TestSystem t;
  heatingdb::CharacteristicsTable table = heatingdb::BuiltInBuilding();
  const DerivedValues d = Recompute(table);
  // 15.881·2.5^0.25 + 41.81·2.5^0.3 replaces the default 97.93.
  EXPECT_NEAR(table(10, 2), 75.007f, 0.001f);
  // Δv = 273·0.5²/(19.62·2.5) = 1.3914; 1.66·(4 + Δv)^0.33.
  EXPECT_NEAR(d.convective.external1, 2.8945f, 0.0005f);
  // 35·0.0245225 = 0.8583, and with 3.972645 that makes 4.8309.
  EXPECT_NEAR(d.radiation.external1, 4.8309f, 0.0001f);   // (17 + 18)·0.0245225 + 3.972645
  EXPECT_NEAR(d.radiation.internal3, 4.9045f, 0.0001f);   // (20 + 18)·...
  // The metal at 80 °C against enclosures at 18 °C and air at 19 °C.
  EXPECT_NEAR(d.heaterRadiation, 6.37585f, 0.0001f);
  // The temperature difference is 80 - 19 = 61.
  EXPECT_NEAR(d.heaterConvection, 1.66f * std::pow(61.0f, 0.33f), 0.0001f);
  EXPECT_FLOAT_EQ(d.internalMass, 1257.6f);
}

TEST(Mirl44Derived, TheLinearisedRadiationAgreesWithTheFourthPowerLaw) {
  // 4·ε·σ·T³ at the mean temperature, for an exchange emissivity of 0.867.
  platform::testing::TestSystem t;
  heatingdb::CharacteristicsTable table = heatingdb::BuiltInBuilding();
  for (float surface : {0.0f, 10.0f, 20.0f, 30.0f}) {
    // Both surfaces get the same temperature, so the mean is that temperature. At 20 the linear
    // form gives 40·0.0245225 + 3.972645 = 4.9535 against 4.954 from the law; at 0 the gap is
    // widest, about 0.9 %, still inside the 1 % allowed.
    table(6, 1) = surface;
    table(8, 2) = surface;
    const double mean = surface + 273.15;
    const double reference = 4 * 0.867 * 5.670374e-8 * mean * mean * mean;
    EXPECT_NEAR(Recompute(table).radiation.external1, reference, 0.01 * reference) << surface;
  }
}

TEST(Mirl44Derived, AZeroHeightTermCannotBeComputed) {
  platform::testing::TestSystem t;
  // All cells are 0, so the height that divides in the formula for Δv is 0 too.
  heatingdb::CharacteristicsTable table{};
  try {
    Recompute(table);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

// Zero and negative values are ignored before a range is looked at, so 0 boilers is Ignore and not
// AskAgain. The limits differ in kind: 600 seconds is still taken, but a coefficient equal to the
// inner one is not.
TEST(Mirl44FieldRules, WhatEachFieldTakes) {
  const float inner = 8;
  struct Case {
    FieldRule rule;
    float value;
    Verdict verdict;
  };
  const Case cases[] = {
      {Positive, 1.5f, Verdict::Accept},
      {Positive, 0, Verdict::Ignore},
      {Positive, -3, Verdict::Ignore},
      {WholeFromTo(1, kMaxBoilers), 3, Verdict::Accept},
      {WholeFromTo(1, kMaxBoilers), 2.5f, Verdict::AskAgain},
      {WholeFromTo(1, kMaxBoilers), 10, Verdict::AskAgain},
      {WholeFromTo(1, kMaxBoilers), 0, Verdict::Ignore},
      {WholeFromTo(kMinNodes, kMaxNodes), 1, Verdict::AskAgain},
      {WholeFromTo(kMinNodes, kMaxNodes), 2, Verdict::Accept},
      {TimeStep, 120, Verdict::Accept},
      {TimeStep, 600, Verdict::Accept},
      {TimeStep, 7, Verdict::AskAgain},      // 3600 is no multiple of it
      {TimeStep, 720, Verdict::AskAgain},    // above 600
      {TimeStep, 1.5f, Verdict::AskAgain},
      {TimeStep, -120, Verdict::Ignore},
      {BelowInnerCoefficient(inner), 2.38f, Verdict::Accept},
      {BelowInnerCoefficient(inner), 8, Verdict::AskAgain},
      {BelowInnerCoefficient(inner), 0, Verdict::Ignore},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rule(c.value), c.verdict) << c.value;
}

}  // namespace
}  // namespace mirl44
