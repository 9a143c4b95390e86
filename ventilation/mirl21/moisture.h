// Air exchange by moisture: the air removed from the upper zone (and the
// general supply that goes with it) that keeps the working zone and the upper
// zone below the permitted relative humidity, with local exhausts and a local
// (showering) supply.
//
// Mass flows are in tonnes per hour, so that a flow times a moisture content
// in g/kg gives kg/h.
#pragma once

namespace mirl21 {

// The permitted moisture contents, g/kg: the saturation moisture content at
// the working-zone and upper-zone temperatures times phimax / 100.
struct PermittedMoisture {
  float dsatWz = 0, dsatUp = 0;  // saturation moisture contents, g/kg
  float dwzmax = 0, dupmax = 0;
};
PermittedMoisture PermittedMoistureContents(float tin, float tup, float phimax, float B);

struct MoistureInput {
  float Llo = 0;     // air removed by local exhausts, m3/h
  float Lls = 0;     // air supplied by local supply, m3/h
  float tin = 0;     // working-zone air temperature, °C
  float tls = 0;     // local-supply air temperature, °C
  float tsup = 0;    // general supply air temperature, °C
  float tup = 0;     // temperature of the air removed from the upper zone, °C
  float dsup = 0;    // moisture content of the supply air, g/kg
  float dls = 0;     // moisture content of the showering air, g/kg
  float Wm = 0;      // moisture released in the room, kg/h
  float Kc = 1;      // air-exchange coefficient by moisture
  float Lmin = 0;    // minimum air removed from the upper zone, m3/h
  PermittedMoisture limits;
};

struct MoistureResult {
  float Glo = 0, Gls = 0;  // local exhaust and local supply, t/h
  float Gsup = 0;          // general supply, t/h
  float Gup = 0;           // air removed from the upper zone, t/h
  float Lsup = 0;          // general supply, m3/h (at tsup)
  float Lup = 0;           // air removed from the upper zone, m3/h (at tup)
  float dwz = 0, dup = 0;  // moisture contents reached, g/kg
  float phiwz = 0, phiup = 0;  // relative humidities reached, %
  float Lmin = 0;          // the minimum the search ended with, m3/h
  bool unresolved = false; // the permitted humidity could not be reached
};

// The search raises the minimum by 10 m3/h a pass; it gives up after this
// many passes (a million m3/h more than the start).
inline constexpr int kMaxMoisturePasses = 100000;

MoistureResult SolveMoisture(const MoistureInput& in);

}  // namespace mirl21
