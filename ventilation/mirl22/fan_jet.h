// Incomplete fan jets and fan swirled jets (НРВ, РР, РВ, ВПЭП): the derived
// values of a run, the recalculation after each adjustment, and the velocity
// and temperature difference along the jet.
#pragma once
#include <vector>

#include "ventilation/mirl22/shared/jet_axis.h"

namespace mirl22 {

enum class FanJetKind { Nrv, Rr, Rv, Vpep };

struct FanJetConstants {
  float m, n, zeta;     // velocity and temperature damping, local resistance
  float tiltMin, tiltMax;
};
FanJetConstants Constants(FanJetKind kind);

// What the user typed (and the adjusting keys changed).
struct FanJetInput {
  float L = 0, N = 0;        // total flow m3/h, distributors
  float tz = 0, t0 = 0;      // working zone and supply, °C
  float tlim = 0;            // minimal (tz > t0) or maximal zone temperature, °C
  float vn = 0, K = 0;       // normed mobility m/s, transition coefficient
  float Lz = 0, Az = 0;      // zone length m, cross-section m2
  float Wz = 0, Hz = 0;      // ВПЭП: zone width and height, m
  float xw = 0, h = 0, hz = 0;  // workplace distance, installation height, zone height, m
  float X = 0, Y = 0;        // ВПЭП: workplace along and across the flow, m
  float F = 0, ns = 1;       // free area m2 (НРВ: of one opening), openings (НРВ)
  float tilt = 0;            // degrees, positive downwards
};

struct FanJetState {
  float L1 = 0, A0 = 0;      // flow of one distributor, total free area
  float vo = 0, vmean = 0;   // outlet and mean zone velocity, m/s
  float H = 0, r = 0;        // geometric characteristic; ВПЭП: r = √F / 2
  float a = 0, vallow = 0, dTallow = 0, dP = 0, lv = 0, lt = 0;
};

// After the input screen: L1 and, for ВПЭП, hz = 2 and Az = Hz · Wz.
void AfterInput(FanJetKind kind, FanJetInput& in, FanJetState& st);
// After the free area: A0, vo, vmean, H, r.
void AfterFreeArea(FanJetKind kind, const FanJetInput& in, FanJetState& st);
// The clamps of the adjustable values, then a, vallow, dTallow, ΔP, lv, lt.
void Recalculate(FanJetKind kind, FanJetInput& in, FanJetState& st);

JetAxisRun AxisRun(FanJetKind kind, const FanJetInput& in, const FanJetState& st);

struct JetTableRow {
  float x = 0, v = 0, dT = 0;
  int colour = 7;  // 8 reverse flow, 7 direct flow, 12 above the norm
};
// The rows x = k · Lz / 20, k = 1..20; direct is left as the last row set it.
std::vector<JetTableRow> JetTable(FanJetKind kind, const FanJetInput& in, const FanJetState& st,
                                  float& direct);
// The point at the workplace, with direct as the table left it.
JetPoint Workplace(FanJetKind kind, const FanJetInput& in, const FanJetState& st, float& direct);

}  // namespace mirl22
