// The whole program under its frame: the menu, a walk through one selection
// back to the menu program, and an error the trap answers.
#include <string>
#include <vector>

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

// Slips the screens used to take and then end in the error trap (losing
// every corrected input): a network supply typed below its return, a heating
// supply at or below the network return, a supply so low that the start of
// the indoor temperature overshot below the outdoor one. Each is refused or
// computed; the page of hours comes up with the indoor temperature between
// the outdoor one and the design indoor one.
TEST_F(Program, RegimeDataSlipsAreRefusedOrComputed) {
  struct Case {
    const char* what;
    const char* regime;
    std::vector<std::vector<const char*>> screens;  // a menu key, then its lines
    float outdoor;
  };
  const Case cases[] = {
      {"supply 23 below the return 70", "5", {{"5", "23", "", "", "", "", ""}}, 0},
      {"heating supply at the network return", "5", {{"2", "70", "", ""}, {"5", "", "", "", "", "", ""}}, 0},
      {"heating supply below the network return", "6", {{"2", "50", "", ""}}, 0},
      {"-23 outdoors, supply 40", "5", {{"1", "", "-23", "", ""}, {"5", "", "", "40", "", "", ""}}, -23},
      {"-20 outdoors, supply 37, sequential", "7", {{"1", "", "-20", "", ""}, {"5", "", "", "37", "", "", ""}}, -20},
  };
  for (const Case& c : cases) {
    Key(c.regime);
    for (const auto& screen : c.screens) {
      Key(screen[0]);
      for (size_t i = 1; i < screen.size(); ++i) t.keys.Line(screen[i]);
    }
    Key("6");
    RunProgram();
    EXPECT_FALSE(ScreenHas("Для продолжения нажмите Enter.")) << c.what << "\n" << t.Dump();
    const int first = std::string(c.regime) == "5" ? 11 : 12;
    for (int row = first; row < first + 12; ++row) {
      const std::string line = t.Row(row);
      const size_t bar = line.find("│");
      ASSERT_NE(bar, std::string::npos) << c.what << " row " << row << "\n" << t.Dump();
      const double ti = std::stod(line.substr(bar + std::string("│").size(), 4));
      EXPECT_GT(ti, c.outdoor) << c.what << " row " << row;
      EXPECT_LT(ti, 18.5) << c.what << " row " << row;
    }
  }
}

// The refused heating supplies keep the design one: the building inlet's
// loss is still that of a 130/95/70 elevator, 1.4 (1 + 1.4)^2 1 + 0.5.
TEST_F(Program, RefusedHeatingSupplyKeepsTheInletLoss) {
  Key("5").Key("2").Lines({"70", "", ""}).Key("2").Lines({"50", "", ""}).Key("5").Lines({"", "", ""});
  RunProgram();
  EXPECT_EQ(t.Row(12), "Потери давления в узле ввода зданий, м.в.ст. 8.564") << t.Dump();
}

TEST_F(Program, APrinterSwitchedOffIsReported) {
  t.printer.failWith = 25;
  Key("4").Key("1").Lines({"1000"}).Key("P");
  RunProgram();
  EXPECT_NE(t.Dump().find("Для продолжения нажмите Enter."), std::string::npos) << t.Dump();
}

}  // namespace
}  // namespace mirl33::test
