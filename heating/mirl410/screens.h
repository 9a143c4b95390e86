// The nine operating screens. Each routine acts on the last key read (the
// control screens 1, 2 and 7) and overwrites its lines in place: title at
// row 5, column 10, an empty line, then one line per row from column 1. They
// never clear the screen; the loop clears it once per model step.
#pragma once
#include <string>

#include "heating/mirl410/controls.h"
#include "heating/mirl410/model_state.h"

namespace mirl410 {

inline constexpr int kScreens = 9;

struct ScreenTime {
  float hours = 0;    // of the simulated time shown
  float minutes = 0;
};

// The routine of the current screen: its controls, then its lines.
void RunScreen(int screen, RunState& s, Controls& c, const std::string& key, const ScreenTime& time);

}  // namespace mirl410
