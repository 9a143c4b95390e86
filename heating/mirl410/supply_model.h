// The supply half of the model: the boilers, the boiler house with its
// bypass, recirculation and network-pump valves, the main network to the
// central substation, the substation's hot-water heater, the quarter network
// and the building's inlet (an elevator) with the attic. Flows are in kg/h
// except the heating system's G, in kg/s.
#pragma once
#include "heating/mirl410/model_state.h"

namespace mirl410 {

// The boilers, valves, delay lines and temperatures at the start. Raises the
// bad-data error when a delay is negative.
SupplyState InitialSupply(const CharacteristicsTable& table);

// One boiler over one step: efficiency, output, the lag of its outlet towards
// equilibrium and its pressure loss. A lost boiler (maximum fuel 0) gives
// nothing. The lag is that of a water content of (16,1) steps of the rated
// flow (16,5), so the outlet stays finite however little water flows.
void BoilerStep(const CharacteristicsTable& table, Boiler& boiler);

// A boiler whose outlet has passed 165 °C bursts: it is lost and burns
// nothing from then on, its fuel and its fuel limits 0. The boss says so on
// screens 1 and 2 (remarks.h), and writes a boiler off there for its pressure
// loss as well; the overheating is also written off at the end of every step,
// whatever screen is shown, because a boiler left burning with next to no
// water through it would otherwise heat that water without end.
inline constexpr float kBoilerBurstTemperature = 165;
void LoseBoiler(Boiler& boiler);

// The central substation's hot-water heater: how much of the flow from the
// main network it takes, at what temperature that leaves, and how hot the
// water gets. Cold water enters at 5 °C; the hot water never leaves the
// heater hotter than the heating water entering it.
struct HotWaterHeater {
  float primaryOutlet = 0;  // t_1, °C
  float hotWater = 0;       // t_hw, °C
  float primaryFlow = 0;    // G_1, kg/h
  float quarterFlow = 0;    // G_q = G_c − G_1, kg/h
  int passes = 0;
};
// The iteration settles when t_1 moves less than kHeaterTolerance, K, in a
// pass; it tries each aim of the hot water for at most kMaxPassesPerAim
// passes and gives up (no heat) after kMaxHeaterPasses in all.
inline constexpr float kHotWaterAimed = 55;
inline constexpr double kHeaterTolerance = 1e-4;
inline constexpr int kMaxPassesPerAim = 1000;
inline constexpr int kMaxHeaterPasses = 20000;
HotWaterHeater HeatHotWater(float supply, float quarterReturn, float substationFlow,
                            float hotWaterDraw, float area, float previousHotWater);

// The temperature at which water enters a pipe's delay line, after the
// pipe's steady heat loss: it enters at `in`, the pipe's mean temperature is
// taken as (in + far)/2 with `far` the temperature now at its far end, and it
// loses length·loss W per °C above the outdoor air (loss in W/(m·°C)), over
// the flow in kg/h: in − ((in + far)/2 − t_o)·L·q·0.86/G. The result never
// passes the outdoor temperature.
float PipeEntry(float in, float far, float outdoor, float length, float loss, float flow);

// One step of the supply half in its order; sets G and t_s of the building
// and, last, loses the boilers that have burst.
void SupplyStep(RunState& s);

}  // namespace mirl410
