// A test drive C with scripted keys, and running a screen until the keys run
// out (the screen is then waiting where the test looks).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl23 {

class ScreenTest : public ::testing::Test {
 public:
  ScreenTest& Lines(std::initializer_list<const char*> lines) {
    for (const char* l : lines) t.keys.Line(l);
    return *this;
  }
  ScreenTest& Keys(std::initializer_list<std::string> keys) {
    for (const std::string& k : keys) t.keys.Key(k);
    return *this;
  }
  // Runs the screen; true when it returned (to the menu) before the keys ran out.
  bool Run(const std::function<void()>& screen) {
    try {
      screen();
      return true;
    } catch (const platform::testing::KeysExhausted&) {
      return false;
    }
  }
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }
  // The row that begins with the text, or 0.
  int RowOf(const std::string& utf8) const {
    for (int r = 1; r <= 25; ++r)
      if (t.Row(r).rfind(utf8, 0) == 0) return r;
    return 0;
  }
  platform::testing::TestSystem t;
};

}  // namespace mirl23
