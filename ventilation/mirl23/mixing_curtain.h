// The mixing-type curtain at the entrance of an administrative building: the
// air it mixes with what comes in through the doors, and its heater power.
#pragma once

namespace mirl23 {

// Design height of the building's stack, m, from its number of floors.
float DesignHeight(float Nf);

// The door kinds 1..6: the curtain's flow coefficient and the door group of
// the people factors.
struct DoorKind {
  float mu = 0;
  int group = 0;
};
DoorKind DoorKindOf(int key);

// The intake variants 1..4 (indoor or outdoor air, open or closed lobby):
// the factor on the people factor.
float IntakeFactor(int key);

struct MixingInput {
  float A = 5;       // door area, m2
  float Nf = 5;      // floors
  float hs = 1;      // slot height, m
  float tout = 0;    // outdoor air, °C
  float mu = 0;      // curtain flow coefficient
  float Kp = 0;      // people factor with the intake factor
  float tin = 0;     // indoor air, °C
  float nr = 0;      // curtain risers
  float tc = 0;      // curtain air, °C
  float v = 0;       // outlet velocity from the risers, m/s
};

struct MixingResult {
  float tc = 0, v = 0;  // as used: warmer than the room, no slower than 0.5
  float Hd = 0;         // design height, m
  float G = 0;          // curtain air, kg/h
  float Qc = 0;         // heater power, W
  float b = 0;          // slot width, m
  float dP = 0;         // pressure loss, Pa
};

MixingResult MixingCurtain(const MixingInput& in);

}  // namespace mirl23
