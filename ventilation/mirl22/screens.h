// The calculations of the menu, each run from its key until Esc on its
// closing prompt.
#pragma once
#include "ventilation/mirl22/fan_jet.h"

namespace mirl22 {

void FanJetCalculation(FanJetKind kind);     // keys 3 to 6
void PlaneJetCalculation();                  // key 7
void PerforatedPanelCalculation();           // key 8

// The closing prompt of keys 3 to 8.
inline constexpr const char* kCorrectHint =
    "Для коректирования нажмите <Enter>; для печати -<P>; для выхода -<Esc>.";

}  // namespace mirl22
