#include "heating/mirl410/supply_model.h"

#include <algorithm>
#include <cmath>

#include "platform/arith.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace mirl410 {

using platform::Div;

namespace {

// Heat-transfer coefficient of the hot-water heater, W/(m2·°C).
constexpr float kHeaterCoefficient = 1900 * 0.5f + 300;
constexpr float kColdWater = 5;

DelayLine MakeLine(float minutes, float dt, float initial) {
  int n = platform::ToInt(Div(double(minutes) * 60, dt));
  if (n < 0) platform::Raise(platform::kErrBadData);
  DelayLine line;
  line.slots.assign(static_cast<size_t>(n) + 1, initial);
  return line;
}

}  // namespace

float PipeEntry(float in, float far, float outdoor, float length, float loss, float flow) {
  const float out =
      static_cast<float>(in - Div(((double(in) + far) / 2 - outdoor) * length * loss * 0.86f, flow));
  // A pipe brings its water at most to the temperature of the air around it.
  // Without this bound a small flow (the network pumps nearly closed) makes
  // the loss overshoot past the outdoor temperature, and from step to step
  // the temperatures swing ever wider until they overflow.
  return std::clamp(out, std::min(in, outdoor), std::max(in, outdoor));
}

void DelayLine::Push(float entry) {
  slots.back() = entry;
  for (size_t j = 0; j + 1 < slots.size(); ++j) slots[j] = slots[j + 1];
}

SupplyState InitialSupply(const CharacteristicsTable& t) {
  SupplyState s;
  int n = platform::ToInt(t(18, 1));
  Boiler b;
  b.outlet = t(17, 5);
  b.inlet = t(18, 5);
  b.flow = t(16, 5);
  b.fuel = t(18, 3);
  b.minFuel = t(16, 3);
  b.maxFuel = t(16, 4);
  b.efficiency = t(17, 1);
  s.boilers.assign(static_cast<size_t>(n > 0 ? n : 0), b);
  s.supply = t(17, 5);
  s.boilerHouseReturn = t(18, 5);
  const float dt = t(13, 4);
  s.mainSupply = MakeLine(t(19, 3), dt, t(17, 5));
  s.mainReturn = MakeLine(t(19, 3), dt, t(18, 5));
  s.quarterSupply = MakeLine(t(22, 3), dt, t(23, 1));
  s.quarterReturn = MakeLine(t(22, 3), dt, t(23, 2));
  s.substationReturn = t(18, 5);
  s.quarterReturnIn = t(18, 5);
  return s;
}

void BoilerStep(const CharacteristicsTable& t, Boiler& b) {
  if (b.maxFuel > 0) {
    b.efficiency = static_cast<float>(t(17, 1) - (1 - double(b.fuel) / b.maxFuel) * 10);
    b.output = static_cast<float>(double(b.fuel) * b.efficiency * t(16, 2) / 360);
  } else {
    // A lost boiler burns nothing, whatever its fuel setting says.
    b.efficiency = static_cast<float>(t(17, 1) - 10.0);
    b.output = 0;
  }
  // The outlet follows the heat balance of the boiler's water content: at its
  // rated flow (16,5) it moves 1/(16,1) of the way to its equilibrium
  // output·0.86/flow + inlet each step, which makes the content (16,5)·(16,1)
  // steps' worth of rated flow. Written as the balance, the heat of the fuel
  // less what the flow carries off over that content, it stays finite at any
  // flow: a burning boiler with next to no water through it heats up step by
  // step instead of leaping to millions of degrees. A flow that would renew
  // the content within one step brings the outlet to its equilibrium.
  const double content = double(t(16, 5)) * std::max(1.0, double(t(16, 1)));
  const double renewed = Div(b.flow, content);
  if (renewed < 1)
    b.outlet = static_cast<float>(
        b.outlet + Div(double(b.output) * 0.86f - double(b.flow) * (double(b.outlet) - b.inlet), content));
  else
    b.outlet = static_cast<float>(Div(b.output, b.flow) * 0.86f + b.inlet);
  b.pressureLoss = static_cast<float>((b.flow / 1000.0) * (b.flow / 1000.0));
}

void LoseBoiler(Boiler& b) {
  b.maxFuel = 0;
  b.minFuel = 0;
  b.fuel = 0;  // a lost boiler burns nothing, in the results too
}

HotWaterHeater HeatHotWater(float tc, float tqr, float gc, float ghw, float area, float previous) {
  HotWaterHeater r;
  auto nothing = [&](float hotWater) {
    r.primaryOutlet = tc;
    r.hotWater = hotWater;
    r.primaryFlow = 0;
    r.quarterFlow = gc;
    return r;
  };
  // No draw: the hot water keeps its temperature while nobody draws. No
  // heater, or heating water not warmer than the cold water: the heater gives
  // nothing and the water leaves it cold.
  if (!(ghw > 0)) return nothing(previous);
  if (!(area > 0) || !(tc > kColdWater)) return nothing(kColdWater);

  const double k = kHeaterCoefficient;
  // The primary outlet guess starts below the heating water: the iteration
  // has a second, false root at t_1 = T_c, which it must not start on.
  const float start = tqr < tc ? tqr : kColdWater;
  // The hot water aimed at: 55 °C, but never hotter than the heating water;
  // lowered a whole kelvin at a time.
  float th = std::min(kHotWaterAimed, std::floor(tc)), t1 = start, phi = 1;
  if (!(th > kColdWater)) return nothing(kColdWater);
  int passesAtThisAim = 0;

  for (;;) {
    ++r.passes;
    ++passesAtThisAim;
    platform::CheckArithmetic();
    if (r.passes > kMaxHeaterPasses) return nothing(kColdWater);
    bool settled = false;
    if (passesAtThisAim <= kMaxPassesPerAim) {
      double a = 2.0 * ghw * tc, e = 2.0 * ghw;
      double k1 = k * 0.86f * area * phi;
      double k2 = ((double(tc) - kColdWater) - th) * 0.86f * k * area * phi;
      float tnew = static_cast<float>(Div((th - kColdWater) * a - (double(tc) - t1) * k2,
                                          (th - kColdWater) * e + (double(tc) - t1) * k1));
      if (tnew < kColdWater) {
        phi = phi / 2;
        continue;
      }
      // Settled to a fixed number of kelvins: a test relative to the quarter
      // return stops kelvins short, and near the cold-water end each kelvin
      // of t_1 gives the hot water several more.
      settled = !(std::fabs(double(tnew) - t1) > kHeaterTolerance);
      t1 = tnew;
      if (!settled) continue;
    }
    // The balance: what the hot water takes the primary water gives up.
    double q = ((double(t1) - kColdWater) + (double(tc) - th)) * k * area * phi / 2;
    r.hotWater = static_cast<float>(std::min(q * 0.86f / ghw + kColdWater, double(tc)));
    const double drop = double(tc) - t1;
    const bool possible = settled && drop > kHeaterTolerance;
    if (possible) {
      r.primaryFlow = static_cast<float>((double(r.hotWater) - kColdWater) / drop * ghw);
      r.quarterFlow = static_cast<float>(double(gc) - r.primaryFlow);
      if (!(0.2f * double(gc) > r.quarterFlow)) break;
    }
    // The heater cannot bring the hot water to the aim with four fifths of
    // the flow at most: aim a kelvin lower, from the first guess again.
    if (th - 1 <= kColdWater) {
      if (!possible) return nothing(kColdWater);
      // The lowest aim: the heater takes four fifths of the flow and the hot
      // water gets what that flow gives up.
      r.primaryFlow = static_cast<float>(0.8f * double(gc));
      r.quarterFlow = static_cast<float>(double(gc) - r.primaryFlow);
      r.hotWater = static_cast<float>(std::min(double(r.primaryFlow) * drop / ghw + kColdWater, double(tc)));
      break;
    }
    th = th - 1;
    t1 = start;
    passesAtThisAim = 0;
  }
  r.primaryOutlet = t1;
  return r;
}

void SupplyStep(RunState& rs) {
  const CharacteristicsTable& t = rs.table;
  SupplyState& s = rs.supply;
  const float to = rs.now.outdoor;
  const double n = static_cast<double>(s.boilers.size());

  // 1. Boilers.
  for (Boiler& b : s.boilers) BoilerStep(t, b);

  // 2. Boiler house (the boiler flows are still those of the previous step).
  s.networkFlow = static_cast<float>(double(t(16, 5)) * n * s.pumpValve / 100);
  double h = 0, v = 0;
  for (const Boiler& b : s.boilers) {
    h += double(b.outlet) * b.flow;
    v += b.valve;
  }
  v /= 100;
  s.bypassFlow = static_cast<float>(double(s.networkFlow) * s.bypassValve / 100);
  s.recirculationFlow = static_cast<float>(double(s.networkFlow) * s.recirculationValve / 100);
  const float g1n = s.networkFlow - s.bypassFlow;
  s.boilerFlow = g1n + s.recirculationFlow;
  const double gb = s.boilerFlow;
  s.boilerInlet = static_cast<float>(Div(double(s.boilerHouseReturn) * g1n + h * Div(s.recirculationFlow, gb), gb));
  const double perValve = Div(gb, v);
  for (Boiler& b : s.boilers) {
    b.flow = static_cast<float>(b.valve * perValve / 100);
    b.inlet = s.boilerInlet;
  }
  s.supply = static_cast<float>(
      Div((1 - Div(s.recirculationFlow, gb)) * h + double(s.boilerHouseReturn) * s.bypassFlow, s.networkFlow));

  // 3. Main network.
  s.mainSupply.Push(PipeEntry(s.supply, s.substationSupply, to, t(19, 1), t(19, 4), s.networkFlow));
  s.mainReturn.Push(PipeEntry(s.substationReturn, s.boilerHouseReturn, to, t(19, 1), t(19, 5), s.networkFlow));
  s.substationSupply = s.mainSupply.Outlet();
  s.boilerHouseReturn = s.mainReturn.Outlet();

  // 4. Central substation with its hot-water heater.
  s.substationFlow = static_cast<float>(double(s.networkFlow) * t(15, 4) / 100);
  HotWaterHeater heater = HeatHotWater(s.substationSupply, s.quarterReturnIn, s.substationFlow, rs.now.hotWater,
                                       t(21, 2), s.hotWaterTemperature);
  s.hotWaterTemperature = heater.hotWater;
  s.heaterPrimaryFlow = heater.primaryFlow;
  s.quarterFlow = heater.quarterFlow;
  s.quarterSupplyOut = s.substationSupply - t(21, 1);
  s.substationReturn = static_cast<float>(
      Div(double(s.quarterReturnIn) * s.quarterFlow + double(heater.primaryOutlet) * heater.primaryFlow,
          s.substationFlow));

  // 5. Quarter network.
  const float back = rs.building.backReturn;
  s.quarterSupply.Push(PipeEntry(s.quarterSupplyOut, s.buildingSupply, to, t(22, 1), t(22, 4), s.quarterFlow));
  s.quarterReturn.Push(PipeEntry(back, s.quarterReturnIn, to, t(22, 1), t(22, 5), s.quarterFlow));
  s.quarterReturnIn = s.quarterReturn.Outlet();
  s.buildingSupply = s.quarterSupply.Outlet();

  // 6. Building inlet (elevator) and the supply pipe in the attic: the water
  // cools towards the outdoor air, G·c·(t_mix − t_s) = k·L·((t_mix + t_s)/2 − t_o).
  BuildingState& b = rs.building;
  s.buildingFlow = static_cast<float>(double(s.quarterFlow) * t(15, 5) / 100);
  const double u = t(7, 3);
  b.heatingFlow = static_cast<float>((1 + u) * s.buildingFlow / 3600);
  s.mixed = static_cast<float>(Div(double(back) * u + s.buildingSupply, u + 1));
  const double g = double(b.heatingFlow) * 117.84f;
  float ts = static_cast<float>(Div(g * s.mixed - s.mixed / 2.0 + to, g + 0.5));
  b.heatingSupply = ts < 0 ? 0 : ts;

  // 7. Boilers that have burst.
  for (Boiler& boiler : s.boilers)
    if (boiler.outlet > kBoilerBurstTemperature) LoseBoiler(boiler);
}

}  // namespace mirl410
