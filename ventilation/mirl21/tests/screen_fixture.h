// A test drive with the program's help texts, and running a screen until the
// scripted keys run out (the screen is then waiting where the test looks).
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl21 {

class ScreenTest : public ::testing::Test {
 public:
  ScreenTest() {
    for (const char* h : {"helps/help15.txt", "helps/help16.txt", "helps/help62.txt"})
      t.InstallData(h);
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
  // Leaves a help text.
  ScreenTest& LeaveHelp() {
    t.keys.Key(platform::keys::KeyEsc);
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
  platform::testing::TestSystem t;
};

}  // namespace mirl21
