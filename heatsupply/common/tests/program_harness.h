// Runs a heat-supply program or one of its screens on a test drive C with
// scripted keys, as the menu program starts it (section code "3").
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "menu/frame/program.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace heatsupply::test {

inline constexpr const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";

template <typename Program>
struct ProgramHarness : ::testing::Test {
  platform::testing::TestSystem t;
  std::optional<platform::testing::ProgramStarted> started;

  ProgramHarness& Lines(std::initializer_list<const char*> lines) {
    for (const char* l : lines) t.keys.Line(l);
    return *this;
  }
  ProgramHarness& Key(const std::string& k) {
    t.keys.Key(k);
    return *this;
  }
  // Runs a screen; it must still be waiting for a key when the script ends.
  void RunScreen(const std::function<void()>& screen) {
    try {
      screen();
      ADD_FAILURE() << "the screen returned\n" << t.Dump();
    } catch (const platform::testing::KeysExhausted&) {
    }
  }
  // Runs a screen that must return (to the main menu).
  void RunScreenToEnd(const std::function<void()>& screen) {
    try {
      screen();
    } catch (const platform::testing::KeysExhausted&) {
      ADD_FAILURE() << "the screen is still waiting\n" << t.Dump();
    }
  }
  // Runs the program as the menu program starts it.
  void RunProgram() {
    t.WriteFile(kHandover, " 0             0 \r\n 0             0 \r\n3\r\n");
    try {
      Program p;
      frame::RunCalcProgram(p);
    } catch (const platform::testing::ProgramStarted& s) {
      started = s;
    } catch (const platform::testing::KeysExhausted&) {
    }
  }
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }
  bool PrintHas(const std::string& utf8) const {
    for (const std::string& l : t.printer.Lines())
      if (l == utf8) return true;
    return false;
  }
};

}  // namespace heatsupply::test
