// The six screens on the virtual screen: rows, colours, the inputs that end
// a screen without a result, and the printouts.
#include <gtest/gtest.h>

#include <functional>

#include "heatsupply/mirl35/screens.h"
#include "heatsupply/mirl35/tests/harness.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl35 {
namespace {

namespace keys = platform::keys;
using Screens = test::Drive;

// Searching backwards from position 0 can match only at position 0, so this is a pure prefix test.
// It serves rows whose last digits depend on single precision rounding.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST_F(Screens, KnownBuildingsResultAndPrint) {
  // Esc leaves the help text that follows the volume. At -30 °C the correction is 1, so the loads
  // are 48 · 1.47 · 20000 / 3600 = 392 kW and 48 · 0.3 · 20000 / 3600 = 80 kW. P is given here in
  // lower case, elsewhere in upper case; both must print.
  t.keys.Line("-30").Line("20000").Key(keys::KeyEsc).Line("18").Line("1.47").Line("0.3").Key("p");
  RunUntilKeysEnd(LoadsKnownBuildings);
  EXPECT_EQ(t.Row(5), "РАСЧЕТ РАСХОДОВ ТЕПЛОТЫ НА ОТОПЛЕНИЕ И ВЕНТИЛЯЦИЮ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Расчетная температура наружного воздуха, С    -30");
  EXPECT_EQ(t.Row(8), "Введите наружный строительный объем здания, м3 20000");
  EXPECT_EQ(t.Row(9), "Расчетная температура внутреннего воздуха, С   18");
  EXPECT_EQ(t.Row(10), "Введите значение отопительной характеристики здания, кДж/м3ч С 1.47");
  // A number below 1 is shown without its leading zero: 0.3 is entered and .3 appears.
  EXPECT_EQ(t.Row(11), "То же вентиляционной характеристики здания, кДж/м3ч С .3");
  EXPECT_EQ(t.Row(13), "Расчетная тепловая нагрузка на отопление, кВт  392");
  EXPECT_EQ(t.Row(14), "Расчетная тепловая нагрузка на вентиляцию, кВт 80");
  EXPECT_EQ(t.Row(15), "");
  EXPECT_EQ(t.Row(16), "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>");
  EXPECT_EQ(t.ColourAt(16, 1), 10);
  const std::vector<std::string> printed = t.printer.Lines();
  ASSERT_GE(printed.size(), 11u);
  EXPECT_EQ(printed[0], "");
  EXPECT_EQ(printed[1], "РАСЧЕТ РАСХОДОВ ТЕПЛОТЫ НА ОТОПЛЕНИЕ И ВЕНТИЛЯЦИЮ");
  EXPECT_EQ(printed[3], "Расчетная температура наружного воздуха, С    -30 ");
  EXPECT_EQ(printed[9], "Расчетная тепловая нагрузка на отопление, кВт  392 ");
  EXPECT_EQ(printed[10], "Расчетная тепловая нагрузка на вентиляцию, кВт 80 ");
}

TEST_F(Screens, KnownBuildingsTheHelpComesBetweenTheInputs) {
  // With no Esc queued the screen stays on the help text, whose heading and contents can then be
  // checked.
  t.keys.Line("-25").Line("5000");
  RunUntilKeysEnd(LoadsKnownBuildings);
  EXPECT_EQ(t.Row(1), "Выберите необходимые: темп-ру внутрен-о воздуха, отоп-ую и вент-ую харак-тики")
      << t.Dump();
  EXPECT_EQ(t.ColourAt(1, 1), 10);
  EXPECT_TRUE(ScreenHas("УДЕЛЬНЫЕ"));
}

// No volume, a warm outdoor temperature (no correction exists from 9 °C up)
// or an indoor temperature not above the outdoor one: the continue line only,
// and P prints nothing.
TEST_F(Screens, KnownBuildingsInputsWithoutAResult) {
  // A volume of 0 ends the input at once: row 9 stays empty and no help text is opened, so no Esc
  // is needed before P.
  t.keys.Line("-30").Line("0").Key("P");
  RunUntilKeysEnd(LoadsKnownBuildings);
  EXPECT_EQ(t.Row(9), "") << t.Dump();
  EXPECT_EQ(t.Row(10), "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>");
  EXPECT_TRUE(t.printer.Lines().empty() || t.printer.raw.empty());

  // 9 °C is the first temperature that OutdoorCorrection refuses with an error, so the screen has
  // to stop before calling it.
  t.keys.Line("9").Line("1000");
  RunUntilKeysEnd(LoadsKnownBuildings);
  EXPECT_EQ(t.Row(8), "Введите наружный строительный объем здания, м3? 1000") << t.Dump();
  EXPECT_EQ(t.Row(10), "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>");

  // Indoor and outdoor temperature are both -30, the limit case with a difference of zero. Both
  // characteristics are still asked for, hence the two further lines and the continue line as low
  // as row 11.
  t.keys.Line("-30").Line("1000").Key(keys::KeyEsc).Line("-30").Line("1").Line("1");
  RunUntilKeysEnd(LoadsKnownBuildings);
  EXPECT_EQ(t.Row(8), "Отопительная характеристика здания, кДж/м3ч С  ? 1") << t.Dump();
  EXPECT_EQ(t.Row(11), "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>");
}

TEST_F(Screens, KnownDistrictHotWaterScreens) {
  // The period is left out, so the screen waits at its prompt in row 17 with the table of usual
  // periods still above it.
  t.keys.Line("1000").Key(keys::KeyEsc).Line("105");
  RunUntilKeysEnd(HotWaterKnownDistrict);
  EXPECT_EQ(t.Row(5), "Среднесуточная за отопительный период норма расхода воды на одного потребителя,")
      << t.Dump();
  EXPECT_EQ(t.Row(6), "л/сут? 105");
  EXPECT_EQ(t.Row(7), "               Пeриод потребления горячей воды:");
  EXPECT_EQ(t.Row(13), "         │ Число душевых сеток │ 10-20 │ 21-30 │ больше 30 │");
  EXPECT_EQ(t.Row(17), "Введите значение, час?");

}

TEST_F(Screens, KnownDistrictHotWaterResultAndAPeriodOutsideADay) {
  // The mean heat is 1000 · 105 · 4.187 · 55 / 86400 = 279.86 kW. Only the digits 279.8 are
  // compared below.
  t.keys.Line("1000").Key(keys::KeyEsc).Line("105").Line("24").Key("P");
  RunUntilKeysEnd(HotWaterKnownDistrict);
  EXPECT_EQ(t.Row(5), "РАСЧЕТ РАСХОДА ТЕПЛА НА ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ ДЛЯ ЖИЛЫХ И ОБЩЕСТВЕННЫХ") << t.Dump();
  EXPECT_EQ(t.Row(6), "           ЗДАНИЙ В МИКРОРАЙОНЕ С ИЗВЕСТНОЙ ЗАСТРОЙКОЙ");
  EXPECT_EQ(t.Row(8), "Количество жителей, чел 1000");
  EXPECT_EQ(t.Row(9), "Среднесуточная норма расхода воды на одного потребителя, л/сут 105");
  EXPECT_EQ(t.Row(10), "Пeриод потребления горячей воды, час 24");
  EXPECT_TRUE(StartsWith(t.Row(12), "Cреднечасовой расход тепла за отопительный период, кВт 279.8"));
  EXPECT_EQ(t.Row(15), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>");
  EXPECT_EQ(t.printer.Lines().at(2), "           ЗДАНИЙ В МИКРОРАЙОНЕ С ИЗВЕСТНОЙ ЗАСТРОЙКОЙ");

  // A period of 0 or above 24 hours: no result at all, not the earlier one.
  for (const char* T : {"0", "25", "-3"}) {
    t.keys.Line("1000").Key(keys::KeyEsc).Line("105").Line(T);
    RunUntilKeysEnd(HotWaterKnownDistrict);
    EXPECT_FALSE(ScreenHas("Cреднечасовой")) << T << "\n" << t.Dump();
    EXPECT_EQ(t.Row(19), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>") << T;
  }
}

TEST_F(Screens, PlannedDistrictLoadsWorkedExampleAndFractionalStoreys) {
  // 5.7 storeys must be cut to 5, not rounded to 6: the floor area density is 4800 for five
  // storeys and 5100 for six, so rounding would change the heat. Row 10 and the printout both show
  // the 5 that was used.
  t.keys.Line("-20").Line("10").Line("5.7").Key("p");
  RunUntilKeysEnd(LoadsPlannedDistrict);
  EXPECT_EQ(t.Row(5), "     РАСЧЕТ РАСХОДОВ ТЕПЛОТЫ НА ОТОПЛЕНИЕ И ВЕНТИЛЯЦИЮ В МИКРОРАЙОНЕ") << t.Dump();
  EXPECT_EQ(t.Row(8), "Расчетная температура наружного воздуха, С-20");
  EXPECT_EQ(t.Row(10), "Этажность зданий квартала,                 5");
  EXPECT_TRUE(StartsWith(t.Row(12), "Расход тепла на отопление жилых зданий, кВт         7278"));
  EXPECT_EQ(t.Row(18), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>");
  const std::vector<std::string> printed = t.printer.Lines();
  // The printout has one blank more than the screen between label and number, so the minus sign
  // does not touch the label here as it does in row 8.
  EXPECT_EQ(printed.at(4), "Расчетная температура наружного воздуха, С -20 ");
  EXPECT_EQ(printed.at(6), "Этажность зданий квартала,                  5 ");

  // Densities exist for 1 to 12 storeys. 0.9 is cut to 0 and 13 is one too many, so both fall just
  // outside the table.
  for (const char* storeys : {"0.9", "13", "-1"}) {
    t.keys.Line("-20").Line("10").Line(storeys);
    RunUntilKeysEnd(LoadsPlannedDistrict);
    EXPECT_EQ(t.Row(12), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>") << storeys << t.Dump();
  }
  // A 0 as the second input ends the screen before the storeys are asked for, which puts the
  // continue line one row higher than in the loop above.
  t.keys.Line("-20").Line("0");
  RunUntilKeysEnd(LoadsPlannedDistrict);
  EXPECT_EQ(t.Row(11), "Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>") << t.Dump();
}

TEST_F(Screens, PlannedDistrictHotWater) {
  // 1.2 · 1000 · (105 + 25) · 50 · 4.187 / 86400 = 377.9931 kW, compared in full at the seven
  // digits a single shows.
  t.keys.Line("1000").Key(keys::KeyEsc).Line("105").Key("P");
  RunUntilKeysEnd(HotWaterPlannedDistrict);
  EXPECT_EQ(t.Row(8), "Количество жителей, чел 1000") << t.Dump();
  EXPECT_EQ(t.Row(9), "Среднесуточная норма расхода воды на одного человека в жилых");
  EXPECT_EQ(t.Row(10), " зданиях, л/сут 105");
  EXPECT_EQ(t.Row(12), "Cреднечасовой расход тепла,  кВт       377.9931");
  EXPECT_EQ(t.Row(15), "Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <P>");
  EXPECT_EQ(t.printer.Lines().at(6), " зданиях, л/сут 105 ");
}

TEST_F(Screens, TechnologicalLoadAndHoursOutsideAYear) {
  // 3.6 MJ · 1000000 units / (1000 h · 3600) = 1 MW, a result without rounding, so the whole row
  // can be compared.
  t.keys.Line("3.6").Line("1000000").Line("1000").Key("P");
  RunUntilKeysEnd(TechnologicalLoad);
  EXPECT_EQ(t.Row(7), "Удельный расход тепла на единицу выпускаемой продукции, МДж 3.6") << t.Dump();
  EXPECT_EQ(t.Row(8), "Количество выпускаемой продукции в год, (единиц)            1000000");
  EXPECT_EQ(t.Row(11), "Расчетный часовой расход тепла, МВт 1");
  const std::vector<std::string> printed = t.printer.Lines();
  // On the screen the numbers are padded into a column; in the printout each follows its label
  // after one blank.
  EXPECT_EQ(printed.at(4), "Количество выпускаемой продукции в год, (единиц) 1000000 ");
  EXPECT_EQ(printed.at(5), "Число часов использования максимальной нагрузки в год, час 1000 ");

  // 0 hours would be a divisor, and 8761 is one more than the 8760 hours of a 365-day year. The
  // continue line then takes row 11, where the result would stand.
  for (const char* h : {"0", "8761"}) {
    t.keys.Line("3.6").Line("1000000").Line(h);
    RunUntilKeysEnd(TechnologicalLoad);
    EXPECT_FALSE(ScreenHas("МВт")) << h << t.Dump();
    EXPECT_EQ(t.Row(11), "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>") << h;
  }
}

// A negative norm or characteristic describes no consumer: no load is shown
// (a heat load of a real consumer is never below zero), the continue line
// comes, and P prints nothing.
TEST_F(Screens, NegativeNormsOrCharacteristicsGiveNoResult) {
  struct Case {
    const char* what;
    std::function<void()> screen;
    // Queues the inputs of one case when its turn comes. Queued while the table is built, the keys
    // of all the cases would run together.
    std::function<void()> keys;
    // A piece of text found in the result lines but not in the prompts: key 5 asks in МДж and
    // answers in МВт.
    const char* resultLabel;
  };
  const Case cases[] = {
      {"key 1, qo", LoadsKnownBuildings,
       [this] { t.keys.Line("-30").Line("1000").Key(keys::KeyEsc).Line("18").Line("-1.47").Line("0.3"); },
       "Расчетная тепловая нагрузка"},
      {"key 1, qv", LoadsKnownBuildings,
       [this] { t.keys.Line("-30").Line("1000").Key(keys::KeyEsc).Line("18").Line("1.47").Line("-0.3"); },
       "Расчетная тепловая нагрузка"},
      {"key 2, a", HotWaterKnownDistrict, [this] { t.keys.Line("1000").Key(keys::KeyEsc).Line("-105").Line("24"); },
       "Cреднечасовой"},
      {"key 4, a", HotWaterPlannedDistrict, [this] { t.keys.Line("1000").Key(keys::KeyEsc).Line("-200"); },
       "Cреднечасовой"},
      {"key 5, q", TechnologicalLoad, [this] { t.keys.Line("-5").Line("1000").Line("1000"); }, "МВт"},
      {"key 5, n", TechnologicalLoad, [this] { t.keys.Line("5").Line("-1000").Line("1000"); }, "МВт"},
  };
  for (const Case& c : cases) {
    // The printer keeps its output between runs, so it is emptied to make the last check speak for
    // this case alone.
    t.printer.raw.clear();
    c.keys();
    // P is pressed at the continue line, where it would print if a result existed.
    t.keys.Key("P");
    RunUntilKeysEnd(c.screen);
    EXPECT_FALSE(ScreenHas(c.resultLabel)) << c.what << "\n" << t.Dump();
    EXPECT_TRUE(ScreenHas("Для продолжения")) << c.what;
    EXPECT_TRUE(t.printer.Lines().empty()) << c.what;
  }
}

TEST_F(Screens, ProbabilityFixtureTable) {
  // The fixture flow is left out, so the screen stops at its prompt in row 22, directly below the
  // table of usual fixture flows.
  t.keys.Line("100").Key(keys::KeyEsc).Line("10").Line("100");
  // The runner takes a screen without arguments, so the lambda supplies the two tables, read anew
  // from the shipped files.
  RunUntilKeysEnd([this] { HotWaterByProbability(ShippedNP(), ShippedPN()); });
  EXPECT_EQ(t.Row(1), "      Водоразборные приборы          │ Расход  │Значение│ Dy  │") << t.Dump();
  EXPECT_EQ(t.Row(3), "─────────────────────────────────────┼─────────┼────────┼─────┤");
  EXPECT_EQ(t.Row(4), "Смеситель умывальника                │  0.07   │  0.32  │ 15  │");
  EXPECT_EQ(t.Row(12), "Кран мойки                           │  0.2    │  0.39  │15-20│");
  EXPECT_EQ(t.Row(20), "Моечная ванна                        │  0.3    │  1.0   │ 20  │");
  EXPECT_EQ(t.Row(21), "");
  EXPECT_EQ(t.Row(22), "Расход горячей воды одним водоразборным прибором, л/с ?");
}

TEST_F(Screens, ProbabilityResultAndPrint) {
  // P = 100 · 10 / (3600 · 0.2 · 100) = 0.01389 and N·P = 1.389, for which the table gives alpha
  // 1.163. The flows are 5 · 0.2 · 1.163 = 1.163 l/s and 18 · 0.2 · 1 · 1.163 = 4.186 m3/h.
  t.keys.Line("100").Key(keys::KeyEsc).Line("10").Line("100").Line("0.2").Line("1").Key("P");
  RunUntilKeysEnd([this] { HotWaterByProbability(ShippedNP(), ShippedPN()); });
  EXPECT_EQ(t.Row(5), "    ОПРЕДЕЛЕНИЕ РАСХОДОВ ГОРЯЧЕЙ ВОДЫ С УЧЕТОМ ВЕРОЯТНОСТИ ИСПОЛЬЗОВАНИЯ") << t.Dump();
  EXPECT_EQ(t.Row(8), "Количество потребителей горячей воды, чел              100");
  EXPECT_EQ(t.Row(11), "Расход горячей воды одним водоразборным прибором, л/с  .2");
  EXPECT_EQ(t.Row(12), "Коеффициент использования водоразборного прибора       1");
  EXPECT_TRUE(StartsWith(t.Row(14), "Секундный расход горячей воды, л/с               1.16"));
  EXPECT_TRUE(StartsWith(t.Row(15), "Максимальный часовой расход горячей воды, м3/час 4.18"));
  EXPECT_EQ(t.Row(17), "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>");
  const std::vector<std::string> printed = t.printer.Lines();
  EXPECT_EQ(printed.at(4), "Количество потребителей горячей воды, чел 100 ");
  EXPECT_EQ(printed.at(8), "Коеффициент использования водоразборного прибора  1 ");
  EXPECT_TRUE(StartsWith(printed.at(10), "Секундный расход горячей воды, л/с 1.16"));
}

// An N·P beyond the table: the warning in bright red in place of the flows,
// on the result screen where it can be read, and in the printout.
TEST_F(Screens, ProbabilityBeyondTheTableWarnsInPlaceOfTheFlows) {
  // P = 10·54000/(1000·0.25·3600) = 0.6, N·P = 600.
  t.keys.Line("54000").Key(keys::KeyEsc).Line("10").Line("1000").Line("0.25").Line("0.5").Key("p");
  RunUntilKeysEnd([this] { HotWaterByProbability(ShippedNP(), ShippedPN()); });
  EXPECT_EQ(t.Row(14), "Нет табличного значения вероятности соответствующей NP= 600") << t.Dump();
  EXPECT_EQ(t.ColourAt(14, 1), 12);
  EXPECT_FALSE(ScreenHas("Секундный"));
  EXPECT_EQ(t.printer.Lines().at(10), "Нет табличного значения вероятности соответствующей NP= 600 ");
}

TEST_F(Screens, ProbabilityInputsThatEndTheScreen) {
  struct Case {
    const char* name;
    // The typed lines in order; an empty string stands for the Esc that leaves the help text.
    std::vector<std::string> lines;
    // The row of the continue line shows how far the input went: 8 or 10 before the fixture table,
    // 24 below the prompts that start under it in row 22.
    int hintRow;
  } cases[] = {
      {"no consumers", {"0"}, 10},
      {"no norm", {"100", "", "0", "10"}, 8},
      {"use coefficient above 1", {"100", "", "10", "10", "0.2", "1.5"}, 24},
      {"no fixture flow", {"100", "", "10", "10", "0", "1"}, 24},
  };
  for (const Case& c : cases) {
    // Each case gets a system of its own, so that no keys or screen rows are left over from the
    // case before. The files this screen needs must therefore be installed again.
    platform::testing::TestSystem fresh;
    for (const char* f : {"datafail/mirl351.dat", "datafail/mirl352.dat", "helps/help5.txt"}) fresh.InstallData(f);
    for (const std::string& l : c.lines) {
      // Line("") would send a bare Enter, so Esc has to be queued as a key.
      if (l.empty()) fresh.keys.Key(keys::KeyEsc);
      else fresh.keys.Line(l);
    }
    // The new system has not been through the program's start, so the test sets the directory that
    // the program keeps current at its menu.
    platform::ChDir("c:\\mirl\\helps");
    const ProbabilityTableNP np = ReadTableNP("c:\\mirl\\datafail\\mirl351.dat");
    const ProbabilityTablePN pn = ReadTablePN("c:\\mirl\\datafail\\mirl352.dat");
    // Running out of keys is the expected end: the screen shows the continue line, waits for an
    // answer and finds none.
    try {
      HotWaterByProbability(np, pn);
    } catch (const platform::testing::KeysExhausted&) {
    }
    EXPECT_FALSE(fresh.Dump().find("Секундный") != std::string::npos) << c.name;
    EXPECT_EQ(fresh.Row(c.hintRow), "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>")
        << c.name << "\n" << fresh.Dump();
  }
}

}  // namespace
}  // namespace mirl35
