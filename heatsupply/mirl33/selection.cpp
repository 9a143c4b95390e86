/*
 * Sizes the hot-water heaters at the break of the temperature graph, where the network supply is
 * 70 C. The parallel and mixed selections find the break themselves. For the sequential scheme the
 * caller takes it from FindGraphBreak, passes it through RaiseGraph and, if wanted,
 * ChangeRaisedSupply, and then selects the heaters. Each selection derives the flows, chooses a
 * type, and sizes its stages from the velocities and temperatures. The outcome becomes Done only
 * at the end, so an early return leaves it at its initial value.
 */
#include "heatsupply/mirl33/selection.h"

#include "heatsupply/common/relative_load.h"
#include "heatsupply/mirl33/heat_transfer.h"
#include "platform/arith.h"

namespace mirl33 {
namespace {

constexpr float kBreakSupply = 70;  // network supply at the break of the graph
constexpr float kIndoor = 18;

// Network flow, kg/h, that carries Q kW with a temperature drop dt.
float FlowFor(double Q, double dt) { return platform::Store(platform::Div(Q * 3600, kWaterHeat * dt)); }

// One heater stage: load Q (kW), end differences da and db, mean network
// (annulus) and tap-water (tube) temperatures, the velocities. False when an
// end difference is not positive: the temperatures of the scheme cross.
bool Stage(float Q, float da, float db, float meanNet, float meanTap, float wt, float wa,
           const TypeChoice& c, bool byReynolds, StageResult& s) {
  if (da <= 0 || db <= 0) return false;
  const HeaterType& h = Heater(c.type);
  const double de = AnnulusDiameter(h);
  s.lmtd = platform::Store(Lmtd(da, db));
  // Alpha also needs the log mean difference, so that is computed first. The parallel heater uses
  // this form, the two-stage schemes the turbulent one. Tap water runs in the tubes and network
  // water in the annulus.
  const double aTube = byReynolds ? Alpha(meanTap, wt, kTubeDiameter, s.lmtd)
                                  : AlphaTurbulent(meanTap, wt, kTubeDiameter);
  const double aAnn = byReynolds ? Alpha(meanNet, wa, de, s.lmtd) : AlphaTurbulent(meanNet, wa, de);
  s.K = platform::Store(OverallCoefficient(aTube, aAnn));
  s.F = platform::Store(RequiredSurface(Q, s.K, s.lmtd));
  s.wa = wa;
  s.size = SizeStage(s.F, c, wt, wa);
  platform::CheckArithmetic();
  return true;
}

}  // namespace

// Requires T1 >= t1 > t2 > tc > 0, th > tc and positive loads. The selections divide by th - tc,
// which this keeps above zero.
bool SelectionInputsValid(const SelectionInputs& in) {
  return !(in.Qo <= 0 || in.Qh <= 0 || in.th <= in.tc || in.tc <= 0 || in.T1 < in.t1 ||
           in.t1 <= in.t2 || in.t2 <= in.tc);
}

GraphBreak FindGraphBreak(const SelectionInputs& in) {
  GraphBreak b;
  float x = 0.5f;
  const float tm = platform::Store((static_cast<double>(in.t1) + in.t2) / 2);
  b.solved = heatsupply::SolveRelativeLoad(x, kBreakSupply, kIndoor, tm, in.T1, b.tb, b.T2b, in.to, in.T2);
  // The flow follows from the design load and the full design drop, so it is filled in even when
  // no break was found; callers must test solved first.
  b.Go = FlowFor(in.Qo, static_cast<double>(in.T1) - in.T2);
  return b;
}

ParallelResult SelectParallelHeater(const SelectionInputs& in, float L) {
  ParallelResult r;
  r.brk = FindGraphBreak(in);
  if (!r.brk.solved) return r;
  const float T2b = r.brk.T2b;
  r.Gh = FlowFor(in.Qh, kBreakSupply - T2b);
  r.total = platform::Store(static_cast<double>(r.brk.Go) + r.Gh);
  r.Gw = FlowFor(in.Qh, static_cast<double>(in.th) - in.tc);
  r.choice = ChooseType(r.Gw, L);
  // Type 0 means that no type was chosen. The flows found so far stay in the result.
  if (r.choice.type == 0) return r;
  r.wt = TubeVelocity(r.Gw, r.choice);
  const float wa = AnnulusVelocity(r.Gh, r.choice);
  const float meanNet = platform::Store((kBreakSupply + static_cast<double>(T2b)) / 2);
  const float meanTap = platform::Store((static_cast<double>(in.th) + in.tc) / 2);
  // The flows run against each other, so 70 is paired with th and T2b with tc. With T2b = 42, th =
  // 60 and tc = 5 the end differences are 10 and 37.
  if (!Stage(in.Qh, kBreakSupply - in.th, T2b - in.tc, meanNet, meanTap, r.wt, wa, r.choice, true, r.stage))
    return r;
  r.outcome = Outcome::Done;
  return r;
}

TwoStageResult SelectMixedHeaters(const SelectionInputs& in, float L) {
  TwoStageResult r;
  r.brk = FindGraphBreak(in);
  if (!r.brk.solved) return r;
  const double T2b = r.brk.T2b, Go = r.brk.Go;
  // The first stage heats tap water to 5 degrees below the return at the break: 37 for a T2b of
  // 42.
  const float tp = platform::Store(T2b - 5);
  r.Gh = FlowFor(0.55f * static_cast<double>(in.Qh), kBreakSupply - T2b);
  r.Gs = platform::Store(Go + r.Gh);
  r.Gw = FlowFor(in.Qh, static_cast<double>(in.th) - in.tc);
  // The load is split by temperature rise. From 5 to 60 with 37 between the stages, the second
  // takes 23 / 55, about 0.42 of it, and the first the rest.
  const float QII = platform::Store(platform::Div(in.Qh * (static_cast<double>(in.th) - tp),
                                                  static_cast<double>(in.th) - in.tc));
  const float QI = platform::Store(static_cast<double>(in.Qh) - QII);
  const float TII = platform::Store(kBreakSupply - platform::Div(QII * 3600.0, kWaterHeat * r.Gh));
  // The water leaving the second stage mixes with the heating return, weighted by flow. The first
  // stage is therefore fed with Gs, the second only with Gh.
  const float Tm = platform::Store(platform::Div(T2b * Go + static_cast<double>(TII) * r.Gh, r.Gs));
  const float TI = platform::Store(Tm - platform::Div(QI * 3600.0, kWaterHeat * r.Gs));
  r.choice = ChooseType(r.Gw, L);
  if (r.choice.type == 0) return r;
  r.wt = TubeVelocity(r.Gw, r.choice);
  const float wa1 = AnnulusVelocity(r.Gs, r.choice);
  const float wa2 = AnnulusVelocity(r.Gh, r.choice);
  const auto mean = [](double a, double b) { return platform::Store((a + b) / 2); };
  if (!Stage(QI, TI - in.tc, Tm - tp, mean(Tm, TI), mean(tp, in.tc), r.wt, wa1, r.choice, false, r.stage1))
    return r;
  if (!Stage(QII, kBreakSupply - in.th, TII - tp, mean(kBreakSupply, TII), mean(in.th, tp), r.wt, wa2,
             r.choice, false, r.stage2))
    return r;
  r.outcome = Outcome::Done;
  return r;
}

// Both stages are put in series with the heating flow Go, so the hot-water load is carried by a
// higher supply and a lower return, not by extra flow. The break must be solved, which is not
// tested here.
RaisedGraph RaiseGraph(const SelectionInputs& in, const GraphBreak& brk) {
  RaisedGraph r;
  r.Qraised = platform::Store(1.2f * static_cast<double>(in.Qh));
  r.tp = platform::Store(static_cast<double>(brk.T2b) - 10);
  r.Gw = FlowFor(r.Qraised, static_cast<double>(in.th) - in.tc);
  r.QII = platform::Store(platform::Div(r.Qraised * (static_cast<double>(in.th) - r.tp),
                                        static_cast<double>(in.th) - in.tc));
  r.QI = platform::Store(static_cast<double>(r.Qraised) - r.QII);
  r.T2s = platform::Store(brk.T2b - platform::Div(r.QI * 3600.0, kWaterHeat * brk.Go));
  r.T1r = platform::Store(kBreakSupply + platform::Div(r.QII * 3600.0, kWaterHeat * brk.Go));
  platform::CheckArithmetic();
  return r;
}

// Works RaiseGraph backwards: the typed supply gives the second stage's load, the first stage
// takes the rest, and tp follows. A lower supply thus means a higher tp. The result is written
// only after all tests, so a refused value leaves r as it was.
bool ChangeRaisedSupply(const SelectionInputs& in, const GraphBreak& brk, float v, RaisedGraph& r) {
  if (v <= kBreakSupply || v > in.T1) return false;
  const float QII = platform::Store((v - static_cast<double>(kBreakSupply)) * kWaterHeat * brk.Go / 3600);
  const float QI = platform::Store(static_cast<double>(r.Qraised) - QII);
  const float T2s = platform::Store(brk.T2b - platform::Div(QI * 3600.0, kWaterHeat * brk.Go));
  const float tp = platform::Store(platform::Div(QI * 3600.0, kWaterHeat * r.Gw) + in.tc);
  platform::CheckArithmetic();
  // At least 3 degrees must remain to heat the tap water in the first stage: with T2b = 42, tp may
  // reach 39.
  if (brk.T2b - static_cast<double>(tp) < 3) return false;
  r.T1r = v;
  r.QII = QII;
  r.QI = QI;
  r.T2s = T2s;
  r.tp = tp;
  return true;
}

SequentialResult SelectSequentialHeaters(const SelectionInputs& in, const GraphBreak& brk,
                                         const RaisedGraph& g, float L) {
  SequentialResult r;
  if (g.T2s <= in.tc) return r;
  r.choice = ChooseType(g.Gw, L);
  if (r.choice.type == 0) return r;
  r.wt = TubeVelocity(g.Gw, r.choice);
  // One velocity serves both stages, because the whole of Go passes through each.
  const float wa = AnnulusVelocity(brk.Go, r.choice);
  const auto mean = [](double a, double b) { return platform::Store((a + b) / 2); };
  if (!Stage(g.QI, brk.T2b - g.tp, g.T2s - in.tc, mean(brk.T2b, g.T2s), mean(g.tp, in.tc), r.wt, wa,
             r.choice, false, r.stage1))
    return r;
  // The second stage cools the raised supply to 70 before it reaches the heating system, so 70
  // faces the incoming tp and T1r the finished hot water.
  if (!Stage(g.QII, kBreakSupply - g.tp, g.T1r - in.th, mean(kBreakSupply, g.T1r), mean(in.th, g.tp), r.wt,
             wa, r.choice, false, r.stage2))
    return r;
  r.outcome = Outcome::Done;
  return r;
}

}  // namespace mirl33
