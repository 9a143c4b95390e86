// Pneumatic transport and aspiration of woodworking shops: the pressure a fan
// must give, and the least air velocities that carry the material.
#pragma once
#include <string>

namespace mirl25 {

struct AspirationInput {
  float dPn = 1000;  // pressure loss of the network, Pa
  float dPc = 500;   // pressure loss of the cleaning equipment, Pa
  float h = 4;       // lift height of the material, m
  float mu = 0.2f;   // mass concentration of particles, kg/kg
  float t = 18;      // air temperature, °C
  float v = 14;      // air velocity in horizontal ducts, m/s
  float vs = 5;      // hovering velocity of the particles, m/s
  float kp = 1;      // experimental coefficient
};

struct AspirationResult {
  bool carried = true;  // false: the material moves no faster than it hovers
  float dP = 0;         // Pa
};

// The fan pressure for a material of velocity ratio km; dust (kp < 1) takes
// the lift as a plain column of the mixture instead.
AspirationResult AspirationPressure(const AspirationInput& in, float km);

struct VelocityInput {
  float t = 18;      // air temperature, °C
  float rhom = 500;  // material density, kg/m3
  float delta = 1;   // particle thickness, mm
  float mu = 0.1f;   // mass concentration, kg/kg
};

// The hovering velocity of particles of shape factor ks, m/s.
float HoveringVelocity(const VelocityInput& in, float ks);
// The least horizontal velocity for a system factor ksys and a material of
// factors km and am, m/s.
float MinimumHorizontalVelocity(const VelocityInput& in, float ksys, float km, float am);

}  // namespace mirl25
