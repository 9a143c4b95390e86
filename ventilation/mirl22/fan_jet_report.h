// The result screen and the printed report of a fan-jet calculation.
#pragma once
#include "ventilation/mirl22/fan_jet.h"
#include "ventilation/mirl22/shared/report.h"

namespace mirl22 {

// The judged lines: the velocity at the workplace, the temperature
// difference, the pressure loss, with the warnings in colour 12 (which stays
// for the lines after it).
Report JudgedLines(const FanJetState& st, const JetPoint& p);
// The screen's lines from the title to the judged lines.
Report FanJetResult(FanJetKind kind, const FanJetInput& in, const FanJetState& st, const JetPoint& p);
// The printed block, empty first and last lines included, without colours.
Report FanJetPrintBlock(FanJetKind kind, const FanJetInput& in, const FanJetState& st, const JetPoint& p);

}  // namespace mirl22
