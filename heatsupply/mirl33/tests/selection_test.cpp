// The heater catalogue, the heat-transfer rules and the three design selections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "heatsupply/mirl33/heat_transfer.h"
#include "heatsupply/mirl33/selection.h"
#include "platform/testing.h"

namespace mirl33 {
namespace {

constexpr double kPi = 3.14159265358979;

TEST(Catalogue, AreasAgreeWithTheTubeGeometry) {
  // 16x1 mm tubes: the tube area is z pi/4 0.014^2, the annulus pi/4 (D^2 - z 0.016^2).
  for (int i = 1; i <= kHeaterTypes; ++i) {
    const HeaterType& h = Heater(i);
    EXPECT_EQ(h.number, i);
    EXPECT_EQ(h.length, i % 2 == 1 ? 2 : 4) << i;
    const double tube = h.tubes * kPi / 4 * 0.014 * 0.014;
    const double shell = h.shell / 1000.0;
    const double annulus = kPi / 4 * (shell * shell - h.tubes * 0.016 * 0.016);
    EXPECT_NEAR(h.tubeArea / tube, 1, 0.01) << i;
    // Types 19 and 20 are 2.6% below the bare geometry (as catalogued).
    EXPECT_NEAR(h.annulusArea / annulus, 1, 0.03) << i;
    if (i % 2 == 0) {
      EXPECT_EQ(h.tubes, Heater(i - 1).tubes);
    }
  }
  EXPECT_NEAR(AnnulusDiameter(Heater(1)), 0.01295, 0.00001);
}

TEST(HeatTransfer, TurbulentAlphaAgreesWithDittusBoelter) {
  // Nu = 0.023 Re^0.8 Pr^0.4 at 1 m/s in a 14 mm tube, water properties from tables.
  struct Case { double t, dittusBoelter; };
  for (const Case c : {Case{20, 4427}, Case{40, 5397}, Case{50, 5851}, Case{60, 6274}, Case{80, 7035}})
    EXPECT_NEAR(AlphaTurbulent(c.t, 1, 0.014) / c.dittusBoelter, 1, 0.10) << c.t;
}

TEST(HeatTransfer, LaminarBelowReynolds2300) {
  // 0.05 m/s in 14 mm: Re = 1458.
  EXPECT_DOUBLE_EQ(Alpha(50, 0.05, 0.014, 20), AlphaLaminar(50, 0.05, 0.014, 20));
  EXPECT_DOUBLE_EQ(Alpha(50, 0.1, 0.014, 20), AlphaTurbulent(50, 0.1, 0.014));
  // The bracket is linear in t: 93.04 + 1.163 (0.6 - 0.0015) 50.
  const double bracket = 93.04 + 1.163 * (0.6 - 0.0015) * 50;
  EXPECT_NEAR(AlphaLaminar(50, 1, 1, 1), bracket, 1e-3);
}

TEST(HeatTransfer, LogMeanDifference) {
  EXPECT_NEAR(Lmtd(30, 10), 18.2048, 1e-4);
  EXPECT_NEAR(Lmtd(10, 30), 18.2048, 1e-4);
  EXPECT_EQ(Lmtd(20, 20), 20);
  EXPECT_NEAR(OverallCoefficient(5000, 5000), 1 / (2 / 5000.0 + 1.3e-5), 1e-6);
  EXPECT_NEAR(RequiredSurface(100, 2000, 20), 100000 / (2000 * 20 * 0.8), 1e-6);
}

SelectionInputs Design(float Qh = 100, float th = 55) {
  SelectionInputs in;
  in.Qo = 500;
  in.Qh = Qh;
  in.th = th;
  in.tc = 5;
  in.T1 = 130;
  in.t1 = 95;
  in.t2 = in.T2 = 70;
  in.to = -23;
  return in;
}

TEST(Selection, InputChecks) {
  EXPECT_TRUE(SelectionInputsValid(Design()));
  struct Case { const char* what; void (*spoil)(SelectionInputs&); };
  const Case cases[] = {
      {"Qo 0", [](SelectionInputs& i) { i.Qo = 0; }},   {"Qh 0", [](SelectionInputs& i) { i.Qh = 0; }},
      {"th = tc", [](SelectionInputs& i) { i.th = 5; }}, {"tc 0", [](SelectionInputs& i) { i.tc = 0; }},
      {"T1 < t1", [](SelectionInputs& i) { i.T1 = 90; }}, {"t1 = t2", [](SelectionInputs& i) { i.t1 = 70; }},
      {"t2 = tc", [](SelectionInputs& i) { i.t2 = i.T2 = 5; }},
  };
  for (const Case& c : cases) {
    SelectionInputs in = Design();
    c.spoil(in);
    EXPECT_FALSE(SelectionInputsValid(in)) << c.what;
  }
}

TEST(Selection, BreakOfTheGraphAt70) {
  // 130/70 network, 95/70 heating, -23 °C: x = 0.41842 by bisection.
  const GraphBreak b = FindGraphBreak(Design());
  ASSERT_TRUE(b.solved);
  EXPECT_NEAR(b.tb, 0.845, 0.05);
  EXPECT_NEAR(b.T2b, 44.90, 0.07);
  EXPECT_NEAR(b.Go, 500 * 3600 / (4.187 * 60), 0.01);
}

TEST(Selection, ParallelSmallLoadTakesTheSmallestTypeInOneRow) {
  platform::testing::TestSystem t;
  for (const float L : {2.0f, 4.0f}) {
    const ParallelResult r = SelectParallelHeater(Design(), L);
    ASSERT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.choice.rows, 1);
    EXPECT_EQ(Heater(r.choice.type).length, L);
    // Heat balance of the network side and the tap-water side.
    EXPECT_NEAR(r.Gh * 4.187 * (70 - r.brk.T2b) / 3600, 100, 0.01);
    EXPECT_NEAR(r.Gw * 4.187 * 50 / 3600, 100, 0.01);
    EXPECT_LE(r.wt, 1.3f);
    // The installed sections cover the surface and the reserve is what they add.
    const float surface = Heater(r.choice.type).surface;
    EXPECT_GE(surface * r.stage.size.sections, r.stage.F);
    EXPECT_LT(surface * (r.stage.size.sections - 1), r.stage.F);
    EXPECT_NEAR(r.stage.size.reserve, std::floor(100 * (surface * r.stage.size.sections - r.stage.F) / r.stage.F + 0.5), 0);
    EXPECT_NEAR(r.stage.size.tubeLoss, 5.3 * r.wt * r.wt * r.stage.size.sections, 1e-4);
  }
}

TEST(Selection, RowsGrowOnlyBeyondTheLargestType) {
  const double largest = 0.06927 * 1.3 * 3600000;  // kg/h through type 21/22 at 1.3 m/s
  EXPECT_EQ(ChooseType(static_cast<float>(largest * 0.99), 2).rows, 1);
  EXPECT_EQ(ChooseType(static_cast<float>(largest * 0.99), 2).type, 21);
  const TypeChoice two = ChooseType(static_cast<float>(largest * 1.01), 4);
  EXPECT_EQ(two.rows, 2);
  EXPECT_EQ(ChooseType(1000, 2).type, 1);
  // A flow no substation has: no type within the bound.
  EXPECT_EQ(ChooseType(1e12f, 2).type, 0);
}

TEST(Selection, CrossingTemperaturesAreImpossible) {
  // Hot water at 70 °C or more cannot be heated by 70 °C network water.
  EXPECT_EQ(SelectParallelHeater(Design(100, 70), 2).outcome, Outcome::Impossible);
  EXPECT_EQ(SelectMixedHeaters(Design(100, 75), 2).outcome, Outcome::Impossible);
}

TEST(Selection, MixedStagesShareTheLoad) {
  const SelectionInputs in = Design(300, 60);
  const TwoStageResult r = SelectMixedHeaters(in, 4);
  ASSERT_EQ(r.outcome, Outcome::Done);
  EXPECT_NEAR(r.Gh, 0.55 * 300 * 3600 / (4.187 * (70 - r.brk.T2b)), 0.01);
  EXPECT_NEAR(r.Gs, r.brk.Go + r.Gh, 0.01);
  // The stage surfaces match their loads: Q1 + Q2 = Qh.
  const double q1 = r.stage1.K * r.stage1.F * r.stage1.lmtd * 0.8 / 1000;
  const double q2 = r.stage2.K * r.stage2.F * r.stage2.lmtd * 0.8 / 1000;
  EXPECT_NEAR(q1 + q2, 300, 0.01);
  EXPECT_NEAR(q2 / 300, (60 - (r.brk.T2b - 5)) / 55, 1e-4);
}

TEST(Selection, SequentialRaisedGraphAndItsCorrection) {
  const SelectionInputs in = Design(300, 60);
  const GraphBreak b = FindGraphBreak(in);
  RaisedGraph g = RaiseGraph(in, b);
  EXPECT_NEAR(g.Qraised, 360, 1e-3);
  EXPECT_NEAR(g.tp, b.T2b - 10, 1e-4);
  EXPECT_NEAR(g.QI + g.QII, 360, 1e-3);
  // The network gives the second stage's heat between 70 and T1r.
  EXPECT_NEAR((g.T1r - 70) * 4.187 * b.Go / 3600, g.QII, 0.01);
  const RaisedGraph before = g;
  for (const float v : {70.0f, 65.0f, 131.0f}) {
    EXPECT_FALSE(ChangeRaisedSupply(in, b, v, g)) << v;
    EXPECT_EQ(g.T1r, before.T1r);
  }
  // 80 °C leaves the first stage too little: its outlet comes within 3 K of T2b.
  EXPECT_FALSE(ChangeRaisedSupply(in, b, 80, g));
  ASSERT_TRUE(ChangeRaisedSupply(in, b, 95, g));
  EXPECT_EQ(g.T1r, 95);
  EXPECT_NEAR(g.QI + g.QII, 360, 1e-3);
  EXPECT_NEAR(g.tp, g.QI * 3600 / (4.187 * g.Gw) + 5, 1e-3);
  const SequentialResult r = SelectSequentialHeaters(in, b, g, 2);
  ASSERT_EQ(r.outcome, Outcome::Done);
  EXPECT_GT(r.stage1.size.sections, 0);
  // A first stage that would cool the network below the cold water.
  RaisedGraph cold = g;
  cold.T2s = 5;
  EXPECT_EQ(SelectSequentialHeaters(in, b, cold, 2).outcome, Outcome::Impossible);
}

// Heat a counterflow heater of effective surface 0.8 F and coefficient K
// passes between a hot stream (flow kg/h, inlet °C) and a cold one, by the
// effectiveness-NTU method, in kW.
double CounterflowHeat(double K, double F, double hotFlow, double hotIn, double coldFlow, double coldIn) {
  const double ch = hotFlow * 4187 / 3600, cc = coldFlow * 4187 / 3600;
  const double cmin = std::min(ch, cc), cr = cmin / std::max(ch, cc);
  const double ntu = K * 0.8 * F / cmin;
  const double e = std::exp(-ntu * (1 - cr));
  const double eff = std::fabs(1 - cr) < 1e-9 ? ntu / (1 + ntu) : (1 - e) / (1 - cr * e);
  return eff * cmin * (hotIn - coldIn) / 1000;
}

TEST(Selection, StageSurfacesPassTheirLoadsByEffectivenessNtu) {
  // Each stage's required surface, put into a counterflow heater with both
  // water streams at their flows and inlet temperatures, must pass the stage
  // load: this checks the end differences, the flows and the log-mean rule
  // together against an independent method.
  platform::testing::TestSystem t;
  const double c = 4.187;
  for (const float L : {2.0f, 4.0f}) {
    const SelectionInputs in = Design(300, 60);
    const ParallelResult p = SelectParallelHeater(in, L);
    ASSERT_EQ(p.outcome, Outcome::Done);
    // 4690 kg/h at 1.3 m/s needs 0.00100 m2 of tubes: types 3 and 4 (0.00108).
    EXPECT_EQ(p.choice.type, L == 2 ? 3 : 4);
    EXPECT_NEAR(CounterflowHeat(p.stage.K, p.stage.F, p.Gh, 70, p.Gw, in.tc), 300, 0.3) << L;

    const TwoStageResult m = SelectMixedHeaters(in, L);
    ASSERT_EQ(m.outcome, Outcome::Done);
    const double T2b = m.brk.T2b, tp = T2b - 5;
    const double QII = 300 * (60 - tp) / 55, QI = 300 - QII;
    const double TII = 70 - QII * 3600 / (c * m.Gh);
    const double Tm = (T2b * m.brk.Go + TII * m.Gh) / m.Gs;
    EXPECT_NEAR(CounterflowHeat(m.stage1.K, m.stage1.F, m.Gs, Tm, m.Gw, in.tc), QI, 0.3) << L;
    EXPECT_NEAR(CounterflowHeat(m.stage2.K, m.stage2.F, m.Gh, 70, m.Gw, tp), QII, 0.3) << L;

    const GraphBreak b = FindGraphBreak(in);
    const RaisedGraph g = RaiseGraph(in, b);
    const SequentialResult s = SelectSequentialHeaters(in, b, g, L);
    ASSERT_EQ(s.outcome, Outcome::Done);
    EXPECT_NEAR(CounterflowHeat(s.stage1.K, s.stage1.F, b.Go, b.T2b, g.Gw, in.tc), g.QI, 0.3) << L;
    EXPECT_NEAR(CounterflowHeat(s.stage2.K, s.stage2.F, b.Go, g.T1r, g.Gw, g.tp), g.QII, 0.3) << L;
    // The raised load is heated from tc to th by the two stages together.
    EXPECT_NEAR(g.Gw * c * (60 - 5) / 3600, 360, 0.05);
  }
}

}  // namespace
}  // namespace mirl33
