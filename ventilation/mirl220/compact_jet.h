// Compact jets: the ambient temperature at the outlet from the room's
// stratification, the jet length, and the velocity and signed temperature
// difference along the jet and at the workplace.
#pragma once
#include <vector>

#include "ventilation/mirl22/shared/jet_axis.h"

namespace mirl220 {

struct CompactJetInput {
  int type = 1;
  float Lr = 0, N = 0;             // flow of one row m3/h, distributors in a row
  float Lz = 0, Wr = 0, H = 0;     // zone length, room width per row, room height, m
  float t0 = 0, tz = 0, tmin = 0, tmax = 0;  // °C
  float vn = 0, K = 0;             // normed mobility m/s, transition coefficient
  float xw = 0, h = 0, hz = 0;     // workplace distance, installation height, zone height, m
  float F = 0;                     // free area (a group of grilles: all of it), m2
  float tilt = 0;                  // degrees
};

struct CompactJetState {
  float dTallow = 0, w = 0, Az = 0, vallow = 0, L1 = 0;
  float vo = 0, lj = 0, vmean = 0;
  float a = 0, dP = 0, lv = 0, lt = 0, te = 0, Hc = 0;
};

// Steps after the conditions: the allowed difference, the zone, the flow of
// one distributor.
void AfterConditions(CompactJetInput& in, CompactJetState& st);
// After the free area: vo, the jet length lj and vmean.
void AfterFreeArea(const CompactJetInput& in, CompactJetState& st);
// The clamps of tilt and height, then ΔP, the cores, te and Hc.
void Recalculate(CompactJetInput& in, CompactJetState& st);

// dT is the signed difference between the air at the point and the zone.
mirl22::JetPoint CompactJetAxisPoint(const CompactJetInput& in, const CompactJetState& st, float x,
                                     float& direct);

struct CompactRow {
  float x = 0, v = 0, dT = 0;
  int xColour = 8, vColour = 8, dTColour = 8;
};
std::vector<CompactRow> CompactJetTable(const CompactJetInput& in, const CompactJetState& st, float& direct);

}  // namespace mirl220
