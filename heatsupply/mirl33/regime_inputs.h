// The data each hourly regime owns and lets the user correct, with the values
// a regime starts from when it is entered from the main menu.
#pragma once

namespace mirl33 {

struct StageData {
  float type = 1;
  float rows = 1;      // in parallel
  float sections = 6;  // in series
  float plugged = 0;   // plugged tubes
};

struct RegimeInputs {
  // climate and building
  float toD = -23, tn = 0, tiD = 18, tau = 3.7f;
  // heating system
  float t1D = 95, GD = 300, dPloss = 1;  // dPloss: pressure loss of the system, m w.c.
  // hot water
  float Gm = 100, th = 60, tc = 5, Vmax = 0;
  // heaters: the first stage, and the heater the network flow Gh passes (the
  // parallel heater, or the second stage)
  StageData stage1, stage2;
  // heat network
  float T1D = 130, T2D = 70, T1 = 72, dPreq = 8.564f, dPpump = 9.064f, Tcut = 70;
};

// The relations the models need, tested when a value is typed and again
// before a calculation.
bool RegimeInputsValid(const RegimeInputs& in);
// The same relations with one value changed to v: the input screens take a
// typed value only when the data stay valid with it.
bool ValidWith(const RegimeInputs& in, float RegimeInputs::*field, float v);
// Total tubes of a stage.
float TotalTubes(const StageData& s);

// The values the network screen derives: the required supply temperature by
// the graph, the loss of the building inlet (elevator).
float RequiredSupply(const RegimeInputs& in);
float InletLoss(const RegimeInputs& in);

// The building's time constant from its parts (seconds).
struct TimeConstantData {
  float velocity = 1, length = 100;          // network
  float waterMass = 1272, flow = 0.367f;     // heating system water, kg and kg/s
  float metalMass = 6500, surface = 81;      // steel and cast iron, kg; heating surface, m2
  float wallArea = 298, wallU = 1.03f, glassArea = 87.1f, glassU = 2.38f, roofArea = 250, roofU = 1.25f;
  float innerArea = 1308, airChange = 1, volume = 1048;
  float NetworkDelay() const;   // tau_n
  float HeatingDelay() const;   // tau_h
  float HeatingSystem() const;  // tau_s
  float Air() const;            // tau_a
  float TotalHours() const;
};

}  // namespace mirl33
