/*
 * Works out a compact air jet in stages that fill one CompactJetState from a CompactJetInput.
 * AfterConditions comes first; AfterFreeArea needs its L1 and Az; Recalculate needs vo from that
 * step and has to run again after a change of tilt or height. CompactJetAxisPoint then gives the
 * velocity and temperature difference at one distance, and CompactJetTable calls it for 20 equal
 * steps along the zone.
 */
#include "ventilation/mirl220/compact_jet.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "ventilation/mirl220/compact_jet_types.h"

namespace mirl220 {

using platform::Div;
using platform::Sqrt;
using platform::Store;

void AfterConditions(CompactJetInput& in, CompactJetState& st) {
  const double span = double(in.tmax) - in.tmin;
  // A supply warmer than the zone gets the wider margin: 18 to 22 °C gives 4 · 0.8 = 3.2,
  // otherwise 4 · 0.4 = 1.6.
  st.dTallow = Store(std::fabs(span * (in.t0 > in.tz ? 0.8f : 0.4f)));
  st.w = Store(Div(in.Wr, in.N));
  st.Az = Store(double(st.w) * in.H);
  st.vallow = Store(double(in.K) * in.vn);
  st.L1 = Store(Div(in.Lr, in.N));
}

void AfterFreeArea(const CompactJetInput& in, CompactJetState& st) {
  const CompactJetType& type = CompactJetTypes(in.type);
  st.vo = Store(Div(st.L1, double(in.F) * 3600));
  st.lj = Store(0.6f * type.m * Sqrt(st.Az));
  st.vmean = Store(Div(st.L1, double(st.Az) * 3600));
}

void Recalculate(CompactJetInput& in, CompactJetState& st) {
  const CompactJetType& type = CompactJetTypes(in.type);
  // The clamps write to the input itself, so the screens show the corrected values.
  if (in.tilt < type.tiltMin) in.tilt = type.tiltMin;
  if (in.tilt > type.tiltMax) in.tilt = type.tiltMax;
  if (in.h > in.H) in.h = in.H;
  if (in.h < in.hz) in.h = in.hz;
  st.a = Store(double(in.tilt) * 3.1416f / 180);
  const float rho = frame::AirDensity(in.t0);
  st.dP = Store(double(st.vo) * st.vo * type.zeta * rho / 2);
  st.lv = Store(Sqrt(in.F) * type.m);
  st.lt = Store(Sqrt(in.F) * type.n);
  // The room air is stratified: a cold supply finds the zone's air at the
  // zone top and warmer air above; a warm one finds up to 3 K more up there.
  const double rise = Div(double(in.h) - in.hz, double(in.H) - in.hz);
  // With h = 5, hz = 2 and H = 8, rise is 0.5: for tz = 20 a supply at 30 gives 21.5 and one at 14
  // gives 17.
  st.te = in.t0 > in.tz ? Store(rise * 3 + in.tz) : Store((double(in.tz) - in.t0) * rise + in.t0);
  st.Hc = mirl22::GeometricCharacteristic(type.m, type.n, st.vo, in.F, Store(double(st.te) - in.t0));
}

mirl22::JetPoint CompactJetAxisPoint(const CompactJetInput& in, const CompactJetState& st, float x,
                                     float& direct) {
  mirl22::JetAxisRun run;
  run.start = in.h;
  run.top = in.h;
  run.hz = in.hz;
  run.a = st.a;
  run.dtBend = Store(double(st.te) - in.t0);
  run.H = st.Hc;
  run.vo = st.vo;
  run.lv = st.lv;
  run.lt = st.lt;
  run.F = in.F;
  run.Az = st.Az;
  run.vmean = st.vmean;
  run.cutToOutlet = true;
  mirl22::JetPoint p = mirl22::JetAxisPoint(run, x, direct);
  const double d = double(in.t0) - st.te;
  const double sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
  // Shifts the difference from the ambient te to the zone's tz; when t0 equals te the sign is 0
  // and only te - tz remains.
  p.dT = Store(sign * p.dT + st.te - in.tz);
  platform::CheckArithmetic();
  return p;
}

std::vector<CompactRow> CompactJetTable(const CompactJetInput& in, const CompactJetState& st, float& direct) {
  std::vector<CompactRow> rows;
  direct = 0;
  const float step = Store(double(in.Lz) / 20);
  // Written this way round so that a NaN step also gives an empty table.
  if (!(step > 0)) return rows;
  for (int k = 1; k <= 20; ++k) {
    CompactRow row;
    row.x = Store(double(step) * k);
    mirl22::JetPoint p = CompactJetAxisPoint(in, st, row.x, direct);
    row.v = p.v;
    row.dT = p.dT;
    row.xColour = direct == 0 ? 8 : 7;
    row.vColour = p.v > st.vallow ? 12 : row.xColour;
    row.dTColour = std::fabs(p.dT) > st.dTallow ? 12 : row.xColour;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace mirl220
