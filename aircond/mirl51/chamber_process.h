// The three processes of a spray chamber: polytropic cooling with chilled
// water, adiabatic cooling with recirculated water, polytropic heating with
// heated water. Each takes the screen's values and returns the water regime,
// or why there is none.
#pragma once
#include "aircond/mirl51/chamber_tables.h"

namespace mirl51 {

// The values of the spray-chamber screen, kept for one visit.
struct ChamberValues {
  float L = 10000;     // air flow, m3/h
  float t1 = 25;       // initial air temperature, °C
  float I1 = 30;       // initial specific enthalpy, kJ/kg
  float t2 = 15;       // final air temperature, °C
  float I2 = 39;       // final specific enthalpy, kJ/kg
  float Pk = 101.3f;   // barometric pressure, kPa
  float dn = 7;        // inner nozzle diameter, mm (КТЦ-3: nozzle type 7 or 10)
  int ex = 1;          // chamber execution, 1 or 2
  int N = 0;           // chamber size, 0 until chosen
  float tc = 0;        // chilled-water (cooling) or heated-water (heating) temperature
};

// Why a process ended without a result.
enum class Stop {
  None,
  WaterTemperature,   // the chilled water is not below the limit or below -5
  Capacity,           // no chamber size carries the air flow
  WaterBelowMinus5,   // spray water before the chamber below -5 °C
  WaterAbove30,       // ... above 30 °C (cooling)
  WaterAbove100,      // ... above 100 °C (heating)
  DataError,          // the efficiency needed is not positive
  Incorrect,          // adiabatic efficiency out of 0..1
  NotSolved,          // the rounds did not settle within their bound
};

struct ProcessResult {
  Stop stop = Stop::None;
  float tw = 0;    // spray water before the chamber (adiabatic: in the chamber), °C
  float tw2 = 0;   // spray water after the chamber, °C
  float Gw = 0;    // water sprayed, kg/h
  float Gs = 0;    // water from the chiller (cooling) or from the heat source (heating), kg/h
  float Gr = 0;    // recirculated water, kg/h
  float Pn = 0;    // pressure before the nozzles, kPa
  float mu = 0;    // water-to-air ratio
  float E = 0;     // efficiency needed
  int n = 0;       // working nozzles
  int k = 0;       // round counter; 100 or more: an approximate solution
  bool Approximate() const { return k >= 100; }
  // Adiabatic: more water than 2.5 kg per kg of air.
  bool HighWaterFlow() const { return mu > 2.5f; }
};

// The spray-water rounds of polytropic cooling, from the water check on:
// v.tc is lowered while the water split comes out negative, v.N is chosen
// when it is 0. tlim is the limit temperature of the process line.
ProcessResult PolytropicCooling(Series series, ChamberValues& v, float tlim);

// Polytropic heating from the first round on; v.tc (the heated water) is
// raised while the split comes out negative.
ProcessResult PolytropicHeating(Series series, ChamberValues& v, float tlim);

// Adiabatic cooling, after the nozzle and execution choices.
ProcessResult AdiabaticCooling(Series series, ChamberValues& v, float P);

// The water temperature rounded down to 0.1: floor(10·tw)/10.
float RoundDown01(float x);

}  // namespace mirl51
