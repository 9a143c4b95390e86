// The whole program under its frame: the menu, a walk through one
// calculation back to the menu program, and the errors the trap answers.
#include "ventilation/mirl21/mirl21.h"
#include "ventilation/mirl21/tests/screen_fixture.h"

namespace mirl21 {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::testing::ProgramStarted;

using frame::testing::kHandover;

class ProgramTest : public ScreenTest {
 public:
  // As the menu program leaves it when it starts this one.
  void Handover() { ScreenTest::Handover("2"); }
  void RunProgram() { RunProgramUntilKeysEnd<Mirl21>("2"); }
  void ExpectMenu() {
    EXPECT_EQ(t.Row(5), "         РАСЧЕТ ВОЗДУХООБМЕНА") << t.Dump();
    EXPECT_EQ(t.Row(6), "");
    EXPECT_EQ(t.Row(7), "Расчет воздухообмена по теплу:");
    EXPECT_EQ(t.Row(8), "  механическая вентиляция в холодный и переходный период - 1");
    EXPECT_EQ(t.Row(9), "  естественная вентиляция в переходный и теплый период   - 2");
    EXPECT_EQ(t.Row(10), "Расчет воздухообмена по влаге                            - 3");
    EXPECT_EQ(t.Row(11), "Расчет воздухообмена по вредным веществам                - 4");
    EXPECT_EQ(t.Row(12), "");
    EXPECT_EQ(t.Row(13), "Выход - <Esc>");
    EXPECT_EQ(t.ColourAt(13, 1), 10);
    EXPECT_EQ(t.ColourAt(7, 1), 7);
  }
};

TEST_F(ProgramTest, MenuIgnoresOtherKeys) {
  for (const char* k : {"5", "0", "a", "P"}) t.keys.Key(k);
  t.keys.Key(platform::keys::KeyDown);
  RunProgram();
  ExpectMenu();
  // The hand-over file was taken at the start.
  EXPECT_FALSE(std::filesystem::exists(t.Host(kHandover)));
}

TEST_F(ProgramTest, WalkThroughADeficitAndBackToTheVentilationMenu) {
  // Key 1 with the defaults: a 10 kW deficit; Esc back to the menu, Esc out.
  t.keys.Key("1");
  Keep(10);
  t.keys.Key(KeyEsc).Key(KeyEsc);
  Handover();
  Mirl21 p;
  const ProgramStarted launched = RunProgramToStart(p);
  EXPECT_EQ(launched.directory, "C:\\MIRL");
  EXPECT_EQ(launched.name, "mirl.exe");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n2\r\n");
}

TEST_F(ProgramTest, EveryScreenReturnsToTheMenuWithEsc) {
  t.keys.Key("2");
  Keep(11).LeaveHelp().Keep(1).LeaveHelp().Keep(1);
  t.keys.Key(KeyEsc).Key("3");
  Keep(15).LeaveHelp().Keep(1);
  t.keys.Key(KeyEsc).Key("4");
  Keep(7).LeaveHelp().Keep(3).LeaveHelp().Keep(1);
  t.keys.Key(KeyEsc);
  RunProgram();
  ExpectMenu();
}

TEST_F(ProgramTest, MissingHelpFileIsReportedAndTheMenuFollows) {
  std::filesystem::remove(t.Host("c:\\mirl\\helps\\help62.txt"));
  t.keys.Key("2");
  Keep(11);
  RunProgram();
  EXPECT_TRUE(ScreenHas("Файл не найден! Для продолжения нажмите Enter.")) << t.Dump();

  // Enter: the menu, on the whole screen again (the viewer's key lines gone).
  t.keys.Key("2");
  Keep(11);
  t.keys.Key(KeyEnter);
  RunProgram();
  ExpectMenu();
  EXPECT_EQ(t.Row(23), "");
  EXPECT_EQ(t.Row(24), "");
}

TEST_F(ProgramTest, OutdoorTemperatureReachedByTheWorkingZoneDividesByZero) {
  // Aeration with the defaults, then the working zone lowered to the kept
  // outdoor temperature of 25: the heat balance divides by zero.
  t.keys.Key("2");
  Keep(11).LeaveHelp().Keep(1).LeaveHelp().Keep(1);
  t.keys.Key(KeyEnter);
  Keep(3).Type("25").Keep(7).LeaveHelp().Keep(1).LeaveHelp().Keep(1);
  RunProgram();
  EXPECT_TRUE(ScreenHas("Деление на ноль! Для продолжения нажмите Enter.")) << t.Dump();
}

TEST_F(ProgramTest, UpperZoneAtBoilingIsRefusedAsBadInput) {
  // 100 °C: the saturation pressure is above the barometric one.
  t.keys.Key("3");
  Keep(5).Type("100").Keep(8);
  RunProgram();
  EXPECT_TRUE(ScreenHas("Недопустимые исходные данные! Для продолжения нажмите Enter.")) << t.Dump();
}

}  // namespace
}  // namespace mirl21
