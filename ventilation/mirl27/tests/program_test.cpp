// The whole program under its frame: the menu, a walk through one
// calculation and back to the menu program with the section code.
#include <filesystem>

#include "ventilation/mirl27/mirl27.h"
#include "ventilation/mirl27/tests/screen_fixture.h"

namespace mirl27 {
namespace {

using platform::keys::KeyEsc;
using platform::testing::ProgramStarted;

const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";
const char* kRecord = " 0             0 \r\n 0             0 \r\n2\r\n";

class ProgramTest : public ScreenTest {
 public:
  void RunProgram() {
    t.WriteFile(kHandover, kRecord);
    RunUntilKeysEnd([] {
      Mirl27 p;
      frame::RunCalcProgram(p);
    });
  }
  void ExpectMenu() {
    const std::string indent(29, ' ');
    EXPECT_EQ(t.Row(5), indent + "РАСЧЕТ АЭРАЦИИ") << t.Dump();
    EXPECT_EQ(t.Row(6), "");
    EXPECT_EQ(t.Row(7), indent + "Однопролетный цех - 1");
    EXPECT_EQ(t.Row(8), indent + "Двухпролетный цех - 2");
    EXPECT_EQ(t.Row(9), indent + "Трехпролетный цех - 3");
    EXPECT_EQ(t.Row(10), "");
    EXPECT_EQ(t.Row(11), indent + "Выход - <Esc>");
    EXPECT_EQ(t.ColourAt(11, 30), 10);
    EXPECT_EQ(t.ColourAt(7, 30), 7);
  }
};

TEST_F(ProgramTest, MenuIgnoresOtherKeys) {
  for (const char* k : {"4", "0", "a"}) t.keys.Key(k);
  t.keys.Key(platform::keys::KeyUp);
  RunProgram();
  ExpectMenu();
  // RunProgram wrote this file, so its absence at the menu shows that the program removed it after
  // starting.
  EXPECT_FALSE(std::filesystem::exists(t.Host(kHandover)));
}

// The script must match the entries of each walk: 11 for one span, 1 + 10 + 10 + 3 for two. With
// one entry too few or too many, Esc would reach a different prompt than the result screen it is
// meant for.
TEST_F(ProgramTest, EachCalculationReturnsToTheMenu) {
  Key("1").Keep(11).Key(KeyEsc);
  Key("2").Keep(1).Keep(10).Keep(10).Keep(3).Key(KeyEsc);
  Key("3").Keep(1).Keep(10).Keep(10).Keep(3).Key("1").Keep(3).Keep(1).Type("500").Key(KeyEsc);
  RunProgram();
  ExpectMenu();
}

TEST_F(ProgramTest, OneCalculationThenEscStartsTheMenuProgram) {
  Key("1").Keep(11).Key(KeyEsc).Key(KeyEsc);
  // RunProgram does not fit here: it expects the program to keep waiting, while the second Esc
  // ends it by starting another one. The record is therefore written by hand.
  t.WriteFile(kHandover, kRecord);
  Mirl27 p;
  const ProgramStarted launched = RunProgramToStart(p);
  EXPECT_EQ(launched.directory, "C:\\MIRL");
  EXPECT_EQ(launched.name, "mirl.exe");
  // The record has to be back, byte for byte, when the menu program is started.
  EXPECT_EQ(t.ReadFile(kHandover), kRecord);
}

}  // namespace
}  // namespace mirl27
