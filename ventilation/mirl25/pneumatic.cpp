/*
 * Works out the fan pressure, the hovering velocity and the least horizontal velocity from plain
 * input structs, with no screen code. Where air density is needed it is 353 / (t + 273), about
 * 1.213 kg/m3 at 18 °C. Completed calculations pass through CheckArithmetic before returning; only
 * the early return for material that is not carried skips it.
 */
#include "ventilation/mirl25/pneumatic.h"

#include "platform/arith.h"

namespace mirl25 {

using platform::Div;

AspirationResult AspirationPressure(const AspirationInput& in, float km) {
  AspirationResult r;
  const float rho = static_cast<float>(Div(353, in.t + 273.0));
  const float dPn1 = static_cast<float>((1.1f * in.kp * in.mu + 1.1f) * double(in.dPn));
  const double dynamic = double(in.v) * in.v * rho / 2;
  // Dust does not use km at all, so the caller may pass 0 for it.
  if (in.kp < 1) {
    r.dP = static_cast<float>(dPn1 + double(in.dPc) + dynamic + double(in.h) * 9.81f * in.mu * rho);
  } else {
    const float vm = static_cast<float>(double(in.v) * km);
    // The lift divides by vm - vs, so equality must be turned away too. At v = 8, km = 0.6 and vs
    // = 5 the material moves at 4.8 m/s and is not carried.
    if (vm <= in.vs) {
      r.carried = false;
      return r;
    }
    const float lift = static_cast<float>(Div(in.mu, double(vm) - in.vs) * rho * in.h * 9.81f * in.v);
    r.dP = static_cast<float>(dPn1 + double(lift) + in.dPc + dynamic);
  }
  platform::CheckArithmetic();
  return r;
}

float HoveringVelocity(const VelocityInput& in, float ks) {
  const float rho = static_cast<float>(Div(353, in.t + 273.0));
  const float vs = static_cast<float>(
      0.14f * platform::Sqrt(Div(in.rhom, (Div(ks, in.delta) + 0.02f) * rho)));
  platform::CheckArithmetic();
  return vs;
}

float MinimumHorizontalVelocity(const VelocityInput& in, float ksys, float km, float am) {
  // With mu 0.1, km 0.9, rhom 500, am 7 and ksys 1.125 this is (0.44 + 5 + 7) · 1.125, about 14
  // m/s.
  const float vh = static_cast<float>((4 * Div(in.mu, km) + 0.01f * in.rhom + am) * ksys);
  platform::CheckArithmetic();
  return vh;
}

}  // namespace mirl25
