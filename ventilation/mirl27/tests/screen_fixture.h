// A test drive and running a screen until the scripted keys run out (the
// screen is then waiting where the test looks).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl27 {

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
  // Runs the screen; it must still be waiting for a key when the script ends.
  void RunUntilKeysEnd(const std::function<void()>& screen) {
    try {
      screen();
      ADD_FAILURE() << "the screen returned\n" << t.Dump();
    } catch (const platform::testing::KeysExhausted&) {
    }
  }
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }
  platform::testing::TestSystem t;
};

}  // namespace mirl27
