// Runs a heat-supply program or one of its screens on a test drive C with
// scripted keys, as the menu program starts it (section code "3").
#pragma once
#include "menu/frame/screen_test.h"

namespace heatsupply::test {

using frame::testing::kHandover;

template <typename Program>
struct ProgramHarness : frame::testing::ScreenTest {
  // Runs the program as the menu program starts it.
  void RunProgram() {
    Program p;
    ScreenTest::RunProgram(p, "3");
  }
};

}  // namespace heatsupply::test
