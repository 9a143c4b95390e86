// The calculations against the worked values and independent references.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"
#include "roomthermal/mirl15/evaporation.h"
#include "roomthermal/mirl15/leak_release.h"
#include "roomthermal/mirl15/paint_drying.h"
#include "roomthermal/mirl15/source_releases.h"
#include "roomthermal/mirl15/vapour_properties.h"
#include "roomthermal/mirl15/substance_file.h"
#include "platform/console.h"
#include "platform/testing.h"

namespace mirl15 {
namespace {

// The water record of the shipped table.
constexpr float kWaterF = 611.2f, kWaterK = 100.87f, kWaterN = 7.4191f;

TEST(SaturationPressure, WaterAgainstSteamTables) {
  struct Case {
    float t, iapws, tolerance;  // Pa; relative
  } cases[] = {{0, 611.2f, 1e-4f}, {20, 2339.2f, 2e-3f}, {40, 7384.9f, 0.03f},
               {60, 19946, 0.03f}, {100, 101418, 2e-3f}};
  for (const Case& c : cases)
    EXPECT_NEAR(SaturationPressure(kWaterF, kWaterK, kWaterN, c.t), c.iapws, c.iapws * c.tolerance) << c.t;
}

TEST(SaturationPressure, MissingDataAndSolid) {
  EXPECT_TRUE(HasPressureData(1, 1, 1));
  EXPECT_FALSE(HasPressureData(0, 1, 1));
  EXPECT_FALSE(HasPressureData(1, 0, 1));
  EXPECT_FALSE(HasPressureData(1, -5, 1));  // a K below 0 counts as missing
  EXPECT_FALSE(HasPressureData(1, 1, 0));
  // Below -K the base is negative: the domain error, never a silent NaN.
  EXPECT_THROW(SaturationPressure(kWaterF, kWaterK, kWaterN, -150), platform::RunTimeError);
}

SubstanceTable TableOf(std::initializer_list<std::pair<float, float>> mAndD) {
  SubstanceTable t(static_cast<int>(mAndD.size()));
  int r = 1;
  for (auto [M, D] : mAndD) {
    t.SetNumber(r, kFieldM, M);
    t.SetNumber(r, kFieldD, D);
    ++r;
  }
  return t;
}

TEST(NearestMolarMassDiffusion, NearestRecordWithADiffusionCoefficient) {
  const SubstanceTable t = TableOf({{18, 0.22f}, {78, 0.077f}, {92, 0}, {100, 0.06f}, {56, 0.1f}});
  EXPECT_NEAR(NearestMolarMassDiffusion(t, 78), 0.077, 1e-6);
  // 92 has no D: the nearest with one is 100.
  EXPECT_NEAR(NearestMolarMassDiffusion(t, 92), 0.06 * std::sqrt(100.0 / 92), 1e-6);
  // 67 lies half-way between 56 and 78: the earlier record (78) wins.
  EXPECT_NEAR(NearestMolarMassDiffusion(t, 67), 0.077 * std::sqrt(78.0 / 67), 1e-6);
  EXPECT_NEAR(NearestMolarMassDiffusion(t, 1050), 0.06 * std::sqrt(100.0 / 1050), 1e-6);
  EXPECT_EQ(NearestMolarMassDiffusion(t, 1100), 0);  // beyond the bound of 1000
  EXPECT_EQ(NearestMolarMassDiffusion(SubstanceTable(1), 50), 0);
}

FreeConvectionInput WaterDefaults() {
  FreeConvectionInput in;
  in.Ps = SaturationPressure(kWaterF, kWaterK, kWaterN, 20);
  in.M = 18;
  in.D = 0.22f;
  return in;
}

TEST(FreeConvection, WaterWithTheDefaults) {
  const FreeConvectionResult r = FreeConvection(WaterDefaults());
  EXPECT_EQ(r.regime, Regime::Turbulent);
  EXPECT_NEAR(r.S, 0.785375, 1e-5);
  // md = 0 corrects D with the exponent 1.87: 0.251 cm2/s at 20 °C (measured
  // values are about 0.25).
  EXPECT_NEAR(r.Dm * 1e4, 0.22 * std::pow(293.0 / 273, 1.87), 1e-5);
  EXPECT_NEAR(r.up, 139, 1.5);
  EXPECT_NEAR(r.vertical, 105, 1.5);
  EXPECT_NEAR(r.down, 70, 1.5);
  EXPECT_NEAR(r.vertical, 0.136 * r.W, 1e-3);
}

TEST(FreeConvection, HeavyVapourSwapsUpAndDown) {
  // A heavy vapour needs a far higher Rayleigh number for turbulence: the
  // laminar regime, with the downward face evaporating most.
  FreeConvectionInput in = WaterDefaults();
  in.M = 78;
  const FreeConvectionResult r = FreeConvection(in);
  ASSERT_EQ(r.regime, Regime::Laminar);
  EXPECT_NEAR(r.vertical, 0.67 * r.W, 1e-3 * r.W);
  EXPECT_NEAR(r.up, 0.55 * r.W, 1e-3 * r.W);
  EXPECT_EQ(r.down, r.W);
  in.M = 18;
  in.d = 0.05f;
  const FreeConvectionResult light = FreeConvection(in);
  ASSERT_EQ(light.regime, Regime::Laminar);
  EXPECT_EQ(light.up, light.W);
  EXPECT_NEAR(light.down, 0.55 * light.W, 1e-3 * light.W);
}

TEST(FreeConvection, FilmRegimeIsSteadyDiffusionFromADisc) {
  // A tiny disc: Ra < 40, and W = 4*D*R*dc, the exact steady diffusion from a
  // disc into a half-space.
  FreeConvectionInput in = WaterDefaults();
  in.d = 0.001f;
  in.md = 1.75f;
  const FreeConvectionResult r = FreeConvection(in);
  ASSERT_EQ(r.regime, Regime::Film);
  const double rhoB = 353 * 101.3 / (293 * 101.3);
  const double cs = 18 * in.Ps * rhoB / ((101300 - in.Ps) * 29), ca = 18 * 20 * rhoB / ((101300 - 20) * 29);
  const double Dm = 0.22e-4 * std::pow(293.0 / 273, 1.75);
  EXPECT_NEAR(r.W, 3600000 * 4 * Dm * 0.0005 * (cs - ca), 1e-3 * r.W);
  EXPECT_EQ(r.up, r.W);
  EXPECT_EQ(r.down, r.W);
}

TEST(FreeConvection, AirLikeVapourHasNoBuoyancy) {
  // The air is warmer than the surface, so the mixture densities differ and
  // the regime is not the film; the vapour itself weighs as much as air.
  FreeConvectionInput in = WaterDefaults();
  in.M = 29;
  in.ta = 30;
  for (float d : {0.05f, 1.0f}) {
    in.d = d;
    const FreeConvectionResult r = FreeConvection(in);
    ASSERT_NE(r.regime, Regime::Film) << d;
    EXPECT_EQ(r.W, 0) << d;
  }
}

TEST(FreeConvection, RectangleUsesTheMeanSide) {
  FreeConvectionInput in = WaterDefaults();
  in.surface = Surface::Rectangular;
  const FreeConvectionResult r = FreeConvection(in);
  EXPECT_FLOAT_EQ(r.S, 2);
  EXPECT_NEAR(r.d, std::sqrt(2.0), 1e-6);
}

TEST(FreeConvection, NoDiffusionCoefficientIsADivisionByZero) {
  FreeConvectionInput in = WaterDefaults();
  in.D = 0;
  try {
    FreeConvection(in);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

TEST(ShippedTable, VapourPressuresAgainstHandbookValues) {
  // Records of the shipped table against the NIST Antoine equations at 20 °C
  // and the normal boiling points (IAPWS for water).
  platform::testing::TestSystem t;
  t.InstallData("datafail/mirl151.dat");
  platform::ChDir("c:\\mirl\\datafail");
  SubstanceTable table;
  ReadSubstanceFile(table);
  struct Case {
    int record;
    float p20;  // Pa
    float boiling;  // °C at 101.325 kPa
  } cases[] = {{1, 2339.2f, 99.97f}, {9, 5853, 78.29f}, {7, 24600, 56.05f}};
  for (const Case& c : cases) {
    const Substance s = SubstanceOf(table, c.record);
    EXPECT_NEAR(SaturationPressure(s.F, s.K, s.n, 20), c.p20, 0.01 * c.p20) << c.record;
    EXPECT_NEAR(SaturationPressure(s.F, s.K, s.n, c.boiling), 101325, 1500) << c.record;
  }
}

TEST(FreeConvection, UpwardRateNearTheTurbulentPlateCorrelation) {
  // Evaporation from a water pool at 20 °C into dry still air: mass transfer
  // by the analogy with heat, Sh = 0.15 Ra^(1/3) (turbulent, upper face of a
  // horizontal plate), with the program's air viscosity and the vapour and moist
  // air densities from the gas law. The method's own fit lies within 30 %.
  const FreeConvectionInput in = WaterDefaults();
  const FreeConvectionResult r = FreeConvection(in);
  const double Dm = 0.22e-4 * std::pow(293.0 / 273, 1.87), nu = 1.331e-5;
  const double cs = in.Ps * 0.018015 / (8.314 * 293.15), ca = 20 * 0.018015 / (8.314 * 293.15);
  const double rhoDry = 101300 / (287.05 * 293.15);
  const double rhoSurface = rhoDry - cs * (28.97 / 18.015 - 1);  // vapour displaces heavier air
  const double drho = rhoDry - rhoSurface;
  const double hm = 0.15 * std::cbrt(9.81 * drho / rhoSurface / (nu * Dm)) * Dm;
  const double perSquareMetre = hm * (cs - ca) * 3.6e6;  // g/(m2*h)
  EXPECT_NEAR(r.up / r.S, perSquareMetre, 0.3 * perSquareMetre);
}

TEST(ForcedConvection, NearThePoolEvaporationCorrelation) {
  // The pool formula of the HVAC handbooks (Carrier): W = A*p*(0.089 +
  // 0.0782 v)/r kg/s, p kPa, r kJ/kg; water at 20 °C into dry air.
  const float P = SaturationPressure(kWaterF, kWaterK, kWaterN, 20);
  for (float v : {0.5f, 1.0f, 2.0f}) {
    const double carrier = P / 1000.0 * (0.089 + 0.0782 * v) / 2454 * 3.6e6;  // g/h
    EXPECT_NEAR(ForcedConvection(v, 1, 18.015f, P), carrier, 0.3 * carrier) << v;
  }
}

TEST(ForcedConvection, EqualsTheMillimetreOfMercuryForm) {
  // (5.38 + 4.1 v) * P[mmHg] * sqrt(M) * A, with 1 kPa = 7.5 mmHg.
  const float P = SaturationPressure(kWaterF, kWaterK, kWaterN, 20);
  for (float v : {0.0f, 0.5f, 2.0f}) {
    const double mmHg = P / 1000.0 * 7.5;
    EXPECT_NEAR(ForcedConvection(v, 1, 18, P), (5.38 + 4.1 * v) * mmHg * std::sqrt(18.0), 0.01) << v;
  }
  EXPECT_NEAR(ForcedConvection(0.5f, 1, 18, P), 553, 1.5);
  EXPECT_NEAR(ForcedConvection(0.5f, 3, 18, P), 3 * ForcedConvection(0.5f, 1, 18, P), 0.01);
}

TEST(SourceReleases, WorkedValues) {
  EXPECT_NEAR(BatteryHydrogen(45, 1), 0.4248, 1e-4);
  EXPECT_NEAR(BatteryHydrogen(45, 10), 4.248, 1e-3);
  EXPECT_NEAR(PumpLeak(20, 500, 2.5f), 357.8, 0.05);
  EXPECT_NEAR(PumpLeak(20, 500, 5), 2 * PumpLeak(20, 500, 2.5f), 1e-3);
  const DieselExhaust diesel = DieselEmissions(50000);
  EXPECT_NEAR(diesel.g, 68, 1e-4);
  EXPECT_NEAR(diesel.acrolein, 265.2, 0.01);
  EXPECT_NEAR(diesel.nitrogenOxides, 122.4, 0.01);
  EXPECT_NEAR(diesel.carbonMonoxide, 2815.2, 0.05);
  EXPECT_NEAR(diesel.carbonDioxide, 326400, 0.5);
  EXPECT_NEAR(diesel.hydrocarbons, 754.8, 0.01);
  // 1.36 hp per kW is the metric horsepower (1 kW = 1.3596 PS).
  EXPECT_NEAR(diesel.g, 50 * 1.3596, 0.05);
  const CarburettorExhaust petrol = CarburettorEmissions(1.6f);
  EXPECT_NEAR(petrol.E, 28200, 0.01);
  EXPECT_NEAR(petrol.carbonMonoxide, 930.6, 0.01);
  EXPECT_NEAR(petrol.acrolein, 39.48, 0.001);
  EXPECT_NEAR(CombustionProducts(FuelOfKey(7).factor, 10), 149000, 0.5);
  EXPECT_NEAR(CombustionProducts(FuelOfKey(9).factor, 2), 5000, 0.01);
}

TEST(PaintDrying, DefaultsWithDryingTimes) {
  PaintDryingInput in;
  in.Ko = 1;
  in.tau1 = 10;
  in.tau2 = 20;
  const PaintDryingResult r = PaintDrying(in);
  EXPECT_NEAR(r.Kt, 1.0, 1e-3);
  EXPECT_NEAR(r.Kphi, 0.9999, 1e-3);
  EXPECT_FLOAT_EQ(r.Kv, 1);
  EXPECT_NEAR(r.Kq, 0.9916, 1e-4);
  EXPECT_NEAR(r.k, 0.09914, 1e-4);
  EXPECT_NEAR(r.G, 150, 1e-3);
  EXPECT_NEAR(r.before, 94.34, 0.02);
  EXPECT_NEAR(r.inside, 48.00, 0.02);
  // All the thinner leaves in the end: a long drying releases nearly G.
  in.tau2 = 1000;
  const PaintDryingResult all = PaintDrying(in);
  EXPECT_NEAR(all.before + all.inside, all.G, 1e-3);
}

TEST(PaintDrying, NoDryingTimesNoRelease) {
  PaintDryingInput in;
  in.Ko = 1;
  const PaintDryingResult r = PaintDrying(in);
  EXPECT_EQ(r.before, 0);
  EXPECT_EQ(r.inside, 0);
}

TEST(PaintDrying, FactorsStayPositiveOverThePrintedRanges) {
  for (float t = -30; t <= 40; t += 5)
    for (float q : {0.05f, 1.0f, 2.0f, 3.5f}) {
      PaintDryingInput in;
      in.t = t;
      in.q = q;
      in.Ko = 1;
      const PaintDryingResult r = PaintDrying(in);
      EXPECT_GT(r.Kt, 0) << t;
      EXPECT_GT(r.Kq, 0) << q;
    }
}

TEST(LeakRelease, PressureBranch) {
  EXPECT_NEAR(PressureLeak(78, 30, 0.001f, 200, 1), 6.886, 1e-3);
  EXPECT_NEAR(PressureLeak(78, 30, 0.002f, 200, 1), 2 * PressureLeak(78, 30, 0.001f, 200, 1), 1e-4);
  EXPECT_TRUE(UnderPressure(101.3f));
  EXPECT_FALSE(UnderPressure(101.2f));
}

TEST(LeakRelease, PoreBranch) {
  PoreLeakInput in;
  in.D = 0.1f;
  const PoreLeakResult r = PoreLeak(in);
  ASSERT_TRUE(r.valid);
  EXPECT_NEAR(r.S, 0.001, 1e-9);
  EXPECT_NEAR(r.u, 84.56, 0.01);
  EXPECT_NEAR(r.La, 304.4, 0.05);
  EXPECT_NEAR(r.G, 0.02129, 1e-5);
  in.L = 0;
  EXPECT_FALSE(PoreLeak(in).valid);
}

}  // namespace
}  // namespace mirl15
