// The shutter-type curtain at a production gate: the air it blows across the
// opening, its temperature and heater power, the slot and the box loss.
#pragma once

namespace mirl23 {

struct ShutterInput {
  float H = 0;      // gate height, m
  float B = 0;      // gate width (half of it for a two-sided curtain), m
  float hn = 0;     // from the middle of the gate to the neutral zone, m
  float tout = 0;   // outdoor air, °C
  float tin = 0;    // indoor air, °C
  float tau = 0;    // minutes of work an hour (no more than 60)
  float tg = 0;     // air required at the gate, °C
  int g = 1;        // 1 sliding, 2 swinging gate
  float q = 0.5f;   // relative air flow
  float f = 10;     // relative curtain area
};

struct ShutterResult {
  float q = 0, f = 0;  // as used, within 0.5..1 and 10..100
  float mu = 0;        // flow coefficient of the opening
  float Rh = 0;        // heat losses to heater power
  float G = 0;         // curtain air, kg/h
  float tc = 0;        // curtain air temperature, °C
  float Qh = 0;        // heat the heating system must make up, W
  float Qc = 0;        // heater power, W
  float b = 0;         // slot width, m
  float v = 0;         // outlet velocity, m/s
  float dP = 0;        // pressure loss of the distribution box, Pa
};

// Slots narrower than this would round to nothing; the curtain's slot is
// never made narrower.
constexpr float kNarrowestSlot = 0.005f;

ShutterResult ShutterCurtain(const ShutterInput& in);

// Whether the curtain carries too much air for its opening (over 4000 kg/h
// per m2).
bool TooMuchAir(float G, float H, float B);

}  // namespace mirl23
