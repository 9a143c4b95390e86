#include "ventilation/mirl22/shared/jet_axis.h"

#include <cmath>

#include "platform/arith.h"

namespace mirl22 {
namespace {

double Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

float GeometricCharacteristic(float m, float n, float vo, float F, float dt) {
  if (dt == 0) return 0;
  return platform::Store(platform::Div(5.45f * m * vo * platform::Pow(F, 0.25f),
                                       platform::Sqrt(n * std::fabs(double(dt)))));
}

JetPoint JetAxisPoint(const JetAxisRun& r, float x, float& direct) {
  using platform::Div;
  using platform::Sqrt;
  using platform::Store;
  JetPoint p;
  const double c = std::cos(double(r.a));
  // The axis of the isothermal jet, then bent by buoyancy: a supply colder
  // than the room air sinks, a warmer one rises.
  float y = Store(r.start - Div(double(x) * std::sin(double(r.a)), c));
  if (r.dtBend != 0)
    y = Store(y - Div(0.47f * double(x) * x * x * Sgn(r.dtBend), c * c * c * double(r.H) * r.H));
  const double dx = double(x) * x + double(r.across) * r.across;
  float s = Store(Sqrt((double(r.top) - y) * (double(r.top) - y) + dx));
  if (y < r.hz) {
    s = Store(Sqrt((double(r.top) - r.hz) * (double(r.top) - r.hz) + dx));
    p.kc = 1;
    direct = 1;
  } else if (y - r.hz < s) {
    const double share = 1 - platform::Pow(Div(double(y) - r.hz, s), 1.5);
    p.kc = Store(share * share);
    direct = 1;
  } else {
    p.kc = 0;
  }
  const double dt0 = std::fabs(double(r.dtBend));
  p.v = s > r.lv ? Store(Div(double(r.vo) * r.lv * p.kc, s)) : Store(double(r.vo) * p.kc);
  if (r.cutToOutlet && p.v > r.vo) p.v = r.vo;
  p.dT = s > r.lt ? Store(Div(dt0 * r.lt * p.kc, s)) : Store(dt0 * p.kc);
  // In the reverse flow the air moves at least as the returning stream does.
  const double share = Sqrt(Div(r.F, r.Az));
  const float vr = Store(share * 0.78f * r.vo);
  const float dTr = Store(dt0 * share * 1.4f);
  if (direct == 0 && vr > p.v) p.v = vr;
  if (direct == 0 && dTr > p.dT) p.dT = dTr;
  if (p.v < r.vmean) p.v = r.vmean;
  return p;
}

}  // namespace mirl22
