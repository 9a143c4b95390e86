// A test drive C with the program's shipped tables and help texts, screens
// run until the scripted keys end, and the program run as the menu starts it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "heatsupply/mirl35/mirl35.h"
#include "heatsupply/mirl35/probability_tables.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl35::test {

inline constexpr const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";

class Drive : public ::testing::Test {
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
    try {
      screen();
      ADD_FAILURE() << "the screen returned\n" << t.Dump();
    } catch (const platform::testing::KeysExhausted&) {
    }
  }
  // Runs the whole program until it starts another or the keys run out.
  void RunProgram() {
    t.WriteFile(kHandover, " 0             0 \r\n 0             0 \r\n3\r\n");
    Mirl35 program;
    try {
      status = frame::RunCalcProgram(program);
    } catch (const platform::testing::ProgramStarted& s) {
      started = s;
    } catch (const platform::testing::KeysExhausted&) {
    }
  }
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }

  platform::testing::TestSystem t;
  std::optional<platform::testing::ProgramStarted> started;
  std::optional<int> status;
};

}  // namespace mirl35::test
