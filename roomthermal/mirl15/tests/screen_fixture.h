// A test drive with the shipped substance table and help texts, the program's
// table loaded, and running a screen until the scripted keys run out.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "roomthermal/mirl15/mirl15.h"

namespace mirl15 {

class ScreenTest : public ::testing::Test {
 public:
  ScreenTest() {
    t.InstallData("datafail/mirl151.dat");
    t.InstallData("helps/help12.txt");
    t.InstallData("helps/help14.txt");
  }
  // Loads the table as the program does at its start.
  Substances& Loaded() {
    p.Load();
    return p.substances;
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
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }

  platform::testing::TestSystem t;
  Mirl15 p;
};

}  // namespace mirl15
