// For the programs' tests: a test drive C with scripted keys, screens run until
// the keys run out (the screen then waits where the test looks), and a program
// run under its frame as the menu program starts it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "menu/frame/program.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace frame::testing {

inline constexpr const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";

// The hand-over record the menu program writes before it starts a program of
// the given section.
inline std::string HandoverRecord(std::string_view sectionCode) {
  return " 0             0 \r\n 0             0 \r\n" + std::string(sectionCode) + "\r\n";
}

class ScreenTest : public ::testing::Test {
 public:
  // n empty entries: every field keeps its value.
  ScreenTest& Keep(int n) {
    for (int i = 0; i < n; ++i) t.keys.Line("");
    return *this;
  }
  // A typed entry ended with Enter.
  ScreenTest& Type(const char* line) {
    t.keys.Line(line);
    return *this;
  }
  ScreenTest& Lines(std::initializer_list<const char*> lines) {
    for (const char* l : lines) t.keys.Line(l);
    return *this;
  }
  ScreenTest& Key(const std::string& key) {
    t.keys.Key(key);
    return *this;
  }
  ScreenTest& Keys(std::initializer_list<std::string> keys) {
    for (const std::string& k : keys) t.keys.Key(k);
    return *this;
  }
  // Leaves a help text.
  ScreenTest& LeaveHelp() { return Key(platform::keys::KeyEsc); }

  // Runs a screen; true when it returned before the keys ran out.
  bool Run(const std::function<void()>& screen) {
    try {
      screen();
      return true;
    } catch (const platform::testing::KeysExhausted&) {
      return false;
    }
  }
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
    started.reset();
    status.reset();
    try {
      status = RunCalcProgram(program);
    } catch (const platform::testing::ProgramStarted& s) {
      started = s;
    } catch (const platform::testing::KeysExhausted&) {
    }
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

  platform::testing::TestSystem t;
  std::optional<platform::testing::ProgramStarted> started;  // set by RunProgram
  std::optional<int> status;                                 // the program's end status
};

}  // namespace frame::testing
