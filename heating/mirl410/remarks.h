// The remark panel at row 20: the boss on screens 1 and 2, the operator on
// screen 4 and the residents on screen 9, each with at most one remark.
#pragma once
#include <string>

#include "heating/mirl410/model_state.h"

namespace mirl410 {

struct Remark {
  std::string speaker;  // CP866, "" on screens without a panel
  std::string text;     // "" for no remark
  int colour = 12;      // of the text (and the score after it)
};

// The remark for the current screen. On screens 1 and 2 the boss looks at the
// boilers in order; a boiler whose outlet is above 165 °C or whose pressure
// loss is above 16 m is lost there and then: its fuel limits become 0.
Remark RemarkFor(int screen, RunState& s);

// Prints the panel: row 20, column 1, the speaker in colour 12, the remark
// and the score shown in the remark's colour, then colour 7. Screens without
// a speaker print nothing; without a remark only the speaker is printed.
void DrawRemark(const Remark& remark, float scoreShown);

}  // namespace mirl410
