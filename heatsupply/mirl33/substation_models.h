// The models the hourly regimes step a substation with: an installed heater at
// given flows and inlet temperatures, the substation hydraulics, one hour of
// the building, the storage tank's hourly balance and the starting indoor
// temperature. Flows kg/h, temperatures °C, pressure differences m w.c.,
// resistances S in m w.c. per (kg/s)^2.
//
// The searches are bounded; a function that returns false found no solution
// within its bound (its outputs then hold the last values reached).
#pragma once

namespace mirl33 {

// One installed heater stage: n rows of N sections of one type, a share phi
// of its surface in use.
struct InstalledHeater {
  int type = 1;
  float rows = 1;      // n
  float sections = 6;  // N
  float phi = 0.8f;
};

// tw2 and Tn2 are start values on entry and the outlets on return; dPt and
// dPa the losses in the tubes and the annulus.
bool HeaterOffDesign(float Gw, float Gn, float tw1, float& tw2, float Tn1, float& Tn2,
                     const InstalledHeater& h, float& dPt, float& dPa);

// The heater branch in parallel with the heating branch behind the common
// network part. dPheat is a start value on entry.
bool HydraulicsParallel(float dPh, float Gh, float& Sh, float& Stot, float Snet, float Sheat,
                        float& dPheat, float dPpump);

// The second stage with its bypass, in series with the network and heating.
void HydraulicsSequential(float dPII, float GII, float Gbp, float& Stot, float Snet, float Sheat,
                          float& dPheat, float dPpump);

struct BuildingDesign {
  float tiD = 18;  // design indoor
  float toD = -23; // design outdoor
  float GD = 300;  // design heating flow
  float T1D = 130, T2D = 70;  // design network supply and return
  float t1D = 95;  // design heating supply
};

// One hour of the building: ti a start value on entry and the indoor
// temperature after the hour on return; T2 (start value) the network return.
bool BuildingHour(float& ti, const BuildingDesign& d, float tn, float G, float T1, float& T2,
                  float tiPrev, float tau);

// y after an hour of a first-order lag with time constant tau (h).
float FirstOrderLag(float target, float y0, float tau);

// The storage tank's hour: G the draw in, the flow the heater must heat out.
void TankHour(float& G, float Gm, float& V, float Vmax);

// Ten relaxation passes for the starting indoor temperature.
void StartIndoorTemperature(float tn, float& Q, float toD, float& ti, float T1, float T1D, float tmD,
                            float tiD);

}  // namespace mirl33
