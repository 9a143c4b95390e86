#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircond/mirl50/heater_screen.h"
#include "aircond/mirl50/mirl50.h"
#include "menu/frame/handover.h"
#include "menu/frame/screen_test.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl50 {
namespace {

using platform::keys::KeyDown;
using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::keys::KeyUp;
using platform::testing::TestSystem;

const char* const kKeyLine =
    "Редактирование- <Enter>; выход- <Esc>; печать- <P>; N кондиционера- <cтрелки>";

// The program run from the menu, and its screens run until the scripted keys
// run out.
class Program : public frame::testing::ScreenTest {};
class Screen : public frame::testing::ScreenTest {};

// Enter on the five fields keeps the values shown.
void KeepInputs(TestSystem& t) {
  for (int i = 0; i < 5; ++i) t.keys.Key(KeyEnter);
}

// The main walk: the menu, КТЦ-2а with the defaults, printing, Esc to the
// menu, Esc to the menu program with code "5".
TEST_F(Program, SelectPrintAndReturnWithSectionFive) {
  frame::WriteHandover("5");
  t.keys.Key("1");
  KeepInputs(t);
  t.keys.Key(KeyEnter).Key("p").Key(KeyEsc).Key(KeyEsc);
  Mirl50 program;
  RunProgram(program);
  ASSERT_TRUE(started.has_value()) << t.Dump();
  EXPECT_EQ(started->name, "mirl.exe");
  EXPECT_EQ(started->directory, "C:\\MIRL");
  EXPECT_EQ(t.ReadFile(frame::kHandoverPath), " 0             0 \r\n 0             0 \r\n5\r\n");
  // The menu was drawn again on the way out.
  EXPECT_EQ(t.Row(5), "         ПОДБОР ОБОРУДОВАНИЯ ЦЕНТРАЛЬНЫХ КОНДИЦИОНЕРОВ");
  EXPECT_EQ(t.Row(7), "Pасчет воздухонагревателей для КТЦ-2а      - 1");
  EXPECT_EQ(t.Row(8), "Pасчет воздухонагревателей для КТЦ-3       - 2");
  EXPECT_EQ(t.Row(10), "Выход - <Esc>");

  const std::vector<std::string> expected = {
      "",
      "Расчет калориферов кондиционера КТЦ-2а- 10 ",
      "",
      "Калорифер без обводного канала",
      "Расход воздуха, м3/час 10000 ",
      "Начальная температура воздуха, -23.0 С",
      "Конечная температура воздуха,  25.0 С",
      "Начальная температура теплоносителя, 130.0 С",
      "Конечная температура теплоносителя,  70.0 С",
      "",
      "Количество 1-но рядных калориферов уст. последов. по воздуху 3 ",
      "Общее количество воздухонагревателей,  3 шт.",
      "Площадь поверхности теплоотдачи,  49.1 м2",
      "Расчетная теплопроизводительность калориферов,   158.07 кВт",
      "Скорость воздуха,  2.7 м/с",
      "Аеродинамическое сопротивление воздухонагревателей,  128.4 Па",
      "Массовая скорость воздуха,  3.2 кг/м2 сек",
      "Воздухонагреватели по воде включены последовательно",
      "Гидравлическое сопротивление,    9.4 кПа",
      "Скорость воды в трубках калорифера,  0.5 м/с",
      "Общий расход теплоносителя, кг/час 2263.317 ",
      "",
  };
  EXPECT_EQ(t.printer.Lines(), expected);
}

// A switched-off printer is the frame's trap: its message, then the menu.
TEST_F(Program, PrinterOffShowsTheMessageAndTheMenu) {
  frame::WriteHandover("5");
  t.printer.failWith = 25;
  t.keys.Key("1");
  KeepInputs(t);
  t.keys.Key(KeyEnter).Key("P").Key(KeyEnter);
  Mirl50 program;
  RunProgram(program);
  EXPECT_TRUE(keysRanOut);
  EXPECT_EQ(t.Row(5), "         ПОДБОР ОБОРУДОВАНИЯ ЦЕНТРАЛЬНЫХ КОНДИЦИОНЕРОВ");
  EXPECT_TRUE(t.printer.raw.empty());
}

TEST_F(Screen, InputScreenShowsTheDefaultsAtColumnForty) {
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(5), "Расчет калориферов кондиционера КТЦ-2а");
  EXPECT_EQ(t.Row(7), "Расход воздуха, м3/час                 10000");
  EXPECT_EQ(t.Row(8), "Начальная температура воздуха, С      -23");
  EXPECT_EQ(t.Row(9), "Конечная температура воздуха, С        25");
  EXPECT_EQ(t.Row(10), "Начальная температура теплоносителя, С 130");
  EXPECT_EQ(t.Row(11), "Конечная температура теплоносителя, С  70");
}

TEST_F(Screen, Ktc2aResultFillsTheScreenUnderItsTitle) {
  KeepInputs(t);
  t.keys.Key(KeyEnter);
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(2), "Расчет калориферов кондиционера КТЦ-2а- 10");
  EXPECT_EQ(t.Row(4), "Калорифер без обводного канала");
  EXPECT_EQ(t.Row(5), "Расход воздуха,                      10000 м3/час");
  EXPECT_EQ(t.Row(7), "Конечная температура воздуха,         25.0 С");
  EXPECT_EQ(t.Row(9), "Конечная температура теплоносителя,   70.0 С");
  EXPECT_EQ(t.Row(10), "");
  EXPECT_EQ(t.Row(11), "Количество 1-но рядных калориферов уст. последов. по воздуху 3");
  EXPECT_EQ(t.Row(12), "Общее количество воздухонагревателей,    3 шт.");
  EXPECT_EQ(t.Row(17), "Аэродинамическое сопротивление воздухонагревателей,  128.4 Па");
  EXPECT_EQ(t.Row(21), "Общий расход теплоносителя,           2263 кг/час");
  EXPECT_EQ(t.Row(23), kKeyLine);
  EXPECT_EQ(t.ColourAt(23, 1), 10);
  EXPECT_EQ(t.ColourAt(21, 1), 7);
}

// КТЦ-3 shows the outlet state the heaters reach with the heat of that
// state, and prints the typed temperatures and the load.
TEST_F(Screen, Ktc3ShowsReachedOutletsAndPrintsTypedOnes) {
  KeepInputs(t);
  t.keys.Key(KeyEnter).Key("P");
  RunUntilKeysEnd(AirHeatersKtc3);
  EXPECT_EQ(t.Row(2), "Расчет калориферов кондиционера КТЦ-3- 10") << t.Dump();
  EXPECT_EQ(t.Row(7), "Конечная температура воздуха,         37.4 С");
  EXPECT_EQ(t.Row(9), "Конечная температура теплоносителя,   57.6 С");
  EXPECT_EQ(t.Row(10), "");
  EXPECT_EQ(t.Row(12), "Общее количество воздухонагревателей, шт. 3");
  EXPECT_EQ(t.Row(13), "Площадь поверхности теплоотдачи,      55.2 м2");
  EXPECT_EQ(t.Row(14), "Расчетная теплопроизводительность калориферов,   190.85 кВт");
  EXPECT_EQ(t.Row(21), "Общий расход теплоносителя, кг/час 2263.317");
  const std::vector<std::string> lines = t.printer.Lines();
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[1], "Расчет калориферов кондиционера КТЦ-3- 10 ");
  EXPECT_EQ(lines[6], "Конечная температура воздуха,  25.0 С");
  EXPECT_EQ(lines[8], "Конечная температура теплоносителя,  70.0 С");
  EXPECT_EQ(lines[13], "Расчетная теплопроизводительность калориферов,   158.07 кВт");
}

// The largest flows, where the old outlet passes gave up: the outlet state
// of six heaters side by side, with no warning.
TEST_F(Screen, Ktc3LargeFlowShowsItsOutlets) {
  t.keys.Line("165001");
  for (int i = 0; i < 4; ++i) t.keys.Key(KeyEnter);
  t.keys.Key(KeyEnter);
  RunUntilKeysEnd(AirHeatersKtc3);
  EXPECT_EQ(t.Row(2), "Расчет калориферов кондиционера КТЦ-3- 200") << t.Dump();
  EXPECT_EQ(t.Row(7), "Конечная температура воздуха,         75.8 С");
  EXPECT_EQ(t.Row(9), "Конечная температура теплоносителя,   24.5 С");
  EXPECT_EQ(t.Row(10), "");
  EXPECT_EQ(t.Row(12), "Общее количество воздухонагревателей, шт. 6");
  EXPECT_EQ(t.Row(14), "Расчетная теплопроизводительность калориферов,  4585.51 кВт");
}

// Water paths in parallel: their line stands under the series line, and
// the key line follows the water flow.
TEST_F(Screen, Ktc3ParallelWaterPaths) {
  t.keys.Line("46000").Line("-30").Line("-16").Line("110").Line("96").Key(KeyEnter);
  RunUntilKeysEnd(AirHeatersKtc3);
  EXPECT_EQ(t.Row(2), "Расчет калориферов кондиционера КТЦ-3- 63") << t.Dump();
  EXPECT_EQ(t.Row(7), "Конечная температура воздуха,         24.8 С");
  EXPECT_EQ(t.Row(9), "Конечная температура теплоносителя,   62.7 С");
  EXPECT_EQ(t.Row(14), "Расчетная теплопроизводительность калориферов,   830.47 кВт");
  EXPECT_EQ(t.Row(18), "Воздухонагреватели по воде включены последовательно");
  EXPECT_EQ(t.Row(19), "в каждом ряду. Паралельно включенных рядов  2");
  EXPECT_EQ(t.Row(21), "Скорость воды в трубках калорифера,    1.4 м/с");
  EXPECT_EQ(t.Row(22), "Общий расход теплоносителя, кг/час 15090.25");
  EXPECT_EQ(t.Row(23), "");
  EXPECT_EQ(t.Row(24), kKeyLine);
  EXPECT_EQ(t.ColourAt(24, 1), 10);
}

// A water flow far below what one heater could take: the water leaves
// close to the entering air, and the velocity warning is shown in colour 12.
TEST_F(Screen, Ktc3LowWaterVelocityWarns) {
  t.keys.Key(KeyEnter).Line("15").Line("18").Key(KeyEnter).Line("85").Key("2");
  RunUntilKeysEnd(AirHeatersKtc3);
  EXPECT_EQ(t.Row(7), "Конечная температура воздуха,         21.8 С") << t.Dump();
  EXPECT_EQ(t.Row(9), "Конечная температура теплоносителя,   29.3 С");
  EXPECT_EQ(t.Row(20), "Скорость воды в трубках калорифера,    0.0 м/с");
  EXPECT_EQ(t.Row(21), "Скорость воды меньше минимально допустимой (0.2 м/с)!");
  EXPECT_EQ(t.ColourAt(21, 1), 12);
  EXPECT_EQ(t.Row(22), "Общий расход теплоносителя, кг/час 193.1468");
  EXPECT_EQ(t.ColourAt(22, 1), 7);
}

// Printing before any result prints the title and the inputs, and nothing
// fails.
TEST_F(Screen, PrintingWithoutAResultPrintsTheInputs) {
  KeepInputs(t);
  t.keys.Key(KeyEsc).Key("P");
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(12), "");
  EXPECT_EQ(t.Row(13), kKeyLine);
  const std::vector<std::string> expected = {
      "",
      "Расчет калориферов кондиционера КТЦ-2а",
      "",
      "Калорифер без обводного канала",
      "Расход воздуха, м3/час 10000 ",
      "Начальная температура воздуха, -23.0 С",
      "Конечная температура воздуха,  25.0 С",
      "Начальная температура теплоносителя, 130.0 С",
      "Конечная температура теплоносителя,  70.0 С",
      "",
  };
  EXPECT_EQ(t.printer.Lines(), expected);
}

// After a result, going back to edit and leaving the type screen with Esc
// drops the result: what is printed then are the new inputs alone.
TEST_F(Screen, EditedInputsDropTheResultForPrinting) {
  KeepInputs(t);
  t.keys.Key(KeyEnter).Key(KeyEnter).Line("20000");
  for (int i = 0; i < 4; ++i) t.keys.Key(KeyEnter);
  t.keys.Key(KeyEsc).Key("P");
  RunUntilKeysEnd(AirHeatersKtc2a);
  const std::vector<std::string> lines = t.printer.Lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[4], "Расход воздуха, м3/час 20000 ");
}

// Temperatures each field accepts but that contradict each other are
// refused under the input screen, before the type screen; printing then
// gives the inputs, Enter goes back to editing.
TEST_F(Screen, ContradictoryTemperaturesAreRefusedAtEntry) {
  t.keys.Key(KeyEnter).Line("30");  // t1 above the kept t2 = 25
  for (int i = 0; i < 3; ++i) t.keys.Key(KeyEnter);
  t.keys.Key("P").Key(KeyUp).Key(KeyEnter);
  RunUntilKeysEnd(AirHeatersKtc2a);
  // Back on the input screen with the value kept.
  EXPECT_EQ(t.Row(8), "Начальная температура воздуха, С       30");
  const std::vector<std::string> lines = t.printer.Lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[5], "Начальная температура воздуха,  30.0 С");
}

TEST_F(Screen, ContradictionMessageUnderTheInputs) {
  t.keys.Key(KeyEnter).Key(KeyEnter).Key(KeyEnter).Line("60");  // tw1 below the kept tw2 = 70
  t.keys.Key(KeyEnter);
  RunUntilKeysEnd(AirHeatersKtc3);
  EXPECT_EQ(t.Row(10), "Начальная температура теплоносителя, С 60") << t.Dump();
  EXPECT_EQ(t.Row(13), "Ошибка исходных данных!");
  EXPECT_EQ(t.ColourAt(13, 1), 12);
  EXPECT_EQ(t.Row(15), kKeyLine);
}

// Values typed stay for the visit; a new visit from the menu starts from the
// defaults again.
TEST_F(Screen, NewVisitStartsFromTheDefaults) {
  t.keys.Line("20000");
  for (int i = 0; i < 4; ++i) t.keys.Key(KeyEnter);
  t.keys.Key(KeyEsc).Key(KeyEnter);  // no computation, back to the inputs
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(7), "Расход воздуха, м3/час                 20000");
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(7), "Расход воздуха, м3/час                 10000");
}

// Each field's own test: a value it refuses leaves the old one.
TEST_F(Screen, FieldTestsWithinOneVisit) {
  // L -5; t1 0; t2 -30, below t1; tw1 20, below t2; tw2 140, above tw1.
  // Then Esc on the type screen and Enter to see the values again.
  t.keys.Line("-5").Line("0").Line("-30").Line("20").Line("140").Key(KeyEsc).Key(KeyEnter);
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(7), "Расход воздуха, м3/час                 10000");
  EXPECT_EQ(t.Row(8), "Начальная температура воздуха, С      -23");
  EXPECT_EQ(t.Row(9), "Конечная температура воздуха, С        25");
  EXPECT_EQ(t.Row(10), "Начальная температура теплоносителя, С 130");
  EXPECT_EQ(t.Row(11), "Конечная температура теплоносителя, С  70");
}

TEST_F(Screen, FlowAboveEverySizeWarnsUnderTheTypeScreen) {
  t.keys.Line("200000");
  for (int i = 0; i < 4; ++i) t.keys.Key(KeyEnter);
  t.keys.Key(KeyEnter).Key(KeyDown);
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(5), "Расчет калориферов кондиционера КТЦ-2а");
  EXPECT_EQ(t.Row(7), "Выберите тип калорифера:");
  EXPECT_EQ(t.Row(12), "Расход воздуха больше максимального!");
  EXPECT_EQ(t.ColourAt(12, 1), 12);
  EXPECT_EQ(t.Row(14), kKeyLine);
}

// The arrows step the size within the series and compute again; past the
// ends they do nothing.
TEST_F(Screen, ArrowsStepTheSize) {
  KeepInputs(t);
  t.keys.Key(KeyEnter).Key(KeyDown).Key(KeyUp);
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(2), "Расчет калориферов кондиционера КТЦ-2а- 20");

  TestSystem t3;
  t3.keys.Line("250000");
  for (int i = 0; i < 4; ++i) t3.keys.Key(KeyEnter);
  t3.keys.Key(KeyEnter).Key(KeyUp).Key(KeyDown);
  RunUntilKeysEnd(AirHeatersKtc3);
  EXPECT_EQ(t3.Row(2), "Расчет калориферов кондиционера КТЦ-3- 200") << t3.Dump();
}

// A size the arrows reach but that has no result shows its title and the
// reason.
TEST_F(Screen, ArrowToASizeWithoutResult) {
  t.keys.Line("15001").Line("-40").Line("60").Line("68").Line("63").Key(KeyEnter);
  t.keys.Key(KeyDown);
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(2), "Расчет калориферов кондиционера КТЦ-2а- 10");
  EXPECT_EQ(t.Row(4), "Калорифер без обводного канала");
  EXPECT_EQ(t.Row(5), "Более 4-х рядов воздухонагревателей не применяется!") << t.Dump();
  EXPECT_EQ(t.ColourAt(5, 1), 12);
  EXPECT_EQ(t.Row(7), kKeyLine);
}

TEST_F(Screen, TypeTwoFromTheTypeScreen) {
  KeepInputs(t);
  t.keys.Key("2");
  RunUntilKeysEnd(AirHeatersKtc2a);
  EXPECT_EQ(t.Row(4), "Калорифер с  обводным  каналом");
}

}  // namespace
}  // namespace mirl50
