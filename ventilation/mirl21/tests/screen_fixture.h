// A test drive with the program's help texts, and screens run until the
// scripted keys run out.
#pragma once
#include "menu/frame/screen_test.h"

namespace mirl21 {

class ScreenTest : public frame::testing::ScreenTest {
 public:
  ScreenTest() {
    for (const char* h : {"helps/help15.txt", "helps/help16.txt", "helps/help62.txt"})
      t.InstallData(h);
  }
};

}  // namespace mirl21
