/*
 * Turns the entrance data into the curtain's air flow, heater power, slot width and pressure loss.
 * Two lookups by key supply the door and intake factors, which the caller puts into the input
 * before the main calculation. That calculation first corrects the curtain temperature and outlet
 * velocity, then works from the corrected pair and returns it with the results.
 */
#include "ventilation/mirl23/mixing_curtain.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl23 {

float DesignHeight(float Nf) {
  if (Nf <= 3) return static_cast<float>(2.8f * double(Nf) - 0.5f);
  return static_cast<float>(1.4f * double(Nf) + 2.05f);
}

DoorKind DoorKindOf(int key) {
  switch (key) {
    case 1: return {0.7f, 1};
    case 2: return {0.65f, 2};
    case 3: return {0.65f, 2};
    case 4: return {0.6f, 3};
    case 5: return {0.4f, 3};
    case 6: return {0.1f, 2};
    default: return {};
  }
}

float IntakeFactor(int key) {
  switch (key) {
    case 1: return 1.0f;
    case 2: return 0.9f;
    case 3: return 0.8f;
    case 4: return 0.7f;
    default: return 0;
  }
}

MixingResult MixingCurtain(const MixingInput& in) {
  MixingResult r;
  r.tc = in.tc;
  r.v = in.v;
  // The curtain air must be warmer than the room, and leave the risers at
  // 0.5 m/s at least.
  if (double(r.tc) - in.tin <= 0) r.tc = static_cast<float>(double(in.tin) + 1);
  if (r.v < 0.5f) r.v = 0.5f;
  r.Hd = DesignHeight(in.Nf);
  const float rhoOut = frame::AirDensity(in.tout);
  const float rhoIn = frame::AirDensity(in.tin);
  const float rhoC = frame::AirDensity(r.tc);
  // The root needs rhoOut no lower than rhoIn. The correction of tc above keeps the divisor
  // positive: 36 degrees of warming with air 30 degrees above the room gives a ratio of 1.2.
  r.G = static_cast<float>(platform::Sqrt((double(rhoOut) - rhoIn) * 19.62f * r.Hd * rhoOut) *
                           platform::Div(double(in.tin) - in.tout, double(r.tc) - in.tin) * 3600 *
                           in.Kp * in.mu * in.A);
  r.Qc = static_cast<float>((double(r.tc) - in.tin) * 0.278f * r.G);
  const float b = static_cast<float>(platform::Div(r.G, double(r.v) * in.nr * in.hs * rhoC * 3600));
  // Rounds the slot to whole centimetres: 0.127 m becomes 0.13.
  r.b = static_cast<float>(std::floor(double(b) * 100 + 0.5) / 100);
  r.dP = static_cast<float>(double(r.v) * r.v * 2 * rhoC / 2);
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl23
