// The whole program under its frame: the menu, a walk through one selection
// back to the menu program, and an error the trap answers.
#include "heatsupply/mirl33/tests/harness.h"

namespace mirl33::test {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;

using Program = Harness;

void ExpectMenu(const platform::testing::TestSystem& t) {
  EXPECT_EQ(t.Row(5), "ТЕПЛОВЫЕ ПУНКТЫ") << t.Dump();
  EXPECT_EQ(t.Row(6), "");
  EXPECT_EQ(t.Row(7), "Подбор теплообменников при:");
  EXPECT_EQ(t.Row(8), "   паралельной схеме                      - 1");
  EXPECT_EQ(t.Row(9), "   2-х ступенчатой смешаной схеме         - 2");
  EXPECT_EQ(t.Row(10), "   2-х ступенчатой последовательной схеме - 3");
  EXPECT_EQ(t.Row(11), "Подбор емкости баков-акумуляторов         - 4");
  EXPECT_EQ(t.Row(12), "");
  EXPECT_EQ(t.Row(13), "Режимы работы тепловых пунктов в нерасчетной области:");
  EXPECT_EQ(t.Row(14), "   паралельная схема                      - 5");
  EXPECT_EQ(t.Row(15), "   2-х ступенчатая смешаная схема         - 6");
  EXPECT_EQ(t.Row(16), "   2-х ступенчатая последовательная схема - 7");
  EXPECT_EQ(t.Row(17), "");
  EXPECT_EQ(t.Row(18), "Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(18, 1), 10);
  EXPECT_EQ(t.ColourAt(8, 1), 7);
}

TEST_F(Program, MenuIgnoresOtherKeys) {
  for (const char* k : {"8", "0", "a"}) Key(k);
  RunProgram();
  ExpectMenu(t);
}

TEST_F(Program, WalkThroughTheParallelSelectionBackToTheMenuProgram) {
  Key("1").Lines({"500", "100", "55", "5", "130", "95", "70", "-23"}).Key("2").Key(KeyEsc);
  Key(KeyEsc);
  RunProgram();
  ASSERT_TRUE(started) << t.Dump();
  EXPECT_EQ(started->directory, "C:\\MIRL");
  EXPECT_EQ(started->name, "mirl.exe");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n3\r\n");
}

TEST_F(Program, EveryScreenReturnsToTheMenu) {
  Key("2").Lines({"500", "300", "60", "5", "130", "95", "70", "-23"}).Key("4").Key(KeyEsc);
  Key("3").Lines({"500", "300", "60", "5", "130", "95", "70", "-23"}).Key("2").Key("n").Key(KeyEsc);
  Key("4").Key("1").Lines({"1000"}).Key(KeyEsc);
  for (const char* k : {"5", "6", "7"}) Key(k).Key("6").Key(KeyEnter).Key(KeyEsc).Key(KeyEsc);
  RunProgram();
  ExpectMenu(t);
}

TEST_F(Program, EqualHeatingTemperaturesInTheNetworkScreenDivideByZero) {
  // t1D = T2D: the mixing ratio of the building inlet divides by zero; the
  // trap answers and the main menu comes back.
  Key("5").Key("2").Lines({"70", "", ""}).Key("5").Lines({"", "", ""});
  RunProgram();
  EXPECT_TRUE(ScreenHas("Деление на ноль! Для продолжения нажмите Enter.")) << t.Dump();
  t.keys.Line("");
  RunProgram();
  ExpectMenu(t);
}

TEST_F(Program, APrinterSwitchedOffIsReported) {
  t.printer.failWith = 25;
  Key("4").Key("1").Lines({"1000"}).Key("P");
  RunProgram();
  EXPECT_NE(t.Dump().find("Для продолжения нажмите Enter."), std::string::npos) << t.Dump();
}

}  // namespace
}  // namespace mirl33::test
