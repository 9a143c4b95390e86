// The whole program under its frame: the menu, a walk through one graph back
// to the menu program, and an error the trap answers.
#include "heatsupply/mirl34/tests/harness.h"

namespace mirl34::test {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;

using Program = Harness;

// Checks the whole menu, blank rows included, so anything a screen left behind on these rows makes
// it fail.
void ExpectMenu(const platform::testing::TestSystem& t) {
  EXPECT_EQ(t.Row(5), "РЕЖИМЫ РЕГУЛИРОВАНИЯ В СИСТЕМАХ ТЕПЛОПОТРЕБЛЕНИЯ") << t.Dump();
  EXPECT_EQ(t.Row(6), "");
  EXPECT_EQ(t.Row(7), "Отопительный температурный график                                      - 1");
  EXPECT_EQ(t.Row(8), "Повышенный температурный график                                        - 2");
  EXPECT_EQ(t.Row(9), "Определение фактических расходов теплоносителя по температурным данным - 3");
  EXPECT_EQ(t.Row(10), "Экономия теплоты в период 'срезки' температурного графика              - 4");
  EXPECT_EQ(t.Row(11), "");
  EXPECT_EQ(t.Row(12), "Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(12, 1), 10);
  EXPECT_EQ(t.ColourAt(7, 1), 7);
}

TEST_F(Program, MenuIgnoresOtherKeys) {
  for (const char* k : {"5", "0", "a"}) Key(k);
  RunProgram();
  ExpectMenu(t);
}

// The refused input of key 3 (140 is above 130) must not wait for a key. If it did, it would take
// the last Esc, which is meant for the menu, and the menu program would not be started.
TEST_F(Program, WalkThroughTheHeatingGraphBackToTheMenuProgram) {
  Key("1").Lines({"130", "95", "70", "-23", "18"}).Key(KeyEsc);
  Key("3").Lines({"130", "140", "70"});  // refused: back to the menu at once
  Key(KeyEsc);
  RunProgram();
  // Asserted, not just expected, because the lines below dereference it.
  ASSERT_TRUE(started) << t.Dump();
  EXPECT_EQ(started->directory, "C:\\MIRL");
  EXPECT_EQ(started->name, "mirl.exe");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n3\r\n");
}

// The three screens run one after another in a single program, so each must come back to a menu
// that still takes keys.
TEST_F(Program, EveryScreenReturnsToTheMenu) {
  Key("2").Lines({"130", "95", "70", "60", "5", "-23", "18", "1000", "250"}).Key(KeyEsc);
  Key("4").Lines({"-23", "-1.1", "18", "130", "70", "95"}).Key(KeyEsc);
  Key("3").Lines({"130", "95", "70", "-23", "-10", "18", "500", "98", "55"}).Key(KeyEsc);
  RunProgram();
  ExpectMenu(t);
}

// Equal temperatures pass the input checks, since only a reversed order is refused there. The
// division by zero then arises in the calculation, and the frame has to answer it with its
// message.
TEST_F(Program, EqualNetworkAndHeatingTemperaturesDivideByZero) {
  // 100/100/100: the graph's denominator T1D - tm is zero.
  Key("1").Lines({"100", "100", "100", "-23", "18"});
  RunProgram();
  EXPECT_TRUE(ScreenHas("Деление на ноль! Для продолжения нажмите Enter.")) << t.Dump();
  t.keys.Line("");
  RunProgram();
  ExpectMenu(t);
}

TEST_F(Program, APrinterSwitchedOffIsReported) {
  t.printer.failWith = 25;
  Key("4").Lines({"-23", "-1.1", "18", "130", "70", "95"}).Key("P");
  RunProgram();
  // The text is searched for in the whole screen, so the test does not depend on the row of the
  // message.
  EXPECT_NE(t.Dump().find("Для продолжения нажмите Enter."), std::string::npos) << t.Dump();
}

}  // namespace
}  // namespace mirl34::test
