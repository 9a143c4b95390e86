// The substation models of the hourly regimes.
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl33/heat_transfer.h"
#include "heatsupply/mirl33/substation_models.h"
#include "platform/testing.h"

namespace mirl33 {
namespace {

struct HeaterRun {
  float tw2, Tn2, dPt, dPa;
  bool ok;
};
HeaterRun RunHeater(float Gw, float Gn, float tw1, float Tn1, const InstalledHeater& h) {
  HeaterRun r{60, 40, 0, 0, false};
  r.ok = HeaterOffDesign(Gw, Gn, tw1, r.tw2, Tn1, r.Tn2, h, r.dPt, r.dPa);
  return r;
}

TEST(HeaterOffDesign, HeatBalanceAndTransferAgree) {
  platform::testing::TestSystem t;
  struct Case { float Gw, Gn, tw1, Tn1; int type; float n, N; };
  for (const Case c : {Case{2000, 3000, 5, 72, 6, 1, 4}, Case{500, 400, 5, 90, 2, 1, 6},
                       Case{5000, 2000, 30, 70, 10, 2, 3}, Case{50, 300, 5, 72, 1, 1, 6}}) {
    InstalledHeater h{c.type, c.n, c.N, 0.8f};
    const HeaterRun r = RunHeater(c.Gw, c.Gn, c.tw1, c.Tn1, h);
    ASSERT_TRUE(r.ok);
    const double Qn = c.Gn * (c.Tn1 - r.Tn2) * 4.187 / 3.6;
    const double Qw = c.Gw * (r.tw2 - c.tw1) * 4.187 / 3.6;
    EXPECT_NEAR(Qn, Qw, 1e-3 * Qn + 1) << c.type;
    // The temperatures never cross.
    EXPECT_GT(r.Tn2, c.tw1);
    EXPECT_GT(c.Tn1, r.tw2);
    // Counterflow epsilon-NTU with K at the converged temperatures.
    const HeaterType& ht = Heater(c.type);
    const double wt = c.Gw / (ht.tubeArea * c.n * 3600000), wa = c.Gn / (ht.annulusArea * c.n * 3600000);
    const double d1 = r.Tn2 - c.tw1, d2 = c.Tn1 - r.tw2;
    const double lmtd = Lmtd(std::fmax(d1, d2), std::fmin(d1, d2));
    const double K = OverallCoefficient(Alpha((c.tw1 + r.tw2) / 2.0, wt, 0.014, lmtd),
                                        Alpha((c.Tn1 + r.Tn2) / 2.0, wa, AnnulusDiameter(ht), lmtd));
    const double F = ht.surface * c.N * c.n * 0.8;
    // (Where the heater is far too large the water leaves at the network
    // temperature and the log-mean difference is too small to compare.)
    if (std::fmin(d1, d2) > 1) {
      EXPECT_NEAR(Qn, K * F * lmtd, 0.002 * Qn + 2) << c.type;
    }
    const double Cw = c.Gw * 4187 / 3600.0, Cn = c.Gn * 4187 / 3600.0;
    const double Cmin = std::fmin(Cw, Cn), Cr = Cmin / std::fmax(Cw, Cn), ntu = K * F / Cmin;
    const double eps = std::fabs(Cr - 1) < 1e-9 ? ntu / (1 + ntu)
                                                 : (1 - std::exp(-ntu * (1 - Cr))) / (1 - Cr * std::exp(-ntu * (1 - Cr)));
    EXPECT_NEAR(Qn / (eps * Cmin * (c.Tn1 - c.tw1)), 1, 0.01) << c.type;
  }
}

TEST(HeaterOffDesign, NoDrawAndNoDriveTransferNothing) {
  platform::testing::TestSystem t;
  InstalledHeater h;
  HeaterRun r = RunHeater(0, 300, 5, 72, h);
  EXPECT_EQ(r.tw2, 72);
  EXPECT_EQ(r.Tn2, 72);
  EXPECT_EQ(r.dPt, 0);
  EXPECT_GT(r.dPa, 0);
  // Network water no warmer than the tap water: no heat, no endless lowering.
  r = RunHeater(100, 300, 15, 10, h);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.tw2, 15);
  EXPECT_EQ(r.Tn2, 10);
}

TEST(HeaterOffDesign, RepeatsFromRunToRun) {
  HeaterRun first{}, second{};
  // Start values that cross the temperatures make the evaluation draw random numbers.
  for (HeaterRun* r : {&first, &second}) {
    platform::testing::TestSystem t;
    InstalledHeater h{1, 1, 6, 0.8f};
    r->tw2 = 71;
    r->Tn2 = 4;
    r->ok = HeaterOffDesign(300, 200, 5, r->tw2, 72, r->Tn2, h, r->dPt, r->dPa);
  }
  EXPECT_TRUE(first.ok);
  EXPECT_EQ(first.tw2, second.tw2);
  EXPECT_EQ(first.Tn2, second.Tn2);
  EXPECT_GT(first.Tn2, 5);
}

TEST(HeaterOffDesign, PressureLossesPerSection) {
  platform::testing::TestSystem t;
  InstalledHeater h{2, 1, 5, 0.8f};  // 4 m sections
  const HeaterRun r = RunHeater(1000, 1500, 5, 70, h);
  const double wt = 1000 / (0.00062 * 3600000), wa = 1500 / (0.00116 * 3600000);
  EXPECT_NEAR(r.dPt, (0.131 * 4 + 0.273) * wt * wt * 5, 1e-4);
  EXPECT_NEAR(r.dPa, (0.131 * 4 + 0.204) * wa * wa * 5, 1e-4);
}

TEST(Hydraulics, HeaterLossAboveTheBranchNeedsNoRefinement) {
  platform::testing::TestSystem t;
  float Sh = 0, Stot = 0, dPheat = 1;
  const float Snet = 100, Sheat = 900, dPpump = 9, dPh = 2, Gh = 360;
  ASSERT_TRUE(HydraulicsParallel(dPh, Gh, Sh, Stot, Snet, Sheat, dPheat, dPpump));
  EXPECT_NEAR(Sh, 2 / (0.1 * 0.1), 1e-3);
  const double par = 1 / std::pow(1 / std::sqrt(900.0) + 1 / std::sqrt(200.0), 2);
  EXPECT_NEAR(Stot, 100 + par, 1e-3);
  const double d = std::sqrt(9 / (100 + par)) - 0.1;
  EXPECT_NEAR(dPheat, 900 * d * d, 1e-4);
}

TEST(Hydraulics, RefinedResistanceIsItsFixedPoint) {
  platform::testing::TestSystem t;
  float Sh = 0, Stot = 0, dPheat = 8;
  const float Snet = 100, Sheat = 900, dPpump = 9, Gh = 360;
  ASSERT_TRUE(HydraulicsParallel(1, Gh, Sh, Stot, Snet, Sheat, dPheat, dPpump));
  // Back from dPheat: the heating branch's flow and the total agree with S.
  const double Gheat = std::sqrt(dPheat / 900.0);
  const double S = dPpump / std::pow(Gheat + 0.1, 2);
  const double r = 0.1 / Gheat;
  EXPECT_NEAR(S, Snet + Sheat / ((1 + r) * (1 + r)), 1e-3 * S);
  // No heater flow: the branch carries all.
  dPheat = 8;
  ASSERT_TRUE(HydraulicsParallel(1, 0, Sh, Stot, Snet, Sheat, dPheat, dPpump));
  EXPECT_NEAR(dPheat, 9.0 * 900 / 1000, 1e-5);
}

TEST(Hydraulics, SequentialClosedForm) {
  float Stot = 0, dPheat = 0;
  HydraulicsSequential(2, 360, 0, Stot, 100, 900, dPheat, 9);
  EXPECT_NEAR(Stot, 100 + 900, 1e-3);  // Snet - SII + SII + Sheat
  HydraulicsSequential(2, 360, 360, Stot, 100, 900, dPheat, 9);
  EXPECT_NEAR(Stot, 100 - 200 + 50 + 900, 1e-3);  // two equal 200s in parallel: 50
  EXPECT_NEAR(dPheat, 9.0 * 900 / 850, 1e-5);
  HydraulicsSequential(2, 0, 360, Stot, 100, 900, dPheat, 9);
  EXPECT_NEAR(Stot, 100 + 200 + 900, 1e-3);
}

TEST(Building, SteadyAtDesignIsBelow18) {
  platform::testing::TestSystem t;
  // The model uses the devices' log-mean difference where the graph uses the
  // arithmetic mean: the steady indoor temperature at design is about 17.77.
  BuildingDesign d;
  float ti = 18, T2 = 70;
  ASSERT_TRUE(BuildingHour(ti, d, -23, 300, 130, T2, 18, 0.01f));
  EXPECT_NEAR(ti, 17.77, 0.01);
  // With a time constant the hour moves only part of the way from an hour ago.
  float lagged = 18, T2b = 70;
  ASSERT_TRUE(BuildingHour(lagged, d, -23, 300, 130, T2b, 10, 3.7f));
  EXPECT_NEAR(lagged, 17.77 + (10 - 17.77) * std::exp(-1 / 3.7), 0.01);
}

TEST(Building, SupplyNotAboveOutdoorEndsWithinTheBound) {
  platform::testing::TestSystem t;
  BuildingDesign d;
  float ti = 18, T2 = 10;
  EXPECT_FALSE(BuildingHour(ti, d, 20, 300, 15, T2, 18, 3.7f));
}

TEST(Building, LagAndStartIndoorTemperature) {
  EXPECT_NEAR(FirstOrderLag(20, 10, 1), 20 - 10 * std::exp(-1.0), 1e-5);
  // At design conditions the start relaxation keeps 18 and a full load.
  float Q = 1, ti = 18;
  StartIndoorTemperature(-23, Q, -23, ti, 130, 130, 82.5f, 18);
  EXPECT_NEAR(ti, 18, 1e-4);
  EXPECT_NEAR(Q, 1, 1e-5);
}

// A supply of 40 at -23 outdoors from an indoor temperature of 1.3 carried
// from an earlier calculation: the first pass would overshoot below the
// outdoor temperature. The passes must instead settle on the steady balance
// ti = T1 - (T1D - tmD) Q - (tmD - 18) Q^0.8, Q = (ti - tn)/41, whose root
// by bisection is -7.5212.
TEST(Building, StartIndoorTemperatureStaysAboveTheOutdoorOne) {
  float Q = 1, ti = 1.3f;
  StartIndoorTemperature(-23, Q, -23, ti, 40, 130, 82.5f, 18);
  EXPECT_NEAR(ti, -7.5212, 0.01);
  EXPECT_NEAR(Q, (ti + 23) / 41, 1e-5);
  // From an indoor temperature already at the outdoor one.
  Q = 0;
  ti = -23;
  StartIndoorTemperature(-23, Q, -23, ti, 40, 130, 82.5f, 18);
  EXPECT_NEAR(ti, -7.5212, 0.01);
}

TEST(Tank, HourCases) {
  struct Case { float G, V, Vmax, G2, V2; const char* what; };
  const float Gm = 100;
  for (const Case c : {Case{50, 2, 2, 50, 2, "full, draw below the mean: unchanged"},
                       Case{300, 0, 2, 300, 0, "empty, draw above: the heater takes it all"},
                       Case{300, 2, 2, 100, 1.8f, "full, draw above: the tank gives"},
                       Case{300, 0.1f, 2, 200, 0, "nearly empty: the rest from the heater"},
                       Case{50, 1, 2, 100, 1.05f, "partial, draw below: the tank fills"},
                       Case{50, 1.98f, 2, 70, 2, "nearly full: it fills up"},
                       Case{50, 1, 0, 50, 1, "no tank"}}) {
    float G = c.G, V = c.V;
    TankHour(G, Gm, V, c.Vmax);
    EXPECT_NEAR(G, c.G2, 1e-3) << c.what;
    EXPECT_NEAR(V, c.V2, 1e-5) << c.what;
  }
}

TEST(Tank, ConservesWaterOverADay) {
  const float Gm = 100, Vmax = 1.5f;
  float V = 0;
  double heated = 0, drawn = 0;
  const float draws[] = {10, 10, 10, 150, 250, 300, 60, 40, 100, 200, 20, 0};
  for (int day = 0; day < 2; ++day)
    for (const float d : draws) {
      float G = d;
      TankHour(G, Gm, V, Vmax);
      heated += G;
      drawn += d;
      EXPECT_GE(V, 0);
      EXPECT_LE(V, Vmax);
    }
  EXPECT_NEAR(heated, drawn + 1000 * V, 1e-2);
}

}  // namespace
}  // namespace mirl33
