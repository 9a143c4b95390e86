#include "aircond/mirl50/heater_selection.h"

#include "aircond/mirl50/heat_transfer.h"
#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl50 {
namespace {

using platform::Div;
using platform::Store;

// More water paths than this are never needed: the paths are cut down to
// the heaters there are (at most 8 rows of 6) once the rows are found. The
// bound only keeps the search finite for absurd flows.
constexpr float kMaxWaterPaths = 10000;

float WaterVelocity(float Gw, float m, float p, float fw) {
  return Store(Div(Gw, double(m) * 3600 * p * fw * 1000));
}

// Water paths from one up, added while the water runs faster than 2.5 m/s.
void ChooseWaterPaths(HeaterSelection& r) {
  r.p = 1;
  r.w = WaterVelocity(r.Gw, r.m, r.p, r.heater.fw);
  while (r.w > 2.5f && r.p < kMaxWaterPaths) {
    r.p = r.p + 1;
    r.w = WaterVelocity(r.Gw, r.m, r.p, r.heater.fw);
  }
}

// КТЦ-3: the outlet state the rows found reach with the air flow and the
// water flow of the load. The water flow and velocity stay; the air's mass
// velocity is taken at the outlet density, as the heat transfer there uses.
void RunOutletIteration(HeaterSelection& r, const HeaterInputs& in) {
  OutletIterationInput it;
  it.L = in.L;
  it.t1 = in.t1;
  it.tw1 = in.tw1;
  it.Gw = r.Gw;
  it.w = r.w;
  it.m = r.m;
  it.F = r.heater.F;
  it.Fa = r.heater.Fa;
  it.n = r.n;
  it.np = r.np;
  const OutletState st = HeaterOutletIteration(it);
  r.Qo = st.Q;
  r.t2o = st.t2;
  r.tw2o = st.tw2;
  r.vrho = st.vrho;
}

}  // namespace

bool InputsConsistent(const HeaterInputs& in) {
  return in.t2 > in.t1 && in.tw1 > in.tw2 &&
         (double(in.tw1) + in.tw2) / 2 > (double(in.t1) + in.t2) / 2;
}

float HeaterSelection::ShownWaterVelocity() const {
  return k == 2 ? Store(double(w) / 2) : w;
}

float HeatLoad(const HeaterInputs& in) { return AirHeat(in.L, in.t1, in.t2); }

HeaterSelection SelectHeaters(const Series& series, const HeaterInputs& in, int s) {
  HeaterSelection r;
  r.s = s;
  r.t2o = in.t2;
  r.tw2o = in.tw2;
  r.heater = series.Heater(in.type, s);
  if (!InputsConsistent(in)) {
    r.outcome = SelectionOutcome::BadInputs;
    return r;
  }
  r.rho = frame::AirDensity(in.t2);
  r.Q = HeatLoad(in);
  r.Qo = r.Q;
  if (s < 1 || s > series.SizeCount()) {
    r.outcome = SelectionOutcome::NoSize;
    return r;
  }
  const HeaterRow& h = r.heater;
  r.np = series.ParallelCount(h.capacity);

  // Mass velocity of the air and the water flow the load needs.
  r.rho = frame::AirDensity(in.t2);
  r.vrho = Store(Div(in.L, double(h.Fa) * 3600) * r.rho);
  r.Gw = Store(Div(r.Q, (double(in.tw1) - in.tw2) * kWaterHeat));
  const double meanDifference = (double(in.tw1) + in.tw2) / 2 - (double(in.t1) + in.t2) / 2;

  r.m = 1;
  ChooseWaterPaths(r);
  r.n = 1;
  r.K = HeatTransferCoefficient(1, r.vrho, r.w);
  for (;;) {
    r.Freq = Store(Div(r.Q, meanDifference * r.np * r.K));
    platform::CheckArithmetic();
    if (double(r.n) * h.F > r.Freq) {
      if (series.HasOutletIteration()) RunOutletIteration(r, in);
      // No more water paths than there are heaters to carry them.
      const float heaters = Store(double(r.n) * r.np / r.m);
      if (heaters < r.p) {
        r.p = heaters;
        r.w = WaterVelocity(r.Gw, r.m, r.p, h.fw);
        r.K = HeatTransferCoefficient(r.m, r.vrho, r.w);
        continue;
      }
      break;
    }
    // One row more; five and seven rows are not built.
    r.n = r.n + 1;
    if (r.n > 4) r.n = r.n + 1;
    if (r.n > 8) {
      r.outcome = SelectionOutcome::TooManyRows;
      return r;
    }
    r.m = platform::ToInt(r.n) % 2 == 1 ? 1 : 2;
    ChooseWaterPaths(r);
    r.K = HeatTransferCoefficient(r.m, r.vrho, r.w);
  }

  // Resistances.
  r.v = Store(r.vrho / 1.2f);
  r.tm = Store((double(in.t1) + r.t2o) / 2 + 30);
  r.phi = Store(0.866f + 0.001933f * double(r.tm) + 1.333e-05f * double(r.tm) * r.tm);
  if (r.m == 2) {
    r.dPa = Store(15.2f * platform::Pow(r.v, 1.95f) * r.n * r.phi);
    r.k = 2;
  } else {
    r.dPa = Store(9.8f * platform::Pow(r.v, 1.57f) * r.n * r.phi);
    r.k = 1;
  }
  std::optional<float> A = series.WaterResistance(in.type, h.blockCode, s);
  if (!A) {
    r.outcome = SelectionOutcome::NoExchanger;
    return r;
  }
  r.A = *A;
  r.dPw = Store(Div(double(r.w) * r.w * r.n * r.np * r.A, r.p));
  platform::CheckArithmetic();
  r.outcome = SelectionOutcome::Result;
  return r;
}

}  // namespace mirl50
