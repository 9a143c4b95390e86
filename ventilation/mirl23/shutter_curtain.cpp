/*
 * Works out the curtain in one pass, in which later results build on earlier ones: the table
 * coefficients and the air densities give the flow, the flow gives the heats, and the rounded slot
 * gives the velocity and the box loss. The limits on q and f come first, so callers take the
 * values used from the result.
 */
#include "ventilation/mirl23/shutter_curtain.h"

#include <algorithm>
#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "ventilation/mirl23/curtain_tables.h"

namespace mirl23 {

ShutterResult ShutterCurtain(const ShutterInput& in) {
  ShutterResult r;
  r.q = std::clamp(in.q, 0.5f, 1.0f);
  r.f = std::clamp(in.f, 10.0f, 100.0f);
  GateCurtainCoefficients(in.g, r.f, r.q, r.mu, r.Rh);
  if (r.Rh < 0) r.Rh = 0;
  const float rhoOut = frame::AirDensity(in.tout);
  const float rhoGate = frame::AirDensity(in.tg);
  const float rhoIn = frame::AirDensity(in.tin);

  // The stack pressure across the gate drives the outdoor air in; the curtain
  // answers it with air of the opening's flow coefficient.
  r.G = static_cast<float>(platform::Sqrt((double(rhoOut) - rhoIn) * 19.62f * in.hn * rhoGate) * 3600 *
                           in.H * in.B * r.q * r.mu);
  r.tc = static_cast<float>(platform::Div(double(in.tg) - in.tout, (1 - double(r.Rh)) * r.q) + in.tout);
  r.Qh = static_cast<float>((platform::Div(0.278f, r.q) - 0.278f) * (double(in.tin) - in.tout) * r.G *
                            in.tau / 60);
  r.Qc = static_cast<float>((double(r.tc) - in.tg) * 0.278f * r.G);
  const float b = static_cast<float>(platform::Div(double(in.B) * 0.5f, r.f));
  // Rounds to the nearest half centimetre: B = 3 and f = 40 give 0.0375 m, or 7.5 steps, which
  // becomes 8 steps, 0.04 m.
  r.b = static_cast<float>(std::floor(double(b) * 100 * 2 + 0.5) / 2 / 100);
  r.b = std::max(r.b, kNarrowestSlot);
  const float rhoC = frame::AirDensity(r.tc);
  r.v = static_cast<float>(platform::Div(r.G, double(rhoC) * r.b * in.H * 7200));
  r.dP = static_cast<float>(double(r.v) * r.v * 2 * rhoC / 2);
  platform::CheckArithmetic();
  return r;
}

bool TooMuchAir(float G, float H, float B) { return platform::Div(G, double(H) * B) > 4000; }

}  // namespace mirl23
