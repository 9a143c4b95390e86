// The whole program under its frame: the menu, a walk through one
// calculation back to the menu program, and the trap's wording.
#include "ventilation/mirl26/mirl26.h"
#include "ventilation/mirl26/tests/screen_fixture.h"

namespace mirl26 {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::testing::ProgramStarted;

using frame::testing::kHandover;

// Runs the whole program from the scripted keys; ExpectMenu looks at the rows where the menu must
// stand once they run out.
class ProgramTest : public ScreenTest {
 public:
  void Handover() { ScreenTest::Handover("2"); }
  void RunProgram() { RunProgramUntilKeysEnd<Mirl26>("2"); }
  void ExpectMenu() {
    EXPECT_EQ(t.Row(5), "         РАСЧЕТ ПРИТОЧНЫХ СИСТЕМ") << t.Dump();
    EXPECT_EQ(t.Row(7), "  Расчет фильтров                                - 1");
    EXPECT_EQ(t.Row(8), "  Воздуховод равномерной раздачи:");
    EXPECT_EQ(t.Row(9), "    с приточными отверствиями переменной площади - 2");
    EXPECT_EQ(t.Row(15), "  Пластинчаные теплообменники-утилизаторы        - 8");
    EXPECT_EQ(t.Row(17), "Выход - <Esc>");
    EXPECT_EQ(t.ColourAt(17, 1), 10);
  }
};

TEST_F(ProgramTest, MenuIgnoresOtherKeys) {
  for (const char* k : {"0", "9", "a"}) t.keys.Key(k);
  RunProgram();
  ExpectMenu();
}

TEST_F(ProgramTest, WalkThroughTheFilterAndBackToTheVentilationMenu) {
  // Menu item 1, then the filter's group and type, then its five fields kept. The first Esc leaves
  // the result and the second the menu, which hands over to mirl.exe.
  Key("1").Key("1").Key("1");
  Keep(5);
  Key(KeyEsc).Key(KeyEsc);
  Handover();
  Mirl26 p;
  const ProgramStarted launched = RunProgramToStart(p);
  EXPECT_EQ(launched.directory, "C:\\MIRL");
  EXPECT_EQ(launched.name, "mirl.exe");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n2\r\n");
}

// The first run ends with the message waiting, so its wording can be read. The second adds Enter,
// which must bring back the menu rather than the filter result.
TEST_F(ProgramTest, PrinterOffShowsTheAngleWordingAndReturnsToTheMenu) {
  t.printer.failWith = 25;
  Key("1").Key("1").Key("1");
  Keep(5);
  Key("p");
  RunProgram();
  EXPECT_TRUE(ScreenHas("Принтер не подключен! Для продолжения нажмите <Enter>.")) << t.Dump();
  Key("1").Key("1").Key("1");
  Keep(5);
  Key("p").Key(KeyEnter);
  RunProgram();
  ExpectMenu();
}

TEST_F(ProgramTest, ZeroFrictionLimitEndsInTheDivisionMessage) {
  // A 200 m hole duct: not even one hole within the friction limit.
  Key("2");
  // Nine entries for the nine fields of the hole duct: the third, the length, is 200, and the
  // blanks keep the defaults of the others.
  Keep(2).Type("200").Keep(2).Type("").Keep(1);
  Keep(2);
  RunProgram();
  EXPECT_TRUE(ScreenHas("Деление на ноль! Для продолжения нажмите <Enter>.")) << t.Dump();
}

}  // namespace
}  // namespace mirl26
