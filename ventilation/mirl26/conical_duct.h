// A conical rectangular duct mounted at 3.6 to 3.8 m that blows air actively
// into the working zone through a row of slot outlets.
#pragma once

namespace mirl26 {

struct ConicalDuctInput {
  float L = 1000;      // air flow, m3/h
  float t = 20;        // supply air temperature, °C
  float hwz = 2;       // working-zone height, m
  float H = 3.6f;      // mounting height of the duct, m
  float l = 5;         // duct length, m
  float h0 = 0.5f;     // duct height at the root, m
  float s = 30;        // width of the outlet slot, mm
  float vwz = 0.5f;    // maximum air mobility in the working zone, m/s
  float ke = 0.15f;    // equivalent roughness, mm
  float hend = 0.3f;   // design height of the duct end, m
};

// The root of the duct, from the inputs alone.
struct ConicalRoot {
  float bs = 0;        // slot width, m
  float vo = 0;        // design outflow velocity, m/s
  float vd = 0;        // velocity in the root section, m/s
  float B = 0;         // duct width and slot length, m (down to 0.01 m)
  float hendMax = 0;   // greatest end height, m (down to 1 mm)
};

struct ConicalDuctResult {
  float q1 = 0;        // flow of one outlet, m3/h
  float vlast = 0;     // velocity in the last outlet, m/s
  float n = 0;         // number of outlets
  float a = 0;         // spacing of the outlets, m
  float dm = 0;        // mean equivalent diameter, m
  float lambda = 0;
  float dP = 0;        // total pressure loss, Pa
};

// Raises the mounting height to the working zone when it is below it.
ConicalRoot CalculateConicalRoot(ConicalDuctInput& in);
ConicalDuctResult CalculateConicalDuct(const ConicalDuctInput& in, const ConicalRoot& root);

}  // namespace mirl26
