// What the operator's keys do on the control screens (1 boiler, 2 boiler
// house, 7 heating system), and the automatic fuel regulation.
#pragma once
#include <string>

#include "heating/mirl410/model_state.h"

namespace mirl410 {

// The operator's choices kept from pass to pass.
struct Controls {
  std::string selection;  // the last digit key pressed ("" at the start)
  int boiler = 1;         // the boiler shown on screen 1
};

// Screen 1, once per pass with the last key read: with (17,4) ≤ 0 the keys
// act on the selected boiler's fuel (or on its valve after "0") and the digits
// choose the boiler; with (17,4) > 0 no key acts and, when it is 1, the fuel
// follows the heating curve by 1 kg/h per pass; then the limits.
void BoilerControls(RunState& s, Controls& c, const std::string& key);

// Screen 2: with (18,2) ≤ 0 the arrows and PgUp/PgDn move the valve chosen by
// "1" (bypass), "2" (recirculation) or "3" (network pumps) within 0..100 %.
// The pumps never close below 0.1 % and the bypass stays below 100 % while
// the recirculation is closed, so water always passes the boilers.
void BoilerHouseControls(RunState& s, const Controls& c, const std::string& key);
inline constexpr float kLeastPumpOpening = 0.1f;
inline constexpr float kMostBypassWithoutRecirculation = 99.9f;

// Screen 7: with (25,1) ≤ 0 and the selection "1" the keys move the 3-way
// valve within 0..100 %.
void HeatingSystemControls(RunState& s, const Controls& c, const std::string& key);

// The supply temperature the automatic regulation aims at, °C, for an
// outdoor temperature: the heating curve of the system with the design
// outdoor temperature −23 °C, design supply (13,1), return (13,2), indoor
// (13,3) and the elevator's mixing coefficient (7,3). Warmer than the design
// indoor temperature it gives that temperature.
float HeatingCurve(const CharacteristicsTable& t, float outdoor);

}  // namespace mirl410
