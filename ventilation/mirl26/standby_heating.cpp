/*
 * Works out how many air-heating units a room needs, the standby load and the output of one unit,
 * then checks the chosen unit's jet. The functions share no state: the caller takes the counts
 * from UnitLayout or raises them, gets Qreq from RequiredUnitOutput and hands both to
 * CheckStandby.
 */
#include "ventilation/mirl26/standby_heating.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl26 {

using platform::Div;
using platform::Pow;
using platform::Sqrt;
using platform::Store;

float UnitsPerWall(float W, float H) { return Store(std::floor(Div(W, 3.0 * H)) + 1); }

UnitLayoutResult UnitLayout(float T, float W, float H) {
  UnitLayoutResult r;
  r.W = W;
  r.nw = UnitsPerWall(W, H);
  const float a = Store(double(W) * H / r.nw);
  const float s = Store(4.5f * Sqrt(a));
  r.nr = Store(std::floor(Div(T, s)) + 1);
  r.n = Store(double(r.nw) * r.nr);
  return r;
}

float RecommendedHeight(float H, float W, float N) {
  return Store(0.3f * Sqrt(Div(double(H) * W, N)) + 2);
}

float StandbyLoad(const StandbyInput& in) {
  return Store(Div(in.QL * (5.0 - in.tout), double(in.tin) - in.tout));
}

float RequiredUnitOutput(const StandbyInput& in, float total) {
  // A height of exactly 2 m still takes 1.1: with the default input 100000·28/41 = 68292.7 W
  // becomes 75121.95 W for one unit. In a 9 m room 1.3 starts above 5.85 m.
  const float k = in.hm > 0.65f * double(in.H) ? 1.3f : in.hm > 2 ? 1.2f : 1.1f;
  return Store(Div(double(k) * StandbyLoad(in), total));
}

StandbyChecks CheckStandby(const StandbyInput& in, float W, float nw, float total, float Qreq) {
  StandbyChecks c;
  c.phi = Store(Div(0.65f, 1.8f * Pow(nw, 0.23f) - 0.82f + 0.2f * Pow(2.8f, double(nw) - 10)) + 0.65f);
  c.vz = Store(in.Vo * double(c.phi) * Sqrt(Div(0.7f * double(in.Fo) * total, double(W) * in.H)));
  c.to = Store(in.tin + Div(Qreq, 0.34058332f * double(in.Lu)));
  const float au = Store(Div(W, nw));
  c.tmax = Store(in.tin + Div(320.0 * in.Vo * in.vp, au));
  c.margin = Store(Div(100.0 * total * in.Qu, StandbyLoad(in)) - 100);
  platform::CheckArithmetic();
  return c;
}

}  // namespace mirl26
