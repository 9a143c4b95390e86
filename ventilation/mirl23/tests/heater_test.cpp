// The heater catalogue and the selection's calculations, against values
// worked by hand from the selection's rules and against the heat balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "menu/frame/program.h"
#include "ventilation/mirl23/heater_catalogue.h"
#include "ventilation/mirl23/heater_selection.h"

namespace mirl23 {
namespace {

const AirHeaterCatalogue& Cat() { return BuiltInHeaters(); }

TEST(HeaterCatalogue, ModelsSeriesLawsAndEmptyRows) {
  int models = 0;
  for (int s = 0; s < kSeriesCount; ++s) {
    for (int row = 0; row < kModelRows; ++row) {
      const float* f = Cat().Row(s, row);
      if (f[kModel] == 0) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(f[i], 0) << s << "/" << row;
        continue;
      }
      ++models;
      EXPECT_GT(f[kHeatFactor], 0);
      EXPECT_GT(f[kAirSection], 0);
    }
    EXPECT_FALSE(SeriesName(s).empty());
  }
  EXPECT_EQ(models, 82);
  // Series laws copied into every model of the series.
  EXPECT_FLOAT_EQ(Cat().Row(9, 6)[kAeroFactor], 8.857f);
  EXPECT_FLOAT_EQ(Cat().Row(9, 6)[kHeatWaterPower], .160f);
  // Series 5: models 8, 5, 10, 11, then nothing.
  EXPECT_EQ(Cat().Row(5, 1)[kModel], 5);
  EXPECT_EQ(Cat().Row(5, 3)[kModel], 11);
  EXPECT_EQ(Cat().Row(5, 4)[kHeatFactor], 0);
  // Cells that look odd beside their neighbours are kept as the catalogue has them.
  EXPECT_FLOAT_EQ(Cat().Row(6, 6)[kAirSection], 1.488f);
  EXPECT_FLOAT_EQ(Cat().Row(0, 9)[kHydraulic], 12.17f);
}

TEST(HeaterSelection, MassVelocityIsKeptWithinItsRange) {
  struct Case { float typed, used; } cases[] = {{30, 20}, {0.1f, 0.5f}, {5, 5}, {20, 20}, {-3, 0.5f}};
  for (const Case& c : cases) EXPECT_EQ(ClampMassVelocity(c.typed), c.used) << c.typed;
}

TEST(HeaterSelection, ParallelByAirTakesTheFewestHeatersAndTheFirstModelThatFits) {
  struct Case { int series; float A, n0, n; int row; } cases[] = {
      {0, 1.3478f, 1, 3, 7},   // three of model 9 (.486 m2 each)
      {0, 2.0f, 1, 4, 8},      // more than three of the largest: four, of model 10
      {0, 0.1f, 1, 1, 0},
      {0, 1.3478f, 5, 5, 4},   // the user's five: the smallest model that then fits
      {5, 1.0f, 1, 1, 3},      // series 5: only its last model, 1.668 m2
      {6, 1.7f, 1, 2, 5},      // model 12 of series 6 (1.488) is never the first to fit
      {0, 0.638f, 1, 1, 9},    // exactly the largest section
  };
  for (const Case& c : cases) {
    const AirPlacement p = ParallelByAir(Cat(), c.series, c.A, c.n0);
    EXPECT_EQ(p.n, c.n) << c.series << " " << c.A;
    EXPECT_EQ(p.row, c.row) << c.series << " " << c.A;
  }
}

TEST(HeaterSelection, AbsurdFlowsAreCountedWithoutSearchingForEver) {
  const float A = 1e9f;
  const AirPlacement p = ParallelByAir(Cat(), 0, A, 1);
  EXPECT_GE(double(p.n) * .638f, A);
  EXPECT_LT(double(p.n - 1000) * .638f, A);
  const float m = WaterPaths(1e6f, .0046f, 1);
  EXPECT_LE(WaterVelocity(1e6f, .0046f, m), 1.2f);
}

TEST(HeaterSelection, HeatersFoundForAnAbsurdFlowPassItsAir) {
  // Counts above 2^24 that a float cannot hold exactly: the n heaters of the
  // model taken must still have the free section the air needs, F2·n ≥ A,
  // and be no more than one count above the fewest of the largest model.
  for (int series : {0, 5, 6}) {
    double largest = 0;
    for (int row = 0; row < kModelRows; ++row) largest = std::max<double>(largest, Cat().Row(series, row)[kAirSection]);
    for (float A : {4.37166e8f, 8.20518e8f, 2.61827e10f, 9.22351e10f}) {
      const AirPlacement p = ParallelByAir(Cat(), series, A, 1);
      const double F2 = Cat().Row(series, p.row)[kAirSection];
      EXPECT_GE(F2 * p.n, A) << series << " " << A << " row " << p.row;
      EXPECT_EQ(F2, largest) << series << " " << A;
      EXPECT_LE(p.n, std::nextafter(static_cast<float>(std::ceil(A / largest)), 1e30f)) << series << " " << A;
    }
  }
  // The water paths alike: the velocity stays at 1.2 m/s or below.
  for (float G : {1e5f, 3.3e5f, 7.7e6f}) {
    const float m = WaterPaths(G, .0046f, 1);
    EXPECT_LE(double(G) / (.0046f * double(m)), 1.2 * (1 + 1e-6)) << G;
  }
}

TEST(HeaterSelection, WaterPathsKeepTheVelocityAtMostOnePointTwo) {
  struct Case { float G, F3, m0, m; } cases[] = {
      {0.00119f, .0107f, 1, 1},  // 0.11 m/s
      {0.02f, .0107f, 1, 2},     // 1.87 m/s in one path, 0.93 in two
      {0.05f, .0107f, 1, 4},     // 4.67 / 4 = 1.17
      {0.05f, .0107f, 6, 6},     // the paths of the last selection stay
      {0.05f, .0107f, 0, 4},     // at least one path
  };
  for (const Case& c : cases) EXPECT_EQ(WaterPaths(c.G, c.F3, c.m0), c.m) << c.G << " " << c.m0;
}

// The selection as the screen makes it, from the typed values, the first
// model found and option 2 on a low water velocity.
struct Worked {
  AirPlacement p;
  HeaterDesign d;
  HeaterResult r;
};
Worked Select(int series, float t1, float t2, float L, float tw1, float tw2, float vrho) {
  Worked x;
  const float rho = frame::AirDensity(t2);
  x.p = ParallelByAir(Cat(), series, RequiredAirSection(L, rho, ClampMassVelocity(vrho)), 1);
  const float* F = Cat().Row(series, x.p.row);
  const HeatAndWater h = HeatAndWaterFlow(t1, t2, L, tw1, tw2, rho, F[kAirSection], x.p.n);
  HeaterDesign& d = x.d;
  d.F = F;
  d.t1 = t1;
  d.t2 = t2;
  d.L = L;
  d.rho = rho;
  d.tw1 = tw1;
  d.tw2 = tw2;
  d.vrho = h.vrho;
  d.Q = h.Q;
  d.G = h.G;
  d.n = x.p.n;
  d.m = WaterPaths(h.G, F[kWaterSection], 1);
  d.w = WaterVelocity(h.G, F[kWaterSection], d.m);
  x.r = HeaterCalculation(d);
  return x;
}

TEST(HeaterCalculation, WorkedSelections) {
  // Outdoor air −25 → 18 °C, 20000 m3/h, water 130/70, 5 kg/(m2·s).
  Worked a = Select(0, -25, 18, 20000, 130, 70, 5);
  EXPECT_EQ(a.p.n, 3);
  EXPECT_EQ(a.d.F[kModel], 9);
  EXPECT_NEAR(a.d.w, 0.1112, 1e-4);
  EXPECT_NEAR(a.d.Q, 290018, 5);
  EXPECT_NEAR(a.r.k, 10.155, 1e-3);
  EXPECT_EQ(a.r.s, 3);
  EXPECT_EQ(a.r.N, 9);
  EXPECT_EQ(a.r.R, 36);
  EXPECT_EQ(a.r.sw, 9);
  EXPECT_NEAR(a.r.dPa, 67.11, 0.01);
  // The outlet temperatures the installed surface gives, with the air at its
  // design density (the mass flow does not change in the heater).
  EXPECT_NEAR(a.r.tw2, 57.22, 0.01);
  EXPECT_NEAR(a.r.t2, 27.16, 0.01);

  // A close approach of water and air: 10 → 60 °C on 70/20 water, 3 kg/(m2·s).
  // Repeated damped passes swing apart here; the result stays between the
  // temperatures it came from.
  Worked b = Select(0, 10, 60, 10000, 70, 20, 3);
  EXPECT_EQ(b.p.n, 2);
  EXPECT_EQ(b.d.F[kModel], 10);
  EXPECT_EQ(b.r.s, 24);
  EXPECT_EQ(b.r.R, 3);
  EXPECT_NEAR(b.r.tw2, 19.79, 0.01);
  EXPECT_NEAR(b.r.t2, 60.21, 0.01);
}

TEST(HeaterCalculation, NoMoreWaterPathsThanHeaters) {
  HeaterDesign d = Select(0, -25, 18, 20000, 130, 70, 5).d;
  d.m = 50;  // more paths than heaters
  const HeaterResult r = HeaterCalculation(d);
  EXPECT_EQ(r.m, r.N);
  EXPECT_EQ(r.sw, 1);
}

TEST(HeaterCalculation, ResistancesScaleWithTheHeatersInSeries) {
  const Worked a = Select(0, -25, 18, 20000, 130, 70, 5);
  HeaterDesign d = a.d;
  d.Q = a.d.Q * 2;  // twice the heat on the same air and water: more heaters in series
  const HeaterResult r = HeaterCalculation(d);
  ASSERT_GT(r.s, a.r.s);
  EXPECT_NEAR(r.dPa / r.s, a.r.dPa / a.r.s, 1e-3);
  EXPECT_NEAR(r.dPw / r.sw, a.r.dPw / a.r.sw, 1e-3);
}

// The heat the surface passes, the water gives and the air takes agree for
// every series and a spread of duties.
TEST(HeaterCalculationProperty, SurfaceWaterAndAirHeatBalance) {
  struct Duty { float t1, t2, L, tw1, tw2, vrho; } duties[] = {
      {-25, 18, 20000, 130, 70, 5}, {10, 60, 10000, 70, 20, 3}, {-40, 20, 50000, 150, 70, 7},
      {-10, 30, 3000, 95, 70, 2},   {0, 40, 120000, 130, 80, 10}, {5, 16, 800, 70, 50, 1.5f}};
  for (int series = 0; series < kSeriesCount; ++series) {
    for (const Duty& u : duties) {
      const Worked x = Select(series, u.t1, u.t2, u.L, u.tw1, u.tw2, u.vrho);
      const double air = 0.278 * x.d.rho * u.L * (x.r.t2 - u.t1);
      const double water = 970.0 * x.d.G * 4187 * (u.tw1 - x.r.tw2);
      const double surface = double(x.r.k) * x.r.Finst * (u.tw1 + x.r.tw2 - u.t1 - x.r.t2) / 2;
      EXPECT_NEAR(air / water, 1, 1e-3) << series << " " << u.L;
      EXPECT_NEAR(surface / water, 1, 1e-3) << series << " " << u.L;
      EXPECT_LT(x.r.tw2, u.tw1);
      EXPECT_GT(x.r.t2, u.t1);
      EXPECT_GE(x.r.R, -1);  // the installed surface covers the duty
    }
  }
}

// Where the damped passes settle, they settle where the result lies.
TEST(HeaterCalculationProperty, ResultIsTheLimitOfTheDampedPasses) {
  for (int series : {0, 3, 5, 8}) {
    const Worked x = Select(series, -25, 18, 20000, 130, 70, 5);
    const HeaterDesign& d = x.d;
    double tw2 = d.tw2, t2 = d.t2;
    for (int pass = 0; pass < 400; ++pass) {
      const double Q = (tw2 - d.t1 - t2 + d.tw1) * x.r.Finst * x.r.k / 2;
      tw2 = (tw2 + (d.tw1 - Q / (970.0 * d.G * 4187))) / 2;
      t2 = (t2 + (Q / (double(d.rho) * d.L * 0.278) + d.t1)) / 2;
    }
    EXPECT_NEAR(x.r.tw2, tw2, 1e-3) << series;
    EXPECT_NEAR(x.r.t2, t2, 1e-3) << series;
  }
}

}  // namespace
}  // namespace mirl23
