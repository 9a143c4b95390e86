// A test drive C with the program's shipped tables and help texts, screens
// run until the scripted keys end, and the program run as the menu starts it.
#pragma once
#include "heatsupply/mirl35/mirl35.h"
#include "heatsupply/mirl35/probability_tables.h"
#include "menu/frame/screen_test.h"
#include "platform/console.h"

namespace mirl35::test {

using frame::testing::kHandover;

class Drive : public frame::testing::ScreenTest {
 public:
  Drive() {
    for (const char* f : {"datafail/mirl351.dat", "datafail/mirl352.dat", "helps/help4.txt", "helps/help5.txt"})
      t.InstallData(f);
  }
  ProbabilityTableNP ShippedNP() { return ReadTableNP("c:\\mirl\\datafail\\mirl351.dat"); }
  ProbabilityTablePN ShippedPN() { return ReadTablePN("c:\\mirl\\datafail\\mirl352.dat"); }

  // Runs a screen from c:\mirl\helps, where the program works; it must still
  // be waiting for a key when the script ends.
  void RunUntilKeysEnd(const std::function<void()>& screen) {
    platform::ChDir("c:\\mirl\\helps");
    ScreenTest::RunUntilKeysEnd(screen);
  }
  // Runs the whole program until it starts another or the keys run out.
  void RunProgram() {
    Mirl35 program;
    ScreenTest::RunProgram(program, "3");
  }
};

}  // namespace mirl35::test
