// Running a screen of the program on a test drive until the scripted keys run
// out (the screen is then waiting where the test looks).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl26 {

class ScreenTest : public ::testing::Test {
 public:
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
  void RunUntilKeysEnd(const std::function<void()>& screen) {
    try {
      screen();
      ADD_FAILURE() << "the screen returned\n" << t.Dump();
    } catch (const platform::testing::KeysExhausted&) {
    }
  }
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }
  bool Printed(const std::string& utf8) const {
    for (const std::string& l : t.printer.Lines())
      if (l == utf8) return true;
    return false;
  }
  platform::testing::TestSystem t;
};

}  // namespace mirl26
