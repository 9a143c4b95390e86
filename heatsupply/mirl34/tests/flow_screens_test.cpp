// The screens of keys 3 and 4.
#include "heatsupply/mirl34/screens.h"
#include "heatsupply/mirl34/tests/harness.h"

namespace mirl34::test {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;

using ActualFlowScreen = Harness;

// The screens of both keys end with this same hint, so the row where it is found also shows how
// many lines came before it.
const char* kHint = "Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <P>";

// The nine answers are three network temperatures, the outdoor design and current temperatures,
// the indoor one, the load and the two measurements. The design flow is 500 / (60 * 4.187) * 3.6,
// about 7.17 t/h.
TEST_F(ActualFlowScreen, AsksShowsTheGraphValuesAndTheResult) {
  Lines({"130", "95", "70", "-23", "-10", "18", "500", "98", "55"});
  RunUntilKeysEnd(ActualFlow);
  EXPECT_EQ(t.Row(2), "Определение фактических расходов теплоносителя в тепловой сети перед абонентом") << t.Dump();
  EXPECT_EQ(t.Row(3), "                    по измеренным температурам теплоносителя.");
  EXPECT_EQ(t.Row(5), "Расчетная температура сетевой воды в подающем трубопроводе, С (95-150) 130");
  EXPECT_EQ(t.Row(6), "Расчетная температура теплоносителя системы отопления:");
  EXPECT_EQ(t.Row(7), "    в подающем трубопроводе, С  95");
  EXPECT_EQ(t.Row(9), "Расчетная отопительная тепловая нагрузка здания, кВт 500");
  // The graph's supply at -10: Q = 28 / 41 = 0.683, and 18 + 64.5 * 0.683^0.8 + 47.5 * 0.683 is
  // about 97.98.
  EXPECT_EQ(t.Row(12), "Расчетная температура в подающем трубопроводе т/с, С  97.97901");
  EXPECT_EQ(t.Row(16), "Измеренная температура в обратном трубопроводе т/с, С 55");
  EXPECT_EQ(t.Row(17), "");
  EXPECT_EQ(t.Row(18), "Расчетный расход теплоносителя,        7.17 тон/час");
  EXPECT_EQ(t.Row(19), "Действительный расход теплоносителя,   6.61 тон/час");
  EXPECT_EQ(t.Row(20), "Действительная температура внутреннего воздуха,  17.1 С");
  EXPECT_EQ(t.Row(21), "");
  EXPECT_EQ(t.Row(22), kHint);
  EXPECT_EQ(t.ColourAt(22, 1), 10);
}

// The check on the measurements refuses equal values, since no heat would be given up. The
// question mark in the last prompt shows that the page was not redrawn with a result.
TEST_F(ActualFlowScreen, EqualMeasuredTemperaturesGiveNoResult) {
  Lines({"130", "95", "70", "-23", "-10", "18", "500", "60", "60"});
  RunUntilKeysEnd(ActualFlow);
  EXPECT_EQ(t.Row(19), "Измеренная температура в обратном трубопроводе т/с, С? 60") << t.Dump();
  EXPECT_EQ(t.Row(20), "");
  EXPECT_EQ(t.Row(21), kHint);
}

TEST_F(ActualFlowScreen, MeasurementsWithoutASolutionAreReported) {
  // A measured return above the supply: the flow falls to zero.
  Lines({"130", "95", "70", "-23", "-10", "18", "500", "60", "65"});
  RunUntilKeysEnd(ActualFlow);
  // The design flow does not depend on the measurements, so it is still shown above the message.
  EXPECT_EQ(t.Row(18), "Расчетный расход теплоносителя,        7.17 тон/час") << t.Dump();
  EXPECT_EQ(t.Row(19), "Расчет невозможен! Измение исходные данные.");
  EXPECT_EQ(t.Row(20), "");
}

// No keys are queued after the answers, so the screen has to return by itself. The first set has a
// heating supply of 140 above the network's 130; the second is warmer outside, 25, than inside,
// 18.
TEST_F(ActualFlowScreen, BadDesignValuesReturnAtOnce) {
  Lines({"130", "140", "70"});
  RunToEnd(ActualFlow);
  Lines({"130", "95", "70", "-23", "25", "18"});
  RunToEnd(ActualFlow);
}

// After Enter only the load and the two measurements are asked again. Doubling the load from 500
// to 1000 with the same temperatures doubles the actual flow, from 6.61 to 13.21.
TEST_F(ActualFlowScreen, EnterKeepsTheDesignValuesAndPrints) {
  Lines({"130", "95", "70", "-23", "-10", "18", "500", "98", "55"}).Key(KeyEnter);
  // The lower-case letter must print as well; the key 4 tests use the capital.
  Lines({"1000", "98", "55"}).Key("p");
  RunUntilKeysEnd(ActualFlow);
  EXPECT_EQ(t.Row(19), "Действительный расход теплоносителя,  13.21 тон/час") << t.Dump();
  const auto lines = t.printer.Lines();
  // The 21 lines are a blank, two of title, a blank, twelve of values, a blank, three of results
  // and a blank, which puts the results at indexes 17 to 19.
  ASSERT_EQ(lines.size(), 1u + 2 + 1 + 12 + 1 + 3 + 1);
  EXPECT_EQ(lines[1], "Определение фактических расходов теплоносителя в тепловой сети перед абонентом");
  // On paper the number is followed by a space, which the screen rows above do not show.
  EXPECT_EQ(lines[4], "Расчетная температура сетевой воды в подающем трубопроводе, С (95-150) 130 ");
  EXPECT_EQ(lines[8], "Расчетная отопительная тепловая нагрузка здания, кВт 1000 ");
  EXPECT_EQ(lines[18], "Действительный расход теплоносителя,  13.21 тон/час");
  EXPECT_EQ(lines[20], "");
}

// A load of 0 ends the first pass before the measurements are asked. The second pass keeps the
// design values, so its first prompt is the load, and the title now stands at row 5 instead of row
// 2.
TEST_F(ActualFlowScreen, EnterShowsTheTitleAtRow5) {
  Lines({"130", "95", "70", "-23", "-10", "18", "0"}).Key(KeyEnter);
  RunUntilKeysEnd(ActualFlow);
  EXPECT_EQ(t.Row(5), "Определение фактических расходов теплоносителя в тепловой сети перед абонентом");
  EXPECT_EQ(t.Row(7), "");
  EXPECT_EQ(t.Row(8), "Расчетная отопительная тепловая нагрузка здания, кВт?");
}

using CutoffSavingScreen = Harness;

TEST_F(CutoffSavingScreen, AsksAndShowsTheSaving) {
  // Here the network return, 70, comes before the heating supply, 95; the key 3 screen asks for
  // these two the other way round.
  Lines({"-23", "-1.1", "18", "130", "70", "95"});
  RunUntilKeysEnd(CutoffSaving);
  EXPECT_EQ(t.Row(5), "Расчет экономии теплоты при использовании средств регулирования в период") << t.Dump();
  EXPECT_EQ(t.Row(6), "       'срезки' температурного графика (на територии Украины).");
  EXPECT_EQ(t.Row(8), "Расчетная температура наружного воздуха, С          -23");
  // The label ends without a space, so the minus sign follows it directly.
  EXPECT_EQ(t.Row(9), "Средняя за отопительный сезон температура наружного воздуха, С-1.1");
  EXPECT_EQ(t.Row(14), "То же в подающем трубопроводе системы отопления зданий, C 95");
  EXPECT_EQ(t.Row(15), "");
  EXPECT_EQ(t.Row(16), "Экономия составляет   4.7 % годового расхода теплоты на отопление.");
  EXPECT_EQ(t.Row(17), "");
  EXPECT_EQ(t.Row(18), kHint);
}

// The mean of -30 is below the design -23, so the questions stop after two answers and P finds
// nothing to print.
TEST_F(CutoffSavingScreen, BadInputGoesToTheKeysAndPrintsNothing) {
  Lines({"-23", "-30"}).Key("P");
  RunUntilKeysEnd(CutoffSaving);
  EXPECT_EQ(t.Row(10), "");
  EXPECT_EQ(t.Row(11), kHint) << t.Dump();
  EXPECT_TRUE(t.printer.Lines().empty());
}

// P prints and stays on the result; Enter then opens a new pass. The 14 printed lines put the
// saving at index 12, after a blank, two of title, a blank, seven of values and a blank.
TEST_F(CutoffSavingScreen, Prints) {
  Lines({"-23", "-1.1", "18", "130", "70", "95"}).Key("P").Key(KeyEnter);
  RunUntilKeysEnd(CutoffSaving);
  const auto lines = t.printer.Lines();
  ASSERT_EQ(lines.size(), 1u + 2 + 1 + 7 + 1 + 1 + 1);
  EXPECT_EQ(lines[4], "Расчетная температура наружного воздуха, С-23 ");
  EXPECT_EQ(lines[12], "Экономия составляет   4.7 % годового расхода теплоты на отопление.");
  // Enter asks again from the start.
  EXPECT_EQ(t.Row(8), "Расчетная температура наружного воздуха, С?");
}

}  // namespace
}  // namespace mirl34::test
