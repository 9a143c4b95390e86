#include "ventilation/mirl28/resistances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing.h"
#include "ventilation/mirl28/diaphragms.h"
#include "ventilation/mirl28/tests/network_fixture.h"

namespace mirl28 {
namespace {

using namespace network::duct;
using network::SectionTable;

// Colebrook-White, solved by fixed-point iteration: the reference the
// Altshul formula approximates.
double Colebrook(double keMm, double dMm, double re) {
  double lambda = 0.02;
  for (int i = 0; i < 60; ++i)
    lambda = std::pow(-2 * std::log10(keMm / (3.7 * dMm) + 2.51 / (re * std::sqrt(lambda))), -2);
  return lambda;
}

TEST(AirProperties, AtTwentyDegrees) {
  EXPECT_FLOAT_EQ(AirDensity(20), 353.0f / 293.0f);
  EXPECT_NEAR(AirDensity(20), 1.2041, 0.001) << "dry air at 101.325 kPa";
  EXPECT_FLOAT_EQ(AirViscosity(20), 1.53e-5f);
  EXPECT_NEAR(AirViscosity(20), 1.516e-5, 0.02e-5);
  EXPECT_FLOAT_EQ(AirDensity(10), 353.0f / 283.0f);
}

TEST(FrictionFactor, AltshulAgainstColebrookForSheetSteel) {
  const float nu = AirViscosity(20);
  for (float d : {100.0f, 160.0f, 200.0f, 315.0f, 400.0f}) {
    for (float v : {2.0f, 5.0f, 8.0f, 10.0f}) {
      const float re = v * d / 1000 / nu;
      const double reference = Colebrook(0.1, d, re);
      EXPECT_NEAR(FrictionFactor(0.1f, d, re), reference, 0.025 * reference) << d << " " << v;
    }
  }
}

SectionTable OneDuct(float d, float l, float flow) {
  SectionTable t(1, 0.1f, 20);
  testnet::Duct(t, 1, 1, 2, d, l);
  t(1, Flow) = flow;
  return t;
}

TEST(SectionResistance, PlainDuct) {
  platform::testing::TestSystem sys;
  // 200 mm, 10 m, 0.2 m3/s: v = 6.366 m/s, Re = 83 220, lambda = 0.02096.
  SectionTable t = OneDuct(200, 10, 0.2f);
  SectionResistances(t);
  const double s = t(1, Resistance);
  EXPECT_NEAR(s, 639.5, 0.5);
  EXPECT_NEAR(s * 0.2 * 0.2, 25.58, 0.02) << "dP, Pa";
  // The same drop from Colebrook's friction factor, within Altshul's 1-2 %.
  const double v = 4 * 0.2 / (3.1415 * 0.04);
  const double colebrook = Colebrook(0.1, 200, v * 0.2 / 1.53e-5) * 10 / 0.2 * 1.2048 * v * v / 2;
  EXPECT_NEAR(s * 0.04, colebrook, 0.02 * colebrook);
}

TEST(SectionResistance, ZeroFlowIsTakenAtOneMetrePerSecond) {
  platform::testing::TestSystem sys;
  SectionTable t = OneDuct(200, 10, 0);
  t(1, BendZeta) = 0.5f;
  SectionResistances(t);
  const double area = 3.1415 * 0.04 / 4;
  const double re = 1 * 0.2 / AirViscosity(20);
  const double zeta = 0.11 * std::pow(0.1 / 200 + 68 / re, 0.25) * 1000 * 10 / 200 + 0.5;
  EXPECT_NEAR(t(1, Resistance), zeta * AirDensity(20) / (2 * area * area), 0.01);
}

TEST(SectionResistance, Diaphragms) {
  platform::testing::TestSystem sys;
  auto withOrifice = [](float d0) {
    SectionTable t = OneDuct(200, 10, 0.2f);
    t(1, OrificeDiameter) = d0;
    return SectionResistance(t, 1);
  };
  const float plain = withOrifice(0);
  EXPECT_EQ(withOrifice(5), plain) << "5 mm adds no loss";
  EXPECT_GT(withOrifice(6), plain);
  EXPECT_NEAR(withOrifice(200), plain, 1e-3 * plain) << "an orifice as wide as the duct adds 0";
  EXPECT_NEAR(OrificeZeta(1), 0, 1e-6);
  // Against the handbook's sharp-edged orifice, (1 + 0.707·√(1−m) − m)²/m²,
  // within 10 % over the range the sizing uses.
  for (float m : {0.2f, 0.3f, 0.5f, 0.7f}) {
    const double handbook = std::pow(1 + 0.707 * std::sqrt(1 - m) - m, 2) / (m * m);
    EXPECT_NEAR(OrificeZeta(m), handbook, 0.1 * handbook) << m;
  }
}

TEST(SectionResistance, RowRoughnessFallsBackToTheGeneral) {
  platform::testing::TestSystem sys;
  SectionTable own = OneDuct(200, 10, 0.2f);
  own.roughness = 1;
  own(1, Roughness) = 0.1f;
  SectionTable general = OneDuct(200, 10, 0.2f);
  general.roughness = 0.1f;
  EXPECT_EQ(SectionResistance(own, 1), SectionResistance(general, 1));
}

TEST(SectionResistances, UnfinishedRowsArePassedOver) {
  platform::testing::TestSystem sys;
  SectionTable t(3, 0.1f, 20);
  testnet::Duct(t, 1, 1, 2, 0, 10);  // no diameter yet
  testnet::Duct(t, 2, 3, 0, 100, 1);  // one node not given
  t(3, StartNode) = t(3, EndNode) = 4;
  t(3, Resistance) = 7;
  SectionResistances(t);  // no division by zero
  EXPECT_EQ(t(1, Resistance), 0);
  EXPECT_EQ(t(2, Resistance), 0);
  EXPECT_EQ(t(3, Resistance), 7);
}

TEST(Diaphragms, AreaRatioFit) {
  platform::testing::TestSystem sys;
  EXPECT_EQ(DiaphragmAreaRatio(0), 1);
  // Inside its range the fit inverts the loss coefficient of the sections.
  for (float m : {0.2f, 0.3f, 0.5f, 0.7f})
    EXPECT_NEAR(DiaphragmAreaRatio(OrificeZeta(m)), m, 0.03) << m;
  // Outside it the sizing holds the ends.
  EXPECT_EQ(UsableAreaRatio(-3), 1);
  EXPECT_EQ(UsableAreaRatio(1e-5f), 1) << "the fit would give 1.6 here";
  EXPECT_NEAR(UsableAreaRatio(0.14f), DiaphragmAreaRatio(0.14f), 1e-6);
  EXPECT_FLOAT_EQ(UsableAreaRatio(1e5f), 0.0191f) << "the fit would open again";
  EXPECT_GT(DiaphragmAreaRatio(72000), 1);
}

TEST(Diaphragms, ThinDiaphragmCalculator) {
  platform::testing::TestSystem sys;
  ThinDiaphragm d = ThinDiaphragmFor(0.2f, 1000, 100);
  EXPECT_NEAR(d.innerDiameter * 1000, 153.0, 0.2);
  EXPECT_NEAR(d.innerVelocity, 15.10, 0.02);
  EXPECT_FLOAT_EQ(ThinDiaphragmFor(0.2f, 1000, 0).innerDiameter, 0.2f) << "no loss: open";
  EXPECT_LE(ThinDiaphragmFor(0.2f, 1000, 1).innerDiameter, 0.2f) << "never wider than the duct";
  EXPECT_LT(ThinDiaphragmFor(0.2f, 10, 1e4f).innerDiameter, 0.2f * 0.2f);
}

// A duct carrying 0.25 m3/s under 150 Pa with an adjustable diaphragm.
SectionTable Throttled(float d0, float required) {
  SectionTable t = OneDuct(200, 10, 0.25f);
  t(1, OrificeDiameter) = d0;
  t(1, RequiredFlow) = required;
  t(1, StartPressure) = 150;
  t(1, EndPressure) = 0;
  return t;
}

TEST(SizeDiaphragms, Rules) {
  platform::testing::TestSystem sys;
  struct Case {
    float d0, required, flow;
    bool settled;
    float expected;
    const char* what;
  };
  const Case cases[] = {
      {80.5f, 500, 0.25f, true, 80.5f, "a fixed diaphragm is never changed"},
      {0.5f, 500, 0.25f, true, 0, "below 1 mm: none"},
      {150, 0, 0.25f, true, 150, "no required flow"},
      {150, 900, 0.25f, true, 150, "the flow is the required one"},
      {150, 500, -0.25f, true, 150, "a reversed flow is left alone"},
      {150, 500, 0, true, 150, "no flow yet"},
      {12, 30, 0.25f, true, 10, "never below 10 mm"},
      // At 5000 m3/h (44 m/s) the 150 Pa are 0.13 velocity heads and the
      // friction alone takes 0.87: the drop cannot size the diaphragm.
      {199, 5000, 0.25f, true, 199, "the section alone takes the whole drop"},
      {199, 5000, 0.25f, false, 199, "the section alone takes the whole drop"},
      // At 1700 m3/h (15.0 m/s) the 150 Pa are 1.10 velocity heads and the
      // friction takes 0.94 of them: the diaphragm must open nearly fully;
      // as wide as the duct, no wider.
      {199, 1700, 0.25f, true, 200, "wider than the duct: the duct's diameter"},
      {199, 1700, 0.25f, false, 200, "wider than the duct: the duct's diameter"},
      // A diaphragm that comes out as wide as the duct is removed, but only
      // once the flows have settled.
      {200, 901, 0.25f, true, 0, "as wide as the duct, settled: removed"},
      {200, 901, 0.25f, false, 200, "as wide as the duct, still moving: kept"},
      {199, 905, 0.25f, true, 0, "as wide as the duct, settled: removed"},
      {199, 905, 0.25f, false, 200, "as wide as the duct, still moving: kept"},
  };
  for (const Case& c : cases) {
    SectionTable t = Throttled(c.d0, c.required);
    t(1, Flow) = c.flow;
    SizeDiaphragms(t, c.settled);
    EXPECT_EQ(t(1, OrificeDiameter), c.expected) << c.what << " " << c.d0 << " " << c.required;
  }
  // A larger required flow opens an adjustable diaphragm, a smaller closes it,
  // and the result is a whole number.
  SectionTable more = Throttled(150, 1300);
  SizeDiaphragms(more, false);
  EXPECT_GT(more(1, OrificeDiameter), 150);
  EXPECT_EQ(more(1, OrificeDiameter), std::floor(more(1, OrificeDiameter)));
  SectionTable less = Throttled(150, 600);
  SizeDiaphragms(less, false);
  EXPECT_LT(less(1, OrificeDiameter), 150);
}

}  // namespace
}  // namespace mirl28
