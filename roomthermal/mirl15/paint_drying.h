// Thinner released by drying paint coatings: a first-order drying law whose
// rate constant is the coating's k20 corrected for temperature, humidity, air
// velocity, specific consumption and the orientation of the surface.
#pragma once

namespace mirl15 {

struct PaintDryingInput {
  float kApp = 1;     // coefficient of the application method
  float kEx = 1;      // efficiency coefficient of the local exhaust
  float m = 1000;     // paint consumption, g/h
  float s = 15;       // thinner content, %
  float k20 = 0.1f;   // coating coefficient, 1/min
  float t = 20;       // air temperature, °C
  float phi = 70;     // relative humidity, %
  float v = 0;        // air velocity, m/s
  float q = 0.1f;     // specific consumption of the coating, kg/m2
  float Ko = 0;       // area-weighted orientation coefficient (0.7..1.3)
  float tau1 = 0;     // time until the painted surface enters the workshop, min
  float tau2 = 0;     // drying time in the workshop, min
};

struct PaintDryingResult {
  float Kt = 0, Kphi = 0, Kv = 0, Kq = 0;  // correction factors
  float k = 0;        // rate constant, 1/min
  float G = 0;        // thinner supplied, g/h
  float before = 0;   // released before the workshop, g/h
  float inside = 0;   // released in the workshop, g/h
};

PaintDryingResult PaintDrying(const PaintDryingInput& in);

}  // namespace mirl15
