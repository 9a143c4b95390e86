// A test drive with the shipped substance table and help texts, the program's
// table loaded, and screens run until the scripted keys run out.
#pragma once
#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "roomthermal/mirl15/mirl15.h"

namespace mirl15 {

class ScreenTest : public frame::testing::ScreenTest {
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
  Mirl15 p;
};

}  // namespace mirl15
