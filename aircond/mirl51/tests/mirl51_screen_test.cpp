/*
 * Plays scripted keys into the whole program, started as from the menu, and compares the text
 * screen it leaves behind, row by row and with colours. A test queues its keys in a TestSystem,
 * calls RunMirl51, and then reads rows, cells, the cursor or the screen mode. The run stops when
 * the script is used up, so the length of a script decides which dialog or result is on the
 * screen. Keys must therefore be queued before the run, and the TestSystem must stay alive until
 * the last check. Longer walks are split into stages, each with its own TestSystem that repeats
 * the earlier keys.
 */
#include "aircond/mirl51/mirl51.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "aircond/mirl51/psychrometrics.h"
#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace mirl51 {
namespace {

using platform::testing::ProgramStarted;
using platform::testing::TestSystem;
namespace keys = platform::keys;

using frame::testing::kHandover;

// Started from the menu with section code 5; runs until the program starts
// another or the scripted keys run out.
std::optional<ProgramStarted> RunMirl51(TestSystem& t) {
  // A new program object for each call, so nothing it holds passes from one run to the next. The
  // result is empty when the keys run out before another program is started.
  Mirl51 program;
  return frame::testing::RunFromMenu(t, program, "5").started;
}

// Enter keeps the value shown, so n is the number of questions to pass without a change.
void Enters(TestSystem& t, int n) {
  for (int i = 0; i < n; ++i) t.keys.Key(keys::KeyEnter);
}

using frame::testing::Cells;

TEST(Mirl51Screens, WalkFromChamberToChartAndBackToTheMenu) {
  TestSystem t;
  t.keys.Key("1");
  // In order: air flow, initial temperature and enthalpy, final temperature and enthalpy,
  // pressure. Enthalpy rises from 30 to 39 kJ/kg with the defaults, which is what leads to the
  // heating dialog.
  Enters(t, 6);  // the defaults: a heating case
  Enters(t, 3);  // heated water, diameter, execution kept
  // One Esc for each level: this one leaves the result for the menu, the next leaves the chart,
  // and the last leaves the program.
  t.keys.Key(keys::KeyEsc);
  t.keys.Key("3").Idle().Key(keys::KeyRight).Key(keys::KeyEsc);
  t.keys.Key(keys::KeyEsc);
  const std::optional<ProgramStarted> started = RunMirl51(t);
  // The checks below dereference the result, so the test has to stop here if no program was
  // started.
  ASSERT_TRUE(started) << t.Dump();
  EXPECT_EQ(started->name, "mirl.exe");
  EXPECT_EQ(started->directory, "C:\\MIRL");
  // The last line hands back the section code 5 that the run was started with.
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n5\r\n");
  EXPECT_EQ(platform::CurrentScreenMode(), 0);
}

TEST(Mirl51Screens, Menu) {
  TestSystem t;
  // A single poll without a key lets the menu be drawn and then ends the run.
  t.keys.Idle();
  RunMirl51(t);
  EXPECT_EQ(t.Row(5), "         ПОДБОР ОБОРУДОВАНИЯ ЦЕНТРАЛЬНЫХ КОНДИЦИОНЕРОВ");
  // The first letter here is a Latin P, unlike the Cyrillic one in the headings of the result
  // screens. The comparison is exact, so retyping the text with the other letter fails.
  EXPECT_EQ(t.Row(7), "Pасчет оросительной камеры ОКФ КТЦ-2а      - 1");
  EXPECT_EQ(t.Row(8), "Pасчет оросительной камеры ОКФ КТЦ-3       - 2");
  EXPECT_EQ(t.Row(9), "I-d диаграмма                              - 3");
  EXPECT_EQ(t.Row(11), "Выход - <Esc>");
  // ColourAt takes the row, then the column counted from 1. The key hints are in colour 10,
  // refusals in 12.
  EXPECT_EQ(t.ColourAt(11, 1), 10);
}

TEST(Mirl51Screens, HeatingWithTheDefaults) {
  // Each stage runs the program afresh from the menu with a longer script.
  const auto toDialog = [](TestSystem& t) {
    // Stops at the first question of the heating dialog, so a stage can look at the dialog or go
    // on with three more answers.
    t.keys.Key("1");
    Enters(t, 6);
  };
  {
    TestSystem t;
    toDialog(t);
    RunMirl51(t);
    // The heating dialog with its limit and the heated water floor(tlim + 5).
    EXPECT_EQ(t.Row(5), "Политропный нагрев воздуха в оросительной камере ОКФ для КТЦ-2А");
    EXPECT_EQ(t.Row(7), "Температура разбрызгиваемой воды должна быть больше  14.1 C");
    // The limit is about 14.12, shown as 14.1; 14.12 + 5 = 19.12, which gives 19.
    EXPECT_EQ(t.Row(8), "Температура нагретой воды (теплоносителя), С 19");
    // The default of 7 is not among the diameters offered in brackets; it stays only as long as no
    // accepted value is typed.
    EXPECT_EQ(t.Row(9), "Внутренний диаметер форсунок (6,5,4), мм     7");
  }
  {
    TestSystem t;
    toDialog(t);
    Enters(t, 3);
    RunMirl51(t);
    EXPECT_EQ(t.Row(2), "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-2А");
    EXPECT_EQ(t.Row(4), "Расход   воздуха,                           10000 м3/час");
    EXPECT_EQ(t.Row(5), "Начальная температура воздуха,               25.0 С");
    EXPECT_EQ(t.Row(9), "Барометрическое давление,                   101.3 кПа");
    EXPECT_EQ(t.Row(10), "Температура нагретой воды (теплоносителя),   19.0 С");
    EXPECT_EQ(t.Row(11), "Исполнение камеры орошения -                    1");
    EXPECT_EQ(t.Row(12), "Внутренний диаметер форсунок,                   7 мм");
    EXPECT_EQ(t.Row(14), "Номинальная производительность камеры орошения, м3/час 10000");
    EXPECT_EQ(t.Row(15), "Температура воды  до  камеры  орошения,      15.0 С");
    EXPECT_EQ(t.Row(16), "Температура воды после камеры орошения,      14.1 С");
    EXPECT_EQ(t.Row(17), "Расход воды от источника теплоты,            5200 кг/час");
    // The three flows belong together: 5200 + 23298 = 28498 kg/h. Mixing 5200 at 19.0 °C with
    // 23298 at 14.1 °C gives the 15.0 °C shown before the chamber.
    EXPECT_EQ(t.Row(18), "Расход   воды   на  орошение,               28498 кг/час");
    EXPECT_EQ(t.Row(19), "Расход рециркуляционной воды,               23298 кг/час");
    EXPECT_EQ(t.Row(20), "Давление воды перед форсунками,              65.2 кПа");
    EXPECT_EQ(t.Row(21), "Общее число работающих форсунок,               42 шт");
    EXPECT_EQ(t.Row(23), "Редактирование- <Enter>; выход- <Esc>; N кондиционера- <стрелки>");
    EXPECT_EQ(t.ColourAt(23, 1), 10);
  }
  {
    // Down on size 1 does nothing; Up takes size 2 through the dialog again.
    TestSystem t;
    toDialog(t);
    Enters(t, 3);
    t.keys.Key(keys::KeyDown).Key(keys::KeyUp);
    // The new size asks all three questions of the dialog again before its result appears.
    Enters(t, 3);
    RunMirl51(t);
    EXPECT_EQ(t.Row(14), "Номинальная производительность камеры орошения, м3/час 20000") << t.Dump();
  }
  {
    // Enter goes back to the inputs with the values kept.
    TestSystem t;
    toDialog(t);
    Enters(t, 3);
    t.keys.Key(keys::KeyEnter);
    RunMirl51(t);
    EXPECT_EQ(t.Row(5), "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-2А");
    EXPECT_EQ(t.Row(7), "Расход воздуха, м3/час                             10000");
  }
}

TEST(Mirl51Screens, EnthalpyTestsDifferBySeries) {
  // An initial enthalpy not above the initial temperature is refused on the
  // КТЦ-2а screen and taken on the КТЦ-3 screen.
  for (const char* key : {"1", "2"}) {
    TestSystem t;
    t.keys.Key(key).Key(keys::KeyEnter).Key(keys::KeyEnter).Line("20");
    // Three more answers suit both series: КТЦ-2а asks for water, diameter and execution, КТЦ-3
    // for water, nozzle type and execution.
    Enters(t, 3 + 3);  // the other inputs, then the heating dialog
    RunMirl51(t);
    // 20 is below the initial temperature of 25, so КТЦ-2а goes on with its default of 30.0.
    EXPECT_EQ(t.Row(7), std::string("Начальное удельное теплосодержание воздуха, ") +
                            (key[0] == '1' ? " 30.0" : " 20.0") + " кДж/кг")
        << key;
  }
}

TEST(Mirl51Screens, Ktc3CoolingDialogAndResult) {
  const auto inputs = [](TestSystem& t) {
    // Flow, final temperature and pressure are kept. Enthalpy falls from 55 to 38 kJ/kg, so the
    // cooling dialog follows.
    t.keys.Key("2").Key(keys::KeyEnter).Line("28").Line("55").Key(keys::KeyEnter).Line("38").Key(
        keys::KeyEnter);
  };
  {
    TestSystem t;
    inputs(t);
    RunMirl51(t);
    EXPECT_EQ(t.Row(5), "Политропное охлаждение воздуха в оросительной камере ОКФ для КТЦ-3");
    EXPECT_EQ(t.Row(7), "Выберите тип форсунок:");
    EXPECT_EQ(t.Row(8), "ЭШФ 7/10         - 1");
    EXPECT_EQ(t.Row(9), "УЦ14-10/15       - 2");
    EXPECT_EQ(t.Row(11), "<Esc> - выход ; <Enter> - не менять");
  }
  {
    TestSystem t;
    inputs(t);
    // The nozzle type is taken from a single key without Enter, and so is the execution further
    // down; the water temperature is a typed line and needs Enter.
    t.keys.Key("2");
    RunMirl51(t);
    EXPECT_EQ(t.Row(13), "Температура холодной воды (холодоносителя), С 12");
  }
  {
    TestSystem t;
    inputs(t);
    t.keys.Key("2").Key(keys::KeyEnter);
    RunMirl51(t);
    EXPECT_EQ(t.Row(15), "Выберите исполнение камеры орошения:");
  }
  {
    TestSystem t;
    inputs(t);
    t.keys.Key("2").Key(keys::KeyEnter).Key("2");
    RunMirl51(t);
    EXPECT_EQ(t.Row(2), "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-3") << t.Dump();
    EXPECT_EQ(t.Row(11), "Исполнение камеры орошения -                    2");
    EXPECT_EQ(t.Row(12), "Внутренний диаметер форсунок,                  10 мм");
    // In this result the unit follows the number, while the КТЦ-2а heating result has it before
    // the number. The two texts cannot share one expected string.
    EXPECT_EQ(t.Row(14), "Номинальная производительность камеры орошения,    10000 м3/час");
    EXPECT_EQ(Cells(17, 1, 37), "Расход воды от холодильной установки,");
  }
}

TEST(Mirl51Screens, Ktc2aCoolingApproximateSolution) {
  TestSystem t;
  t.keys.Key("1").Key(keys::KeyEnter).Line("20").Line("50").Line("10").Line("35").Key(keys::KeyEnter);
  t.keys.Key(keys::KeyEnter).Line("5").Key(keys::KeyEnter);
  RunMirl51(t);
  EXPECT_EQ(Cells(10, 1, 43), "Температура холодной воды (холодоносителя),");
  EXPECT_EQ(t.Row(14), "Получено приближенное решение!") << t.Dump();
  EXPECT_EQ(t.ColourAt(14, 1), 11);
  // The notice has its own colour for one row only; the normal 7 must be back on the next.
  EXPECT_EQ(t.ColourAt(15, 1), 7);
}

TEST(Mirl51Screens, CapacityMessage) {
  TestSystem t;
  t.keys.Key("1").Line("125001");
  // Five remaining inputs and three dialog answers: the excessive flow is reported only after the
  // dialog, not when it is typed.
  Enters(t, 5 + 3);
  RunMirl51(t);
  // The row is found from the cursor, which rests on the line of the closing prompt, two rows
  // below the message.
  const int row = platform::CsrLin() - 2;
  EXPECT_EQ(Cells(row, 1, 51), "ПРОИЗВОДИТЕЛЬНОСТЬ КАМЕРЫ ОРОШЕНИЯ ЗАДАНА НЕ ВЕРНО!") << t.Dump();
  EXPECT_EQ(t.ColourAt(row, 1), 12);
  EXPECT_EQ(Cells(row + 2, 1, 15), "Редактирование-");
}

TEST(Mirl51Screens, AdiabaticWithHighWaterFlow) {
  // The temperature at which air of 45 kJ/kg becomes saturated. Computing it keeps the test at the
  // edge of saturation if the formula's result shifts slightly.
  const float tw = SaturationAtEnthalpy(25, 101300, 45).t;
  const auto inputs = [tw](TestSystem& t) {
    // Initial and final enthalpy are both 45, which selects the adiabatic process. Ending only
    // 0.003 °C above saturation is what calls for the high water flow; to_string keeps six
    // decimals, so the small difference survives.
    t.keys.Key("1").Key(keys::KeyEnter).Key(keys::KeyEnter).Line("45").Line(std::to_string(tw + 0.003f));
    t.keys.Line("45").Key(keys::KeyEnter);
  };
  {
    TestSystem t;
    inputs(t);
    RunMirl51(t);
    EXPECT_EQ(t.Row(5), "АДИАБАТНОЕ ОХЛАЖДЕНИЕ ВОЗДУХА");
    EXPECT_EQ(t.Row(7), "Внутренний диаметер форсунок (4,3,2.5), мм 7");
  }
  {
    // 4.5 is refused: the diameter stays 7, as the result shows.
    TestSystem t;
    inputs(t);
    t.keys.Line("4.5").Key(keys::KeyEnter);
    RunMirl51(t);
    EXPECT_EQ(t.Row(2), "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-2A") << t.Dump();
    EXPECT_EQ(t.Row(11), "Внутренний диаметер форсунок,                   7 мм");
    EXPECT_EQ(t.Row(14), "Температура воды в камере орошения,          16.3 С");
    EXPECT_EQ(t.Row(18), "Повышенный расход воды!");
    EXPECT_EQ(t.ColourAt(18, 1), 12);
    EXPECT_EQ(t.Row(20), "Редактирование- <Enter>; выход- <Esc>; N кондиционера- <стрелки>");
  }
}

TEST(Mirl51Screens, Ktc3AdiabaticKeepsTheKtc2aResultLines) {
  const auto inputs = [](TestSystem& t) {
    // Equal enthalpies again, but 17 °C lies well above the saturation temperature of about 16.3
    // °C, so the result comes without the high-flow message.
    t.keys.Key("2").Key(keys::KeyEnter).Key(keys::KeyEnter).Line("45").Line("17").Line("45").Key(
        keys::KeyEnter);
  };
  {
    TestSystem t;
    inputs(t);
    RunMirl51(t);
    EXPECT_EQ(t.Row(5), "АДИАБАТНОЕ ОХЛАЖДЕНИЕ ВОЗДУХА") << t.Dump();
    EXPECT_EQ(t.Row(7), "Выберите тип форсунок:");
  }
  TestSystem t;
  inputs(t);
  t.keys.Key("2").Key(keys::KeyEnter);  // УЦ14-10/15, execution kept
  RunMirl51(t);
  EXPECT_EQ(t.Row(2), "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-3") << t.Dump();
  EXPECT_EQ(t.Row(11), "Внутренний диаметер форсунок,                  10 мм");
  // The unit stands before the number as on КТЦ-2а, unlike the КТЦ-3 cooling result.
  EXPECT_EQ(t.Row(13), "Номинальная производительность камеры орошения, м3/час 10000");
  // The same 16.3 as on КТЦ-2а, although the final temperature differs: it follows from the
  // enthalpy of 45 and the pressure.
  EXPECT_EQ(t.Row(14), "Температура воды в камере орошения,          16.3 С");
  EXPECT_EQ(t.Row(15), "Расход воды на орошение,                    17393 кг/час");
  EXPECT_EQ(t.Row(17), "Общее число работающих форсунок,               10 шт");
}

TEST(Mirl51Screens, HeatingDialogRefusesColdWaterAndOtherDiameters) {
  // Heated water at or below the limit (14.12) and a diameter outside 4, 5,
  // 6 keep the values shown; 4 and water above the limit are taken.
  struct Case {
    const char *th, *dn, *thShown, *dnShown;
  };
  // 14.1 is refused although the dialog shows the limit as 14.1, because the comparison uses the
  // unrounded 14.12.
  for (const Case c : {Case{"14", "4.5", "19.0", " 7"}, Case{"14.1", "7", "19.0", " 7"},
                       Case{"25", "4", "25.0", " 4"}}) {
    TestSystem t;
    t.keys.Key("1");
    Enters(t, 6);
    t.keys.Line(c.th).Line(c.dn).Key(keys::KeyEnter);
    RunMirl51(t);
    // Values are right-aligned, so the cells include the leading blank of a one-digit diameter.
    EXPECT_EQ(Cells(10, 46, 4), c.thShown) << c.th << t.Dump();
    EXPECT_EQ(Cells(12, 48, 2), c.dnShown) << c.dn;
  }
}

TEST(Mirl51Screens, HeatedWaterAbove100EndsTheHeatingDialog) {
  // Water of 150 °C is taken; the next pass through the dialog (Up: the next
  // size) stops at once with the series' own wording.
  struct Case {
    const char* key;
    int extraEnters;  // КТЦ-3 asks the nozzle type after the heated water
    int row;
    const char* message;
  };
  for (const Case c : {Case{"1", 1, 10, "Даный процесс в оросительной камере неосуществим!"},
                       Case{"2", 1, 9, "Данный процесс в оросительной камере неосуществим!"}}) {
    TestSystem t;
    t.keys.Key(c.key);
    Enters(t, 6);
    t.keys.Line("150");
    // The extra answer is the diameter on КТЦ-2а and the nozzle type on КТЦ-3; the last Enter
    // keeps the execution.
    Enters(t, c.extraEnters + 1);
    t.keys.Key(keys::KeyUp);
    RunMirl51(t);
    EXPECT_EQ(t.Row(8), "Температура нагретой воды (теплоносителя), С 150") << t.Dump();
    EXPECT_EQ(t.Row(c.row), c.message) << t.Dump();
    EXPECT_EQ(t.ColourAt(c.row, 1), 12);
    EXPECT_EQ(Cells(c.row + 2, 1, 15), "Редактирование-");
  }
}

TEST(Mirl51Screens, ChilledWaterBelowMinus5EndsTheCoolingDialog) {
  // 20 °C / 35 kJ/kg down to 5 °C / 6 kJ/kg: the process line meets the
  // saturation curve near -27 °C, too cold for spray water.
  struct Case {
    const char* key;
    int row;
  };
  // The КТЦ-3 dialog lists the nozzle types first, which pushes its message further down the
  // screen.
  for (const Case c : {Case{"1", 10}, Case{"2", 15}}) {
    TestSystem t;
    t.keys.Key(c.key).Key(keys::KeyEnter).Line("20").Line("35").Line("5").Line("6").Key(keys::KeyEnter);
    // The nozzle question comes before the water is judged, so it needs an answer before the
    // message can appear.
    if (c.key[0] == '2') t.keys.Key(keys::KeyEnter);  // nozzle type kept
    RunMirl51(t);
    EXPECT_EQ(t.Row(c.row), "Не допустимая температура воды!") << t.Dump();
    EXPECT_EQ(t.ColourAt(c.row, 1), 12);
    EXPECT_EQ(Cells(c.row + 2, 1, 15), "Редактирование-");
  }
}

// A keyboard on which an error strikes at the first poll of the chart.
class ChartFault : public platform::KeySource {
 public:
  explicit ChartFault(platform::KeySource& inner) : inner_(inner) {}
  std::string InKey() override {
    // The menu is polled in text mode, so its keys pass through untouched; only the chart sets
    // graphicsMode.
    if (platform::Sys().graphicsMode && !failed_) {
      // Set before raising, because control may not come back here. Later polls then deliver keys
      // again and the run can end.
      failed_ = true;
      platform::Raise(platform::kErrDivisionByZero);
    }
    return inner_.InKey();
  }

 private:
  // Not owned: the wrapped source must outlive this object.
  platform::KeySource& inner_;
  bool failed_ = false;
};

TEST(Mirl51Screens, ErrorOnTheChartReturnsToTheTextMenu) {
  TestSystem t;
  ChartFault fault(t.keys);
  // The program now polls through the fault, while the script is still queued in t.keys. Declared
  // after t, the fault is also destroyed before the keys it refers to.
  t.system.keys = &fault;
  // The error strikes before a key is taken, so Enter and the idle poll are still in the script
  // when the chart has been left.
  t.keys.Key("3").Key(keys::KeyEnter).Idle();
  RunMirl51(t);
  EXPECT_EQ(platform::CurrentScreenMode(), 0);
  EXPECT_EQ(t.Row(5), "         ПОДБОР ОБОРУДОВАНИЯ ЦЕНТРАЛЬНЫХ КОНДИЦИОНЕРОВ");
  // The colour is checked as well as the mode, since later text would otherwise be printed in
  // whatever colour was left set.
  EXPECT_EQ(platform::CurrentColor(), 7);
}

}  // namespace
}  // namespace mirl51
