// For the programs' tests: a test drive C with scripted keys, screens run until
// the keys run out (the screen then waits where the test looks), and a program
// run under its frame as the menu program starts it. ScreenTest is the
// fixture; the free functions serve tests that make their own TestSystem.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "menu/frame/program.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace frame::testing {

inline constexpr const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";

// The hand-over record the menu program writes before it starts a program of
// the given section.
inline std::string HandoverRecord(std::string_view sectionCode) {
  return " 0             0 \r\n 0             0 \r\n" + std::string(sectionCode) + "\r\n";
}

// n cells of a screen row from a column, in UTF-8.
inline std::string Cells(int row, int col, int n) {
  return platform::ToUtf8(platform::Sys().screen.RowText(row).substr(col - 1, n));
}

// Runs a screen; true when it returned before the keys ran out.
inline bool RunScreen(const std::function<void()>& screen) {
  try {
    screen();
    return true;
  } catch (const platform::testing::KeysExhausted&) {
    return false;
  }
}

// How a run of a program under its frame ended: it started another program,
// it ended by itself with a status, or the scripted keys ran out.
struct ProgramRun {
  std::optional<platform::testing::ProgramStarted> started;
  std::optional<int> status;
  bool keysRanOut = false;
};

// Runs the program under its frame with the hand-over record the test left,
// until it ends, starts another program or the keys run out.
inline ProgramRun RunUnderFrame(CalcProgram& program) {
  ProgramRun run;
  try {
    run.status = RunCalcProgram(program);
  } catch (const platform::testing::ProgramStarted& s) {
    run.started = s;
  } catch (const platform::testing::KeysExhausted&) {
    run.keysRanOut = true;
  }
  return run;
}

// The same from the section's hand-over record, as the menu program starts it.
inline ProgramRun RunFromMenu(const platform::testing::TestSystem& t, CalcProgram& program,
                              std::string_view sectionCode) {
  t.WriteFile(kHandover, HandoverRecord(sectionCode));
  return RunUnderFrame(program);
}

// A key source that asks the test for each key, with the number of the poll
// (0 first); the test can look at the screen at every wait.
struct PolledKeys : platform::KeySource {
  std::function<std::string(long)> script;
  long polls = 0;
  std::string InKey() override { return script(polls++); }
};

// The test drive with its keys, runs and queries; ScreenTest is the same as a
// test fixture, and a test that needs several drives or a drive inside a
// helper object holds one of these.
class ScreenDrive {
 public:
  // n empty entries: every field keeps its value.
  ScreenDrive& Keep(int n) {
    for (int i = 0; i < n; ++i) t.keys.Line("");
    return *this;
  }
  // A typed entry ended with Enter.
  ScreenDrive& Type(const char* line) {
    t.keys.Line(line);
    return *this;
  }
  ScreenDrive& Lines(std::initializer_list<const char*> lines) {
    for (const char* l : lines) t.keys.Line(l);
    return *this;
  }
  ScreenDrive& Key(const std::string& key) {
    t.keys.Key(key);
    return *this;
  }
  ScreenDrive& Keys(std::initializer_list<std::string> keys) {
    for (const std::string& k : keys) t.keys.Key(k);
    return *this;
  }
  // Leaves a help text.
  ScreenDrive& LeaveHelp() { return Key(platform::keys::KeyEsc); }
  // Hands the keys to the script, which is asked for each one.
  void PollKeys(std::function<std::string(long)> script) {
    polled.script = std::move(script);
    polled.polls = 0;
    t.system.keys = &polled;
  }

  // Runs a screen; true when it returned before the keys ran out.
  bool Run(const std::function<void()>& screen) { return RunScreen(screen); }
  // Runs a screen that must still be waiting for a key when the script ends.
  void RunUntilKeysEnd(const std::function<void()>& screen) {
    if (Run(screen)) ADD_FAILURE() << "the screen returned\n" << t.Dump();
  }
  // Runs a screen that must return before the script ends.
  void RunToEnd(const std::function<void()>& screen) {
    if (!Run(screen)) ADD_FAILURE() << "the screen still waits\n" << t.Dump();
  }

  // The hand-over record the menu program leaves for a program of the section.
  void Handover(std::string_view sectionCode) { t.WriteFile(kHandover, HandoverRecord(sectionCode)); }
  // Runs the program under its frame from the section's hand-over record; it
  // must still be waiting for a key when the script ends.
  template <typename Program>
  void RunProgramUntilKeysEnd(std::string_view sectionCode) {
    Handover(sectionCode);
    RunUntilKeysEnd([] {
      Program p;
      RunCalcProgram(p);
    });
  }
  // Runs the program under its frame from the section's hand-over record until
  // it ends, starts another program or the keys run out.
  void RunProgram(CalcProgram& program, std::string_view sectionCode) {
    Handover(sectionCode);
    RunProgram(program);
  }
  // The same with the hand-over record the test left.
  void RunProgram(CalcProgram& program) {
    ProgramRun run = RunUnderFrame(program);
    started = std::move(run.started);
    status = run.status;
    keysRanOut = run.keysRanOut;
  }
  // Runs the program with the hand-over record the test left until it starts
  // another one, which it must do.
  platform::testing::ProgramStarted RunProgramToStart(CalcProgram& program) {
    RunProgram(program);
    if (started) return *started;
    ADD_FAILURE() << "no program was started\n" << t.Dump();
    return platform::testing::ProgramStarted("", "");
  }

  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }
  // The row that begins with the text, or 0.
  int RowOf(const std::string& utf8) const {
    for (int r = 1; r <= 25; ++r)
      if (t.Row(r).rfind(utf8, 0) == 0) return r;
    return 0;
  }
  // True when a printed line is exactly the text.
  bool Printed(const std::string& utf8) const {
    for (const std::string& l : t.printer.Lines())
      if (l == utf8) return true;
    return false;
  }

  PolledKeys polled;  // the keys after PollKeys; it outlives the drive that uses it
  platform::testing::TestSystem t;
  std::optional<platform::testing::ProgramStarted> started;  // set by RunProgram
  std::optional<int> status;                                 // the program's end status
  bool keysRanOut = false;                                   // the run ended for want of keys
};

class ScreenTest : public ::testing::Test, public ScreenDrive {
 public:
  using ScreenDrive::Run;  // the screen run, not the test framework's own Run
};

}  // namespace frame::testing
