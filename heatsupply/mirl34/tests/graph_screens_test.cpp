// The screens of keys 1 and 2: inputs, the result tables, the continue keys
// and the printouts.
#include "heatsupply/mirl34/screens.h"
#include "heatsupply/mirl34/tests/harness.h"

namespace mirl34::test {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;

using HeatingGraphScreen = Harness;

// Five answers fill one screen with the cut-off values, the table and the prompt. The cut-off is
// the point where the supply is 70 °C. The load there is 0.418 of the design load, so the outdoor
// temperature is 18 - 41 * 0.418 = 0.8 and the return is 70 - 60 * 0.418 = 44.9.
TEST_F(HeatingGraphScreen, AsksAndShowsTheGraph) {
  Lines({"130", "95", "70", "-23", "18"});
  RunUntilKeysEnd(HeatingGraph);
  EXPECT_EQ(t.Row(1), "         РАСЧЕТ ПАРАМЕТРОВ ОТОПИТЕЛЬНОГО ГРАФИКА") << t.Dump();
  EXPECT_EQ(t.Row(2), "Параметры в точке 'срезки' температурного графика:");
  EXPECT_EQ(t.Row(3), " температура наружного воздуха,                       0.8 С");
  EXPECT_EQ(t.Row(4), " температура теплоносителя в подающем трубопроводе,  70.0 С");
  EXPECT_EQ(t.Row(5), " температура теплоносителя в обратном трубопроводе,  44.9 С");
  EXPECT_EQ(t.Row(6), "Tемпература наруж-│Tемпература теплоносителя │Tемпература теплоносителя │");
  EXPECT_EQ(t.Row(8), "──────────────────┼──────────────────────────┼──────────────────────────┤");
  EXPECT_EQ(t.Row(9), "      -23.0       │          130.0           │            70.0          │");
  // The table goes in steps of 3 °C from -23 on row 9, so row 19 holds -23 + 10 * 3 = 7. The next
  // step would be 10, past the last outdoor temperature of 8, and row 20 is left for the prompt.
  EXPECT_EQ(t.Row(19), "        7.0       │           53.3           │            37.2          │");
  EXPECT_EQ(t.Row(20), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>");
  EXPECT_EQ(t.ColourAt(20, 1), 10);
}

// Each answer stays beside its question. A refusal after the third answer puts the prompt on row
// 11, directly below the last question, so the outdoor and indoor temperatures are not asked.
TEST_F(HeatingGraphScreen, InputScreenAndBadInputGoStraightToTheKeys) {
  // t2 above t1: no further questions, no message.
  Lines({"130", "70", "95"});
  RunUntilKeysEnd(HeatingGraph);
  EXPECT_EQ(t.Row(5), "         РАСЧЕТ ПАРАМЕТРОВ ОТОПИТЕЛЬНОГО ГРАФИКА");
  EXPECT_EQ(t.Row(7), "Расчетная температура сетевой воды в подающем трубопроводе, С (95-150)? 130");
  EXPECT_EQ(t.Row(8), "Расчетная температура теплоносителя системы отопления:");
  EXPECT_EQ(t.Row(9), " в подающем трубопроводе, С (95-105)? 70");
  EXPECT_EQ(t.Row(10), " в обратном трубопроводе, С (70)    ? 95");
  EXPECT_EQ(t.Row(11), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>");
}

// Equal temperatures must be refused just like reversed ones. Both have to be known for that
// check, so the prompt comes two rows lower than after a refusal of the network temperatures.
TEST_F(HeatingGraphScreen, EqualDesignTemperaturesAreRefused) {
  // ti = to would divide by zero in every row.
  Lines({"130", "95", "70", "-5", "-5"});
  RunUntilKeysEnd(HeatingGraph);
  EXPECT_EQ(t.Row(13), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>") << t.Dump();
  // Nothing to print without a result.
  t.keys.Key("P");
  RunUntilKeysEnd(HeatingGraph);
  EXPECT_TRUE(t.printer.Lines().empty());
}

// Enter at the prompt has to lead back to the first question: the 150 that follows it must appear
// on row 7 as the new network supply temperature.
TEST_F(HeatingGraphScreen, EnterAsksAgainEscReturns) {
  Lines({"130", "95", "70", "-23", "18"}).Key(KeyEnter).Lines({"150"});
  RunUntilKeysEnd(HeatingGraph);
  EXPECT_EQ(t.Row(7), "Расчетная температура сетевой воды в подающем трубопроводе, С (95-150)? 150");
  // A key that means nothing at the prompt, here x, must be passed over, and the Esc after it must
  // end the screen.
  Lines({"130", "95", "70", "-23", "18"}).Key("x").Key(KeyEsc);
  RunToEnd(HeatingGraph);
}

// The printout goes in steps of 1 °C where the screen goes in steps of 3, so -23 to 8 gives 32
// rows. They take indexes 18 to 49, and the blank line after them brings the sheet to 51 lines.
// The sheet also repeats the inputs, which the result screen no longer shows.
TEST_F(HeatingGraphScreen, PrintsEveryDegree) {
  Lines({"130", "95", "70", "-23", "18"}).Key("p");
  RunUntilKeysEnd(HeatingGraph);
  const auto lines = t.printer.Lines();
  ASSERT_GE(lines.size(), 50u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "РАСЧЕТ ПАРАМЕТРОВ ОТОПИТЕЛЬНОГО ГРАФИКА");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Расчетная температура сетевой воды в подающем трубопроводе, С 130 ");
  EXPECT_EQ(lines[4], "Расчетная температура теплоносителя системы отопления:");
  EXPECT_EQ(lines[5], "   в подающем трубопроводе, С 95 ");
  EXPECT_EQ(lines[6], "   в обратном трубопроводе, С 70 ");
  EXPECT_EQ(lines[7], "Раcчетная температура наружного воздуха, С  -23 ");
  EXPECT_EQ(lines[8], "Раcчетная температура внутреннего воздуха, С 18 ");
  EXPECT_EQ(lines[9], "Параметры в точке 'срезки' температурного графика:");
  EXPECT_EQ(lines[10], " температура наружного воздуха,   0.8 С");
  EXPECT_EQ(lines[11], " температура теплоносителя в подающем трубопроводе,  70.0 С");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "──────────────────┬──────────────────────────┬──────────────────────────┐");
  EXPECT_EQ(lines[18], "      -23.0       │          130.0           │            70.0          │");
  // A row's index is 18 + (tn + 23), which for 8 °C is 18 + 31 = 49.
  EXPECT_EQ(lines[18 + 31], "        8.0       │           50.4           │            35.8          │");
  EXPECT_EQ(lines[50], "");
  EXPECT_EQ(lines.size(), 51u);
}

using RaisedGraphScreen = Harness;

// The loads 250 and 1000 give a raise of 60 * 1.2 * 0.25 = 18 K. At the cut-off 11.42 K of it
// comes off the return and the other 6.58 K goes on the supply. The outdoor temperature of the
// cut-off stays at the 0.8 of the plain graph, since the raise moves only the two water
// temperatures.
TEST_F(RaisedGraphScreen, ShowsTheRaisedGraph) {
  Lines({"130", "95", "70", "60", "5", "-23", "18", "1000", "250"});
  RunUntilKeysEnd(RaisedGraph);
  EXPECT_EQ(t.Row(1), "РАСЧЕТ ПАРАМЕТРОВ ПОВЫШЕННОГО ТЕМПЕРАТУРНОГО ГРАФИКА") << t.Dump();
  EXPECT_EQ(t.Row(2), "Параметры в точке 'срезки' температурного графика:");
  EXPECT_EQ(t.Row(3), " температура наружного воздуха,   0.8 С");
  EXPECT_EQ(t.Row(4), " температура теплоносителя в подающем трубопроводе,  76.6 С");
  EXPECT_EQ(t.Row(5), " температура теплоносителя в обратном трубопроводе,  33.5 С");
  EXPECT_EQ(t.Row(6), "Tемпература наруж-│Tемпература теплоносителя │Tемпература теплоносителя │");
  // Above the cut-off (4 and 7 °C) the cut-off values: 70 + 18 - 11.42 and 44.90 - 11.42.
  EXPECT_EQ(t.Row(18), "        4.0       │           76.6           │            33.5          │");
  EXPECT_EQ(t.Row(19), "        7.0       │           76.6           │            33.5          │");
  EXPECT_EQ(t.Row(20), "Для продолжения нажмите <Enter>, для выхода - <Esc>, для печати - <P>");
}

// The two loads are asked last, so the earlier questions are still on the screen when 3001 fails
// against the limit of 3 * 1000. No message is shown, and the prompt follows on the next row.
TEST_F(RaisedGraphScreen, AskedInOrderWithTheChecks) {
  // A hot-water load above three times the heating load: straight to the keys.
  Lines({"130", "95", "70", "60", "5", "-23", "18", "1000", "3001"});
  RunUntilKeysEnd(RaisedGraph);
  EXPECT_EQ(t.Row(5), "    РАСЧЕТ ПАРАМЕТРОВ ПОВЫШЕННОГО ТЕМПЕРАТУРНОГО ГРАФИКА");
  EXPECT_EQ(t.Row(11), "Температура горячей воды, С (40-60)? 60");
  EXPECT_EQ(t.Row(12), "Температура холодной воды, С (5-15)? 5");
  EXPECT_EQ(t.Row(13), "Раcчетная температура наружного воздуха, С      ? -23");
  EXPECT_EQ(t.Row(14), "Рачетная температура внутреннего воздуха, С (18)? 18");
  EXPECT_EQ(t.Row(15), "Расчетный расход теплоты на отопление, кВт            ? 1000");
  EXPECT_EQ(t.Row(16), "Расчетный расход теплоты на горячее водоснабжение, кВт? 3001");
  EXPECT_EQ(t.Row(17), "Для продолжения нажмите <Enter>, для выхода - <Esc>, для печати - <P>");
}

// A load of exactly three times the heating load passes the input check, so it is the calculation
// that has to give up. Row 17 then holds the message, and the prompt moves down to row 19 below a
// blank row.
TEST_F(RaisedGraphScreen, ImpossibleGraphIsReported) {
  Lines({"130", "95", "70", "60", "5", "-23", "18", "1000", "3000"});
  RunUntilKeysEnd(RaisedGraph);
  EXPECT_EQ(t.Row(17), "Расчет графика невозможен! Измените исходные данные.") << t.Dump();
  EXPECT_EQ(t.ColourAt(17, 1), 7);
  EXPECT_EQ(t.Row(18), "");
  EXPECT_EQ(t.Row(19), "Для продолжения нажмите <Enter>, для выхода - <Esc>, для печати - <P>");
}

// The head of this sheet is one line shorter than that of the heating graph: the inputs begin at
// index 2 instead of 3. The table rows therefore begin at 17, and 8 °C is at 17 + 31 = 48.
TEST_F(RaisedGraphScreen, Prints) {
  Lines({"130", "95", "70", "60", "5", "-23", "18", "1000", "250"}).Key("P");
  RunUntilKeysEnd(RaisedGraph);
  const auto lines = t.printer.Lines();
  // The terms follow the sheet from top to bottom, with 32 for the rows from -23 to 8. The size is
  // asserted first because the checks below index as far as 48.
  ASSERT_EQ(lines.size(), 2u + 6 + 1 + 4 + 1 + 3 + 32 + 1) << t.printer.raw;
  EXPECT_EQ(lines[1], "РАСЧЕТ ПАРАМЕТРОВ ПОВЫШЕННОГО ТЕМПЕРАТУРНОГО ГРАФИКА");
  EXPECT_EQ(lines[2], "Расчетная температура сетевой воды в подающем трубопроводе, С 130 ");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "Параметры в точке 'срезки' температурного графика:");
  EXPECT_EQ(lines[14], "Tемпература наруж-│Tемпература теплоносителя │Tемпература теплоносителя │");
  EXPECT_EQ(lines[48], "        8.0       │           76.6           │            33.5          │");
}

}  // namespace
}  // namespace mirl34::test
