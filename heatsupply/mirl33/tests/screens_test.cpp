// The screens on the virtual screen with scripted keys.
#include "heatsupply/mirl33/regime_screens.h"
#include "heatsupply/mirl33/screens.h"
#include "heatsupply/mirl33/tests/harness.h"
#include "heatsupply/mirl33/regime.h"
#include "menu/frame/input.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl33::test {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;

using Screens = Harness;

// Answers to the eight selection questions in the order they are asked: heating load, hot-water
// load, hot and cold water temperatures, network supply, heating supply, return, outdoor
// temperature. Tests that need other data repeat the list with single values changed, so a change
// in the order of the questions has to be made in each of those lists too.
const std::initializer_list<const char*> kDesign = {"500", "100", "55", "5", "130", "95", "70", "-23"};

TEST_F(Screens, ParallelSelectionResult) {
  // The key after the eight values chooses the heater length, here 2 m, which row 11 shows back.
  // The later selections answer the same question with "2" or "4".
  Lines(kDesign).Key("2");
  RunUntilKeysEnd(SelectParallel);
  EXPECT_EQ(t.Row(1), "ПОДБОР ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЯ ПРИСОЕДИНЕННОГО ПО ПАРАЛЕЛЬНОЙ СХЕМЕ") << t.Dump();
  EXPECT_EQ(t.Row(2), "Расчетный расход теплоты на отопление,    500.0 кВт");
  EXPECT_EQ(t.Row(5), "Температура холодной воды,  5.0 C");
  EXPECT_EQ(t.Row(10), "Расчетная температура наружного воздуха, -23.0 С");
  EXPECT_EQ(t.Row(11), "длинa теплообменников:  2 - метровые");
  EXPECT_EQ(t.Row(12), "Температура наружного воздуха в зоне 'срезки',   0.84 C");
  EXPECT_EQ(t.Row(13), "Температура теплоносителя в обратном трубопроводе с/о,  44.9 C");
  EXPECT_EQ(t.Row(17), "Тип устанавливаемых теплообменников:  1 ОСТ34-588-68");
  EXPECT_EQ(t.Row(19), "( паралельных рядов-  1 , последовательно в ряду,  6  шт )");
  EXPECT_EQ(t.Row(24), "Для продолжения нажмите <Enter>, для выхода- <Esc>");
  EXPECT_EQ(t.ColourAt(24, 1), 10);
  // No print in this scheme.
  Key("P");
  RunUntilKeysEnd(SelectParallel);
  EXPECT_TRUE(t.printer.Lines().empty());
}

TEST_F(Screens, SelectionWithoutLoadGoesStraightToTheContinuePrompt) {
  // With a heating load of 0 the script has no length key: the Enter straight after the eighth
  // value already answers the continue prompt. If the length were still asked, Enter would go to
  // that question instead.
  Lines({"0", "100", "55", "5", "130", "95", "70", "-23"}).Key(KeyEnter);
  RunUntilKeysEnd(SelectParallel);
  // Enter asks everything again.
  EXPECT_EQ(t.Row(5), "ПОДБОР ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЯ ПРИСОЕДИНЕННОГО ПО ПАРАЛЕЛЬНОЙ СХЕМЕ") << t.Dump();
  EXPECT_TRUE(ScreenHas("Расчетный расход теплоты на отопление, кВт            ?"));
  Lines({"0", "100", "55", "5", "130", "95", "70", "-23"}).Key(KeyEsc);
  // The same data again, now with Esc at the prompt. RunToEnd is used here because Esc must make
  // the screen return, while after Enter it stays waiting for its first answer.
  RunToEnd(SelectParallel);
}

TEST_F(Screens, HotWaterAtSeventyIsImpossible) {
  // Only the third value differs from kDesign. At the break of the graph the network water is at
  // 70 C, so tap water wanted at 70 leaves no temperature difference at the hot end of the heater
  // and no surface could be computed.
  Lines({"500", "100", "70", "5", "130", "95", "70", "-23"}).Key("4");
  RunUntilKeysEnd(SelectParallel);
  EXPECT_TRUE(ScreenHas("Расчет невозможен! Измение исходные данные.")) << t.Dump();
}

TEST_F(Screens, MixedSelectionPrints) {
  // The lower-case "p" must print just as "P" does in the other tests.
  Lines({"500", "300", "60", "5", "130", "95", "70", "-23"}).Key("4").Key("p");
  RunUntilKeysEnd(SelectTwoStageMixed);
  EXPECT_EQ(t.Row(1), "ПОДБОР ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЕЙ ПРИСОЕДИНЕННЫХ ПО СМЕШАННОЙ СХЕМЕ") << t.Dump();
  EXPECT_TRUE(ScreenHas("Температура теплоносиеля в обратном трубопроводе с/о, C 44.8"));
  EXPECT_TRUE(ScreenHas("Запас по площади поверхности теплообмена 2-й ступени"));
  const auto lines = t.printer.Lines();
  ASSERT_GE(lines.size(), 30u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "ПОДБОР ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЕЙ ПРИСОЕДИНЕННЫХ ПО СМЕШАННОЙ СХЕМЕ");
  EXPECT_EQ(lines[3], "Расчетный расход теплоты на отопление,    500.0 кВт");
  EXPECT_EQ(lines[8], "Расчетная температура теплоносителя системы отопления:");
  EXPECT_EQ(lines[11], "Расчетная температура наружного воздуха, -23.0 С");
  // rfind with position 0 is a prefix test: only the label is checked, and the computed
  // temperature after it is left open.
  EXPECT_EQ(lines[12].rfind("Температура наружного воздуха в зоне 'срезки', C", 0), 0u);
  EXPECT_EQ(lines.back(), "");
}

TEST_F(Screens, SequentialSupplyQuestion) {
  Lines({"500", "300", "60", "5", "130", "95", "70", "-23"}).Key("2");
  Key("Y").Lines({"70"});   // refused
  Key("y").Lines({"131"});  // refused: above T1
  // "N" declines a change, so after the two refusals the computed supply must still be the one in
  // force on the result page.
  Key("N");
  RunUntilKeysEnd(SelectTwoStageSequential);
  EXPECT_EQ(t.Row(1), "ПОДБОР ТЕПЛООБМЕННИКОВ ПРИСОЕДИНЕННЫХ ПО ПОСЛЕДОВАТЕЛЬНОЙ ДВУХСТУПЕНЧАТОЙ СХЕМЕ") << t.Dump();
  // The hot-water load shown is the one entered, not 1.2 times it.
  EXPECT_EQ(t.Row(3), "Расчетный расход теплоты на горячее водоснабжение,    300.0 кВт");
  // The raised load is 1.2 x 300 = 360 kW. The water leaves the first stage at about 44.9 - 10 =
  // 34.9 C, so the second stage gives 360 (60 - 34.9) / 55, about 164.3 kW. The heating flow
  // carries 500 / 60 kW per degree, which adds about 19.72 to 70 C.
  EXPECT_EQ(t.Row(7), "Температура теплоносителя в подающем трубопроводе т/с, C 89.71928");
  EXPECT_TRUE(ScreenHas("Запас по площади поверхности теплоомена 1-й ступени"));
}

TEST_F(Screens, SequentialRefusedValueAsksAgain) {
  Lines({"500", "300", "60", "5", "130", "95", "70", "-23"}).Key("2");
  Key("Y").Lines({"65"});
  RunUntilKeysEnd(SelectTwoStageSequential);
  const std::string d = t.Dump();
  // The script ends after the refused 65, so the question must have been written twice with the
  // same computed value. The second search starts one byte past the first hit in order not to find
  // it again.
  const auto first = d.find("по повышенному графику, C 89.71928");
  ASSERT_NE(first, std::string::npos) << d;
  EXPECT_NE(d.find("по повышенному графику, C 89.71928", first + 1), std::string::npos) << d;
}

TEST_F(Screens, StorageTankForMondayAndPrint) {
  ProfileState p;
  // "1" picks Monday, and 1000 kg/h is the mean over the week. Row 8 shows Monday's own mean, 898,
  // and not the number typed.
  Key("1").Lines({"1000"}).Key("P");
  RunUntilKeysEnd([&] { StorageTankVolume(p); });
  EXPECT_EQ(p.day, 1);
  EXPECT_EQ(t.Row(5), "РАСЧЕТ НЕОБХОДИМОГО ОБЪЕМА БАКОВ-АККУМУЛЯТОРОВ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Среднестатистические данные за понедельник");
  EXPECT_EQ(t.Row(8), "Cреднесуточный расход горячей воды  898  кг/час.");
  EXPECT_EQ(t.Row(9), "Среднечасовой коеффициент неравномерности водопотребления  0.51");
  EXPECT_EQ(t.Row(11), "Минимальный объем баков-акумуляторов открытого типа, м3 5");
  EXPECT_EQ(t.Row(12), "Минимальный объем баков-акумуляторов закрытого типа, м3 13.8");
  EXPECT_EQ(t.Row(14), "Для продолжения нажмите- <Enter>, для выхода- <Esc>, для печати- <P>");
  const auto lines = t.printer.Lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1], "РАСЧЕТ НЕОБХОДИМОГО ОБЪЕМА БАКОВ-АККУМУЛЯТОРОВ");
  EXPECT_EQ(lines[3], "Среднестатистические данные за понедельник");
  // The printed line ends in a space that the expected text of screen row 12 does not have.
  EXPECT_EQ(lines[8], "Минимальный объем баков-акумуляторов закрытого типа, м3 13.8 ");
}

TEST_F(Screens, TankMeanOfZeroIsAskedAgain) {
  ProfileState p;
  // Neither 0 nor a negative mean is accepted. Both lines are used up and the question is still on
  // the screen when the script ends.
  Key("6").Lines({"0", "-5"});
  RunUntilKeysEnd([&] { StorageTankVolume(p); });
  EXPECT_EQ(t.Row(7), "Среднестатистические данные за суботу");
  EXPECT_TRUE(ScreenHas("Введите среднесуточный (за неделю) расход горячей воды, кг/час?")) << t.Dump();
}

TEST_F(Screens, OwnScheduleOfZerosGivesNoVolume) {
  ProfileState p;
  Key("n");
  // The ratios are each hour's flow over the mean flow, and here that mean is 0. The screen must
  // still come through to a result, a volume of 0, instead of failing on the division.
  for (int h = 0; h < 24; ++h) Lines({"0"});
  Lines({"700"});
  RunUntilKeysEnd([&] { StorageTankVolume(p); });
  // Day 0 stands for the user's own schedule, and the days of the week start at 1 with Monday.
  EXPECT_EQ(p.day, 0);
  EXPECT_EQ(t.Row(7), "Свои среднестатистические данные") << t.Dump();
  EXPECT_EQ(t.Row(11), "Минимальный объем баков-акумуляторов открытого типа, м3 0");
}

TEST_F(Screens, OwnScheduleBecomesRatios) {
  HotWaterProfile p = BuiltInProfile();
  Lines({"-3"});  // a negative flow is asked again
  // The refused -3 must not use up an hour, so 25 lines are scripted for 24 hours. The mean is (12
  // x 50 + 12 x 150) / 24 = 100, which makes the ratios 0.5 and 1.5. They are stored under day 0,
  // the second argument of Ratio.
  for (int h = 1; h <= 24; ++h) Lines({h <= 12 ? "50" : "150"});
  float mean = 0;
  RunToEnd([&] { mean = EnterOwnSchedule(p); });
  EXPECT_EQ(mean, 100);
  EXPECT_FLOAT_EQ(p.Ratio(1, 0), 0.5f);
  EXPECT_FLOAT_EQ(p.Ratio(24, 0), 1.5f);
  EXPECT_EQ(t.Row(3), "ВВОД ДАННЫХ ПО ИНДИВИДУАЛЬНОМУ ГРАФИКУ РАСХОДА ГОРЯЧЕЙ ВОДЫ");
  // Row 7 holds the question for the current hour during entry and must be blank once the last
  // hour is in.
  EXPECT_EQ(t.Row(7), "");
}

TEST_F(Screens, OwnScheduleRowSeven) {
  HotWaterProfile p = BuiltInProfile();
  // Two answers fill the hours 0 to 1 and 1 to 2, so the script runs out at the third question.
  Lines({"10", "10"});
  RunUntilKeysEnd([&] { EnterOwnSchedule(p); });
  EXPECT_EQ(t.Row(7), "от 2  до  3 часов ?") << t.Dump();
}

TEST_F(Screens, ClimateScreenOpensTheTimeConstantCalculator) {
  RegimeInputs in;
  // An empty line keeps a value. The -1 given for the fourth one, the time constant, opens the
  // calculator, where "5" takes 4.5 and "Q" leaves. The climate screen then asks its four values
  // from the start, which is why four more lines follow.
  Lines({"", "", "", "-1"});
  Key("5").Lines({"4.5"}).Key("Q");
  Lines({"-25", "-5", "", ""});
  RunToEnd([&] { ClimateScreen(in); });
  EXPECT_EQ(in.tau, 4.5f);
  EXPECT_EQ(in.toD, -25);
  EXPECT_EQ(in.tn, -5);
  EXPECT_EQ(t.Row(5), "ПАРАМЕТРЫ КЛИМАТА И ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ ЗДАНИЯ");
  EXPECT_EQ(t.Row(10), "Постоянная времени переходного процесса, час 4.5");
  // An outdoor temperature above the indoor one is not taken.
  Lines({"25", "30", "", ""});
  RunToEnd([&] { ClimateScreen(in); });
  EXPECT_EQ(in.toD, -25);
  EXPECT_EQ(in.tn, -5);
}

TEST_F(Screens, TimeConstantScreens) {
  float tau = 3.7f;
  Key("1").Lines({"2", "", "200", "", ""});  // velocity, then length, then back
  Key("5");
  RunUntilKeysEnd([&] { TimeConstantCalculator(tau); });
  // 200 m at 2 m/s takes 100 s, which is 1.666667 minutes.
  EXPECT_EQ(t.Row(7), "Транспортное запаздывание в тепловой сети, мин 1.666667") << t.Dump();
  EXPECT_EQ(t.Row(12), "Расчетное значение постоянной времени переходных процессов, час 3.715271");
  // The calculated 3.715271 does not replace the constant in force. The script stops at the entry
  // opened by "5" before a value is typed, so 3.7 stays.
  EXPECT_EQ(t.Row(13), "Действующее значение постоянной времени, час 3.7");
}

TEST_F(Screens, HeaterScreenTests) {
  StageData s;
  // The answers are type, sections in a row, rows and plugged tubes. 23 lies outside the 1 to 22
  // of the catalogue and leaves type 1, and 0.5 leaves no tube plugged.
  Lines({"23", "", "", "0.5"});
  RunToEnd([&] { HeaterScreen(s); });
  EXPECT_EQ(s.type, 1);
  EXPECT_EQ(s.plugged, 0);
  EXPECT_EQ(t.Row(3), "Tип теплообменников (01-22) ОСТ34-588-68 1") << t.Dump();
  EXPECT_EQ(t.Row(6), "Oбщее число трубок, шт 24");
  Lines({"2.4", "3", "2", "5"});
  RunToEnd([&] { HeaterScreen(s); });
  EXPECT_EQ(s.type, 2);
  EXPECT_EQ(s.sections, 3);
  EXPECT_EQ(s.rows, 2);
  EXPECT_EQ(s.plugged, 5);
  // Plugging every tube leaves the old value.
  Lines({"", "", "", "24"});
  // 3 sections in 2 rows at four tubes a section make 24 tubes, so 24 is the smallest number that
  // would leave no tube open. The 5 set before must survive.
  RunToEnd([&] { HeaterScreen(s); });
  EXPECT_EQ(s.plugged, 5);
}

TEST_F(Screens, NetworkScreenAtTheStartValuesKeepsTheDifferentials) {
  RegimeInputs in;
  Lines({"", "", "", "", "", ""});
  RunToEnd([&] { HeatNetworkScreen(in); });
  EXPECT_EQ(t.Row(10), "Необходимая температура теплоносителя в подающем трубопроводе, С 72.2386") << t.Dump();
  EXPECT_EQ(t.Row(12), "Потери давления в узле ввода зданий, м.в.ст. 8.564");
  EXPECT_EQ(t.Row(13), "Необходимый перепад давлений на входе в кварт-ю теплосеть м.в.ст. 8.564");
  EXPECT_EQ(t.Row(14), "Перепад давлений создаваемый сетевыми насосами котельной м.в.ст. 9.064");
  // The pump differential is kept at least 0.5 above the required one: 8.564 + 0.5.
  EXPECT_EQ(in.dPreq, 8.564f);
  EXPECT_EQ(in.dPpump, 9.064f);
  // Typed values below the limits are ignored; a larger loss raises both.
  in.dPloss = 2;
  Lines({"", "", "", "5", "5", ""});
  RunToEnd([&] { HeatNetworkScreen(in); });
  // 5.76 is (1 + 1.4) squared, where 1.4 = (130 - 95) / (95 - 70) is the mixing ratio of the
  // elevator. With a loss of 2 the required differential becomes 16.628 and the pump's 17.128,
  // both well above the typed 5.
  EXPECT_NEAR(in.dPreq, 1.4 * 5.76 * 2 + 0.5, 1e-4);
  EXPECT_NEAR(in.dPpump, in.dPreq + 0.5, 1e-4);
}

TEST_F(Screens, HotWaterScreenShowsTheDay) {
  RegimeInputs in;
  ProfileState p;
  Key("3").Lines({"200", "", "", "-1"});
  RunToEnd([&] { HotWaterScreen(in, p); });
  EXPECT_EQ(p.day, 3);
  EXPECT_EQ(in.Gm, 200);
  // The -1 is refused, so the tank volume stays 0.
  EXPECT_EQ(in.Vmax, 0);
  EXPECT_EQ(t.Row(2), "ПАРАМЕТРЫ СИСТЕМЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ");
  EXPECT_EQ(t.Row(8), "───────┬──────┬───────╥───────┬──────┬───────┐");
  // The table is drawn before the new mean flow is typed, so its flows still belong to 100 kg/h:
  // 0.353 x 100 = 35.3 and 1.247 x 100 = 124.7, not twice that.
  EXPECT_EQ(t.Row(17), "  5: 6 │ 0.353│   35.3║ 17:18 │ 1.247│  124.7│") << t.Dump();
}

TEST_F(Screens, ParallelRegimePageAndPrint) {
  ProfileState p;
  Key("6").Key("P");
  RunUntilKeysEnd([&] { RegimeParallel(p); });
  EXPECT_EQ(t.Row(1), "       РЕЖИМЫ РАБОТЫ ПАРАЛЕЛЬНОЙ СХЕМЫ ТЕПЛООБМЕННИКОВ ТЕПЛОВОГО ПУНКТА") << t.Dump();
  // Some expected texts have Latin letters among the Cyrillic ones, such as the "o" in the second
  // word here. Copy such strings from the screen's source, since a retyped one looks the same and
  // does not compare equal.
  EXPECT_EQ(t.Row(3), "Тип устанoвленных теплообменников:  1 ОСТ34-588-68");
  EXPECT_EQ(t.Row(4), "Общее количество теплообменников 6 шт. (рядов 1 , в ряду 6 шт.)");
  EXPECT_EQ(t.Row(5), "Объем баков-акумуляторов 0 м3. Постоянная времени зданий 3.7  час.");
  EXPECT_EQ(t.Row(6), "Температуры: наружного воздуха  0 C, теплоносителя в т/с 72 C");
  EXPECT_EQ(t.Row(8), " Время │ tв │ tгв │ tпв │ t2  │ t2co│ Gгв  │ Gсети│ Gco  │ dPтр  │  dPs  │ Vб");
  // A page holds twelve hours, in this scheme on rows 11 to 22. On paper the first of them has
  // index 12.
  EXPECT_EQ(t.Row(11).substr(0, 10), "  0: 1 │");
  EXPECT_EQ(t.Row(22).substr(0, 10), " 11:12 │");
  EXPECT_EQ(t.Row(24), "Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <Р>");
  const auto lines = t.printer.Lines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[1], "       РЕЖИМЫ РАБОТЫ ПАРАЛЕЛЬНОЙ СХЕМЫ ТЕПЛООБМЕННИКОВ ТЕПЛОВОГО ПУНКТА");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[12].substr(0, 10), "  0: 1 │");
}

TEST_F(Screens, FirstPageShowsTheHoursFromTheStartValues) {
  // Key 6 straight after entry: the page must be the day computed from the
  // start values with the base values taken once (the relative-load search
  // starting at 0.5, the indoor temperature relaxed once from 18).
  ProfileState p;
  Key("6");
  RunUntilKeysEnd([&] { RegimeMixed(p); });
  std::vector<std::string> shown;
  // The rows of hours start at 12 here, one lower than on the page of the parallel scheme.
  for (int row = 12; row <= 23; ++row) shown.push_back(t.Row(row));
  platform::testing::TestSystem fresh;
  RegimeInputs in;
  RegimeState st;
  ASSERT_TRUE(BaseValues(Scheme::Mixed, in, st));
  // The order matters: BaseValues fills the state, StartFirstPage prepares it for the first page,
  // and the hours must then run upwards from 1, because each one carries on from the state the
  // hour before left in st.
  StartFirstPage(in, st);
  const HotWaterProfile profile = BuiltInProfile();
  for (int h = 1; h <= 12; ++h) {
    HourRow r;
    ASSERT_TRUE(RegimeHour(Scheme::Mixed, in, profile, 1, h, st, r));
    const std::string line = platform::Using(
        " ##:## │##.#│###.#│###.#│###.#│###.#│####.#│####.#│####.#│###.## │###.## │###"_cp,
        {r.from, r.to, r.ti, r.tw, r.col5, r.col6, r.T2h, r.Gw, r.col9, r.G, r.dPt, r.dPheat, r.tank});
    // The comparison is on the formatted text, so column widths and rounding are checked along
    // with the numbers. The picture is in code page 866 and is converted back because Row gives
    // UTF-8.
    EXPECT_EQ(shown[h - 1], platform::ToUtf8(line)) << h;
  }
}

TEST_F(Screens, RegimeNextPageOverwritesTheRows) {
  ProfileState p;
  // Enter moves on to the second twelve hours. They must land on the same rows 11 to 22 under the
  // headings already there, without scrolling the screen.
  Key("6").Key(KeyEnter);
  RunUntilKeysEnd([&] { RegimeParallel(p); });
  EXPECT_EQ(t.Row(3), "Тип устанoвленных теплообменников:  1 ОСТ34-588-68") << t.Dump();
  EXPECT_EQ(t.Row(11).substr(0, 10), " 12:13 │") << t.Dump();
  EXPECT_EQ(t.Row(22).substr(0, 10), " 23:24 │");
  EXPECT_EQ(t.Row(24), "Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <Р>");
}

TEST_F(Screens, HotWaterNoWarmerThanColdIsRefused) {
  RegimeInputs in;
  ProfileState p;
  // Esc at the question for the day keeps day 1. The 4 typed for hot water is below the cold
  // water's 5, so 60 stays. In the second run 55 and 10 keep the right order and are both taken.
  Key(KeyEsc).Lines({"", "4", "", ""});
  RunToEnd([&] { HotWaterScreen(in, p); });
  EXPECT_EQ(in.th, 60);
  EXPECT_EQ(in.tc, 5);
  EXPECT_EQ(p.day, 1);
  Key(KeyEsc).Lines({"", "55", "10", ""});
  RunToEnd([&] { HotWaterScreen(in, p); });
  EXPECT_EQ(in.th, 55);
  EXPECT_EQ(in.tc, 10);
}

TEST_F(Screens, RegimeMenu) {
  ProfileState p;
  // No key is scripted, so the run stops at the first key the menu waits for and leaves the menu
  // on the screen to be read.
  RunUntilKeysEnd([&] { RegimeSequential(p); });
  EXPECT_EQ(t.Row(5), "РЕЖИМЫ РАБОТЫ ТЕПЛООБМЕННИКОВ СИСТЕМЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ, ПРИСОЕДИНЕННЫХ,");
  EXPECT_EQ(t.Row(8), "Коректирование исходных данных:");
  EXPECT_EQ(t.Row(14), "Результаты расчетов    - 6");
  EXPECT_EQ(t.Row(16), " Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(16, 2), 10);
  Key(KeyEsc);
  RunToEnd([&] { RegimeSequential(p); });
}

}  // namespace
}  // namespace mirl33::test
