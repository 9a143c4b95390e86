// A test drive with the shipped fan catalogue, a fresh catalogue in memory,
// and running a screen until the scripted keys run out (the screen is then
// waiting where the test looks).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/keys.h"
#include "platform/testing.h"
#include "ventilation/mirl25/fan_catalogue.h"

namespace mirl25 {

class ScreenTest : public ::testing::Test {
 public:
  ScreenTest() {
    t.InstallData("datafail/mirlilor.dat");
    Catalogue() = FanCatalogue{};
  }
  // n empty entries: every field keeps its value.
  ScreenTest& Keep(int n) {
    for (int i = 0; i < n; ++i) t.keys.Line("");
    return *this;
  }
  ScreenTest& Type(const char* line) {
    t.keys.Line(line);
    return *this;
  }
  ScreenTest& Key(const std::string& key) {
    t.keys.Key(key);
    return *this;
  }
  // Runs the screen; it must still be waiting for a key when the script ends.
  void RunUntilKeysEnd(const std::function<void()>& screen) {
    try {
      screen();
      ADD_FAILURE() << "the screen returned\n" << t.Dump();
    } catch (const platform::testing::KeysExhausted&) {
    }
  }
  // Runs a screen that must return before the script ends.
  void RunToEnd(const std::function<void()>& screen) {
    try {
      screen();
    } catch (const platform::testing::KeysExhausted&) {
      ADD_FAILURE() << "the screen still waits\n" << t.Dump();
    }
  }
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }
  platform::testing::TestSystem t;
};

}  // namespace mirl25
