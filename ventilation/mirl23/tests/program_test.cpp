// The whole program under its frame: the menu, a walk through one
// calculation back to the menu program, and an error the trap answers.
#include "menu/frame/program.h"
#include "ventilation/mirl23/mirl23.h"
#include "ventilation/mirl23/tests/screen_fixture.h"

namespace mirl23 {
namespace {

using namespace platform::keys;
using platform::testing::ProgramStarted;

// The tests write the record here before the start and look at the same path afterwards: gone
// while the program sits in its menu, back again once mirl.exe is started.
const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";
const char* kRecord = " 0             0 \r\n 0             0 \r\n2\r\n";

class ProgramTest : public ScreenTest {
 public:
  // The tests expect false, meaning the scripted keys ran out before the program ended; the last
  // screen then stays for ExpectMenu or ScreenHas to read.
  bool RunProgram() {
    t.WriteFile(kHandover, kRecord);
    return Run([] {
      Mirl23 p;
      frame::RunCalcProgram(p);
    });
  }
  void ExpectMenu() {
    EXPECT_EQ(t.Row(5), "         РАСЧЕТ ВОЗДУШНО-ТЕПЛОВЫХ ЗАВЕС") << t.Dump();
    EXPECT_EQ(t.Row(6), "");
    EXPECT_EQ(t.Row(7), "         ВТЗ шибирующего типа   - 1");
    EXPECT_EQ(t.Row(8), "         ВТЗ смесительного типа - 2");
    EXPECT_EQ(t.Row(9), "         Расчет калориферов     - 3");
    EXPECT_EQ(t.Row(10), "");
    EXPECT_EQ(t.Row(11), "               Выход - <Esc>");
    // Fifteen spaces put the first letter of the exit line in column 16, and nine put that of row
    // 7 in column 10, so both checks fall on a letter.
    EXPECT_EQ(t.ColourAt(11, 16), 10);
    EXPECT_EQ(t.ColourAt(7, 10), 7);
  }
};

TEST_F(ProgramTest, MenuIgnoresOtherKeys) {
  Keys({"4", "0", "a", "P", KeyDown, KeyEnter});
  EXPECT_FALSE(RunProgram());
  ExpectMenu();
  EXPECT_FALSE(std::filesystem::exists(t.Host(kHandover)));
}

TEST_F(ProgramTest, WalkThroughAHeaterSelectionAndBackToTheVentilationMenu) {
  Keys({"3"}).Lines({"-25", "18", "20000", "130", "70"}).Keys({"0"}).Lines({"5"}).Keys({"n", "2", "n"});
  Keys({KeyEsc, KeyEsc});
  t.WriteFile(kHandover, kRecord);
  Mirl23 p;
  const ProgramStarted launched = RunProgramToStart(p);
  EXPECT_EQ(launched.directory, "C:\\MIRL");
  EXPECT_EQ(launched.name, "mirl.exe");
  // The program takes the record away when it starts, so the same text here means it was written
  // back before the menu program was launched.
  EXPECT_EQ(t.ReadFile(kHandover), kRecord);
}

TEST_F(ProgramTest, EveryCalculationReturnsToTheMenu) {
  Keys({"1"}).Lines({"4", "-26", "16", "60", "3.6", "2", "12"}).Keys({"1", KeyEsc});
  Keys({"2"}).Lines({"", "", "", ""}).Keys({KeyEsc});
  // The zero air flow alone brings the heater screen back to the menu, with no Esc scripted.
  Keys({"3"}).Lines({"-25", "18", "0"});
  EXPECT_FALSE(RunProgram());
  ExpectMenu();
}

TEST_F(ProgramTest, ACurtainWithNoAirOnAHotGateIsReportedAndTheMenuFollows) {
  // −273 °C at the gate: the density of the gate air divides by zero.
  Keys({"1"}).Lines({"4", "-26", "16", "60", "3.6", "2", "-273"}).Keys({"1"});
  EXPECT_FALSE(RunProgram());
  EXPECT_TRUE(ScreenHas("Деление на ноль! Для продолжения нажмите Enter.")) << t.Dump();
  // The first run used up its keys while the message stood, so the whole walk is typed again, now
  // with Enter to answer it.
  Keys({"1"}).Lines({"4", "-26", "16", "60", "3.6", "2", "-273"}).Keys({"1", KeyEnter});
  EXPECT_FALSE(RunProgram());
  ExpectMenu();
}

TEST_F(ProgramTest, PrinterSwitchedOffIsReported) {
  t.printer.failWith = 25;
  Keys({"3"}).Lines({"-25", "18", "20000", "130", "70"}).Keys({"0"}).Lines({"5"}).Keys({"n", "2", "n", "P"});
  EXPECT_FALSE(RunProgram());
  EXPECT_TRUE(ScreenHas("Принтер не подключен! Для продолжения нажмите Enter.")) << t.Dump();
}

}  // namespace
}  // namespace mirl23
