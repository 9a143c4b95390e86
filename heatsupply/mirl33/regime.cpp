#include "heatsupply/mirl33/regime.h"

#include <cmath>

#include "heatsupply/common/relative_load.h"
#include "heatsupply/mirl33/heater_catalogue.h"
#include "heatsupply/mirl33/substation_models.h"
#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl33 {
namespace {

// The least heater flow of the two-stage schemes, and the least base flow.
constexpr float kFloorFlow = 1e-05f;

double Squared(double G) { return (G / 3600) * (G / 3600); }

InstalledHeater Installed(const StageData& s, float phi) {
  return InstalledHeater{platform::ToInt(s.type), s.rows, s.sections, phi};
}

float Phi(const StageData& s) {
  const double total = TotalTubes(s);
  return platform::Store(0.8f * platform::Div(total - s.plugged, total));
}

BuildingDesign Design(const RegimeInputs& in) {
  BuildingDesign d;
  d.tiD = in.tiD;
  d.toD = in.toD;
  d.GD = in.GD;
  d.T1D = in.T1D;
  d.T2D = in.T2D;
  d.t1D = in.t1D;
  return d;
}

// Equality of the heater flow with its largest value, allowing for the last
// bits of a value that is recomputed at every pass.
bool AtLargest(float Gh, float largest) {
  return Gh == largest || std::fabs(static_cast<double>(Gh) - largest) <= 1e-6 * std::fabs(largest);
}

}  // namespace

bool BaseValues(Scheme s, const RegimeInputs& in, RegimeState& st) {
  st.tmD = platform::Store((static_cast<double>(in.t1D) + in.T2D) / 2);
  st.G = in.GD;
  st.Q = platform::Store(platform::Div(static_cast<double>(in.tiD) - in.tn, static_cast<double>(in.tiD) - in.toD));
  StartIndoorTemperature(in.tn, st.Q, in.toD, st.ti, in.T1, in.T1D, st.tmD, in.tiD);
  if (!heatsupply::SolveRelativeLoad(st.x, in.Tcut, 18, st.tmD, in.T1D, st.tcut, st.T2cut, in.toD, in.T2D))
    return false;
  st.T2h = platform::Store(in.T1 - (static_cast<double>(in.T1D) - in.T2D) * st.Q);
  const double drop = static_cast<double>(in.Tcut) - st.T2cut;
  double Gh;
  switch (s) {
    case Scheme::Parallel: Gh = platform::Div(in.Gm * (static_cast<double>(in.th) - in.tc), drop); break;
    case Scheme::Mixed: Gh = platform::Div(in.Gm * (static_cast<double>(in.th) - st.T2cut + 7.5f), drop); break;
    default: Gh = in.GD / 2.0; break;
  }
  // A base flow that is not positive (a mixed scheme with cool hot water)
  // would stop the heater for good.
  st.Gh = st.GhBase = platform::Store(Gh > kFloorFlow ? Gh : kFloorFlow);
  if (s != Scheme::Parallel) st.tp = platform::Store(static_cast<double>(st.T2h) - 5);
  const double netFlow = s == Scheme::Sequential ? in.GD : static_cast<double>(st.Gh) + in.GD;
  st.Snet = platform::Store(platform::Div(static_cast<double>(in.dPpump) - in.dPreq, Squared(netFlow)));
  st.Sheat = platform::Store(platform::Div(in.dPreq, Squared(in.GD)));
  if (st.Stot <= 0) st.Stot = platform::Store(static_cast<double>(st.Snet) + st.Sheat);
  platform::CheckArithmetic();
  return true;
}

void StartFirstPage(const RegimeInputs& in, RegimeState& st) {
  st.firstHour = 1;
  st.V = 0;
  st.dPheat = in.dPreq;
  st.tiPrev = st.ti;
  st.T2h0 = st.T2h;
}

bool RegimeHour(Scheme s, const RegimeInputs& in, const HotWaterProfile& profile, int day, int h,
                RegimeState& st, HourRow& row) {
  const bool twoStage = s != Scheme::Parallel;
  const BuildingDesign design = Design(in);
  const InstalledHeater heater2 = Installed(in.stage2, Phi(in.stage2));
  const InstalledHeater heater1 = Installed(in.stage1, Phi(in.stage1));
  float Gw = platform::Store(static_cast<double>(profile.Ratio(h, day)) * in.Gm);
  float tw = in.th, Tout = st.T2h0;
  float prevRatio = 1;
  TankHour(Gw, in.Gm, st.V, in.Vmax);
  // A heater stopped in an hour without draw starts again from its base flow.
  if (Gw > 1e-10f && st.Gh <= kFloorFlow) st.Gh = st.GhBase;
  float dPt1 = 0, dPa1 = 0, dPt2 = 0, dPa2 = 0, t1co = in.T1;
  bool lossOverride = false;
  bool ok = true;
  for (int pass = 0;; ++pass) {
    if (pass >= kMaxHourPasses || !ok) return false;
    float largest = 0, dPav = 0, Gheatmax = 0;
    ok = HeaterOffDesign(Gw, st.Gh, twoStage ? st.tp : in.tc, tw, in.T1, Tout, heater2, dPt2, dPa2);
    if (s == Scheme::Mixed) {
      const float Gs = platform::Store(static_cast<double>(st.G) + st.Gh);
      const float Tm = platform::Store(
          platform::Div(static_cast<double>(st.G) * st.T2h + static_cast<double>(st.Gh) * Tout, Gs));
      ok = HeaterOffDesign(Gw, Gs, in.tc, st.tp, Tm, st.T2s, heater1, dPt1, dPa1) && ok;
    }
    if (s == Scheme::Sequential) {
      const float Gb = platform::Store(static_cast<double>(st.G) - st.Gh);
      t1co = platform::Store(
          platform::Div(static_cast<double>(Gb) * in.T1 + static_cast<double>(st.Gh) * Tout, st.G));
      ok = HeaterOffDesign(Gw, st.G, in.tc, st.tp, st.T2h, st.T2s, heater1, dPt1, dPa1) && ok;
      HydraulicsSequential(dPa2, st.Gh, Gb, st.Stot, st.Snet, st.Sheat, st.dPheat, in.dPpump);
      largest = st.G;
    } else {
      const float loss = lossOverride ? st.dPheat : dPa2;
      lossOverride = false;
      ok = HydraulicsParallel(loss, st.Gh, st.Sh, st.Stot, st.Snet, st.Sheat, st.dPheat, in.dPpump) && ok;
      const float Gt = platform::Store(3600 * platform::Sqrt(platform::Div(in.dPpump, st.Stot)));
      dPav = platform::Store(in.dPpump - st.Snet * Squared(Gt));
      Gheatmax = platform::Store(3600 * platform::Sqrt(platform::Div(dPav, st.Sheat)));
      st.G = platform::Store(3600 * platform::Sqrt(platform::Div(st.dPheat, st.Sheat)));
      largest = platform::Store(static_cast<double>(Gt) - Gheatmax);
    }
    platform::CheckArithmetic();
    if (!ok) return false;
    // Stop tests.
    if (std::fabs(static_cast<double>(tw) - in.th) < 0.05) break;
    if (tw < in.th && AtLargest(st.Gh, largest)) break;
    // A second stage at its least flow is off: the first stage alone heats
    // the water above the set temperature, and the water leaves as that
    // stage gave it in this pass (the second stage saw the previous pass's).
    const bool stageIIOff = twoStage && Gw > 1e-10f && tw > in.th && st.Gh <= kFloorFlow;
    if (stageIIOff) tw = st.tp;
    if (Gw <= 1e-10f || stageIIOff) {
      if (s != Scheme::Sequential) {
        st.Gh = 0;
        ok = BuildingHour(st.ti, design, in.tn, st.G, in.T1, st.T2h, st.tiPrev, in.tau);
        if (!ok) return false;
      }
      break;
    }
    // Correct the heater flow towards the set hot-water temperature.
    const float inlet = twoStage ? st.tp : in.tc;
    const double denominator = static_cast<double>(tw) - inlet;
    if (denominator > 0.001) {
      const float r = platform::Store((in.th - static_cast<double>(inlet)) / denominator);
      st.Gh = platform::Store((static_cast<double>(r) + prevRatio) * st.Gh / 2);
      prevRatio = r;
    } else {
      // The heater gives no measurable heat (its flow is at the floor): the
      // ratio would be a division by nothing. Restart it from its base flow.
      st.Gh = std::fmax(st.GhBase, platform::Store(2.0 * st.Gh));
      prevRatio = 1;
    }
    if (twoStage && st.Gh < 0) st.Gh = kFloorFlow;
    if (st.Gh > largest) {
      st.Gh = largest;
      if (s != Scheme::Sequential) {
        st.dPheat = dPav;
        st.G = Gheatmax;
        lossOverride = true;
      }
    }
    ok = BuildingHour(st.ti, design, in.tn, st.G, s == Scheme::Sequential ? t1co : in.T1, st.T2h, st.tiPrev,
                      in.tau);
  }
  row.from = static_cast<float>(h - 1);
  row.to = static_cast<float>(h);
  row.ti = st.ti;
  row.tw = tw;
  row.T2h = st.T2h;
  row.Gw = Gw;
  row.G = st.G;
  row.dPheat = st.dPheat;
  if (s == Scheme::Parallel) {
    row.col5 = in.tc;
    row.col6 = platform::Store(platform::Div(static_cast<double>(st.G) * st.T2h + static_cast<double>(st.Gh) * Tout,
                                             static_cast<double>(st.G) + st.Gh));
    row.dPt = dPt2;
  } else {
    row.col5 = st.tp;
    row.col6 = st.T2s;
    row.dPt = platform::Store(static_cast<double>(dPt1) + dPt2);
  }
  row.col9 = s == Scheme::Sequential ? t1co : platform::Store(static_cast<double>(st.G) + st.Gh);
  row.tank = in.Vmax > 0 ? platform::Store(platform::Div(100.0 * st.V, in.Vmax)) : 0.0f;
  st.tiPrev = st.ti;
  platform::CheckArithmetic();
  return true;
}

}  // namespace mirl33
