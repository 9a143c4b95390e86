/*
 * Works out a fan jet in stages that hand values on through FanJetInput and FanJetState.
 * AfterInput supplies L1, AfterFreeArea turns it into velocities, and Recalculate needs those
 * velocities, so the order is fixed. Recalculate can be repeated after an adjustment, since it
 * derives its results afresh; JetTable and Workplace then read the finished state.
 */
#include "ventilation/mirl22/fan_jet.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl22 {

using platform::Div;
using platform::Sqrt;
using platform::Store;

FanJetConstants Constants(FanJetKind kind) {
  switch (kind) {
    case FanJetKind::Nrv: return {2, 1.6f, 3, -30, 45};
    case FanJetKind::Rr: return {1.8f, 1.2f, 3.3f, -45, 45};
    case FanJetKind::Rv: return {2, 1.9f, 2.4f, -45, 45};
    case FanJetKind::Vpep: return {0.6f, 0.6f, 2.5f, 0, 0};
  }
  return {};
}

void AfterInput(FanJetKind kind, FanJetInput& in, FanJetState& st) {
  st.L1 = Store(Div(in.L, in.N));
  if (kind == FanJetKind::Vpep) {
    in.hz = 2;
    in.Az = Store(double(in.Hz) * in.Wz);
  }
}

void AfterFreeArea(FanJetKind kind, const FanJetInput& in, FanJetState& st) {
  const FanJetConstants c = Constants(kind);
  // For Nrv the outlet velocity uses the area of the openings together, while H, lv and lt use F
  // of a single one. Two openings of 0.25 m2 passing 3600 m3/h give 2 m/s.
  st.A0 = kind == FanJetKind::Nrv ? Store(double(in.F) * in.ns) : in.F;
  st.vo = Store(Div(st.L1, double(st.A0) * 3600));
  st.vmean = Store(Div(st.L1, double(in.Az) * 3600));
  st.H = GeometricCharacteristic(c.m, c.n, st.vo, in.F, Store(double(in.tz) - in.t0));
  if (kind == FanJetKind::Vpep) st.r = Store(Sqrt(in.F) / 2);
}

void Recalculate(FanJetKind kind, FanJetInput& in, FanJetState& st) {
  const FanJetConstants c = Constants(kind);
  if (kind == FanJetKind::Vpep) {
    if (in.X < 0) in.X = 0;
    if (in.X > in.Lz) in.X = in.Lz;
    // Y is limited on both sides of the axis: with Wz = 6, a Y of -4 becomes -3.
    if (std::fabs(in.Y) > in.Wz / 2) in.Y = Store((in.Y > 0 ? 1 : -1) * double(in.Wz) / 2);
  } else {
    // The floor comes after the cap, so the zone height wins: with hz = 12, h ends at 12 and not
    // 10.
    if (in.h > 10) in.h = 10;
    if (in.h < in.hz) in.h = in.hz;
    if (in.tilt < c.tiltMin) in.tilt = c.tiltMin;
    if (in.tilt > c.tiltMax) in.tilt = c.tiltMax;
  }
  st.a = Store(double(in.tilt) * 3.1416f / 180);
  st.vallow = Store(double(in.K) * in.vn);
  // Cooler supply is judged against the minimal temperature, other supply against the maximal one:
  // tz = 25, t0 = 18, tlim = 22 allows 0.4 x 3 = 1.2 degrees.
  st.dTallow = in.tz > in.t0 ? Store(0.4f * (double(in.tz) - in.tlim))
                             : Store(0.8f * (double(in.tlim) - in.tz));
  // 353 / (t0 + 273) is the air density, so this is zeta times the dynamic pressure: 5 m/s at 20
  // °C with zeta 3 gives about 45.2 Pa.
  st.dP = Store(Div(double(st.vo) * st.vo, (double(in.t0) + 273) * 2) * c.zeta * 353);
  st.lv = Store(c.m * Sqrt(in.F));
  st.lt = Store(c.n * Sqrt(in.F));
}

JetAxisRun AxisRun(FanJetKind kind, const FanJetInput& in, const FanJetState& st) {
  JetAxisRun run;
  if (kind == FanJetKind::Vpep) {
    // Supplied inside the working zone: the axis starts 1 m above the floor.
    run.start = 1;
    run.top = st.r;
    run.across = in.Y;
    run.hz = 2;
    run.a = 0;
  } else {
    run.start = in.h;
    run.top = in.h;
    run.hz = in.hz;
    run.a = st.a;
  }
  run.dtBend = Store(double(in.tz) - in.t0);
  run.H = st.H;
  run.vo = st.vo;
  run.lv = st.lv;
  run.lt = st.lt;
  run.F = in.F;
  run.Az = in.Az;
  run.vmean = st.vmean;
  return run;
}

std::vector<JetTableRow> JetTable(FanJetKind kind, const FanJetInput& in, const FanJetState& st,
                                  float& direct) {
  std::vector<JetTableRow> rows;
  direct = 0;
  const float step = Store(double(in.Lz) / 20);
  if (!(step > 0)) return rows;
  const JetAxisRun run = AxisRun(kind, in, st);
  for (int k = 1; k <= 20; ++k) {
    JetTableRow row;
    row.x = Store(double(step) * k);
    // One direct variable passes through the rows from near to far, and the colour below reads it
    // after the call.
    JetPoint p = JetAxisPoint(run, row.x, direct);
    platform::CheckArithmetic();
    row.v = p.v;
    row.dT = p.dT;
    row.colour = direct == 0 ? 8 : 7;
    if (p.dT > st.dTallow || p.v > st.vallow) row.colour = 12;
    rows.push_back(row);
  }
  return rows;
}

JetPoint Workplace(FanJetKind kind, const FanJetInput& in, const FanJetState& st, float& direct) {
  JetPoint p = JetAxisPoint(AxisRun(kind, in, st), kind == FanJetKind::Vpep ? in.X : in.xw, direct);
  platform::CheckArithmetic();
  return p;
}

}  // namespace mirl22
