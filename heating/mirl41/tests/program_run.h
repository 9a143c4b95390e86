// Runs mirl41 on the test system until it starts another program or the
// scripted keys run out.
#pragma once
#include <optional>
#include <string>

#include "heating/mirl41/mirl41.h"
#include "menu/frame/handover.h"
#include "menu/frame/program.h"
#include "platform/testing.h"

namespace mirl41::testing {

struct Outcome {
  std::optional<platform::testing::ProgramStarted> started;
  bool keysRanOut = false;
};

inline Outcome RunToEnd(Mirl41& p) {
  Outcome o;
  try {
    frame::RunCalcProgram(p);
  } catch (const platform::testing::ProgramStarted& s) {
    o.started = s;
  } catch (const platform::testing::KeysExhausted&) {
    o.keysRanOut = true;
  }
  return o;
}

// The hand-over file as mirl.exe (code "4") or mirl44 / mirl410 (a name)
// leave it.
inline void HandOver(const std::string& code) { frame::WriteHandover(code); }

inline std::string HandoverText(const platform::testing::TestSystem& t) {
  return t.ReadFile(frame::kHandoverPath);
}

}  // namespace mirl41::testing
