// Runs mirl41 on the test system until it starts another program or the
// scripted keys run out.
#pragma once
#include <string>

#include "heating/mirl41/mirl41.h"
#include "menu/frame/handover.h"
#include "menu/frame/screen_test.h"
#include "platform/testing.h"

namespace mirl41::testing {

using Outcome = frame::testing::ProgramRun;

inline Outcome RunToEnd(Mirl41& p) { return frame::testing::RunUnderFrame(p); }

// The hand-over file as mirl.exe (code "4") or mirl44 / mirl410 (a name)
// leave it.
inline void HandOver(const std::string& code) { frame::WriteHandover(code); }

inline std::string HandoverText(const platform::testing::TestSystem& t) {
  return t.ReadFile(frame::kHandoverPath);
}

}  // namespace mirl41::testing
