// Each screen of the program on the virtual screen with scripted keys: the
// rows that matter, the colours, the stops and what is printed.
#include <cstdlib>
#include <string>
#include <vector>

#include "ventilation/mirl26/screens.h"
#include "ventilation/mirl26/tests/screen_fixture.h"

namespace mirl26 {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using Screens = ScreenTest;

TEST_F(Screens, RoughnessTakesOnlyValuesBelowTen) {
  struct { const char* typed; float kept; } cases[] = {{"0", 0.15f}, {"10", 0.15f}, {"-1", 0.15f}, {"9.99", 9.99f}};
  for (auto c : cases) {
    float ke = 0.15f;
    t.keys.Line(c.typed);
    RoughnessScreen(ke);
    EXPECT_FLOAT_EQ(ke, c.kept) << c.typed;
  }
  EXPECT_EQ(t.Row(5), "Коэффициенты эквивалентной шероховатости:");
  EXPECT_EQ(t.Row(15).substr(0, 51 * 2 - 1).empty(), false);
  float mu = 0.81f;
  t.keys.Line("2");
  DischargeCoefficientScreen(mu);
  EXPECT_FLOAT_EQ(mu, 0.81f);
  t.keys.Line("1.5");
  DischargeCoefficientScreen(mu);
  EXPECT_FLOAT_EQ(mu, 1.5f);
  EXPECT_EQ(t.Row(14), "Коэффициент расхода отверствия  1.5");
}

TEST_F(Screens, HoleDuctTableAndTheFrictionNote) {
  Keep(9);
  RunUntilKeysEnd(HoleDuctCalculation);
  EXPECT_EQ(t.Row(4), " N отв│   F, м2   │  V, м/с  │ Длина воздуховода,   5.00 м") << t.Dump();
  EXPECT_EQ(t.Row(6), "   1  │  0.01157  │   3.000  │ Ширина воздуховода,  0.50 м");
  EXPECT_EQ(t.Row(13), "   8  │  0.01244  │   2.791  │ Принято максимальное кол-во приточных отверствий!");
  EXPECT_EQ(t.ColourAt(13, 32), 11);
  EXPECT_EQ(t.Row(15), "Для продолжения нажмите - <Enter>; для выхода - <Esc>; для печати - <P>");
  EXPECT_EQ(t.ColourAt(15, 1), 10);
  Keep(9).Key("p");
  RunUntilKeysEnd(HoleDuctCalculation);
  EXPECT_TRUE(Printed("   8  │  0.01244  │   2.791  │"));
  bool loss = false;
  for (const std::string& l : t.printer.Lines())
    loss = loss || l.rfind("Общие потери давления в воздуховоде, Па 8.35", 0) == 0;
  EXPECT_TRUE(loss);
}

TEST_F(Screens, HoleCountAboveTheGeometryIsCutToIt) {
  // A 10 m duct allows 5 holes: the count field shows 5; 7.9 is refused
  // (not below 5) and 3.9 gives 3.
  Keep(2).Type("10").Keep(2);
  RunUntilKeysEnd(HoleDuctCalculation);
  EXPECT_EQ(t.Row(20), "Количество приточных отверствий, шт 5") << t.Dump();
  Keep(2).Type("10").Keep(2).Type("3.9").Keep(3);
  RunUntilKeysEnd(HoleDuctCalculation);
  EXPECT_EQ(t.Row(8), "   3  │  0.03286  │   2.818  │ Расход воздуха,               1000.0 м3/час") << t.Dump();
  EXPECT_EQ(t.Row(9).substr(0, 6), std::string(6, ' '));
}

TEST_F(Screens, HoleStopShowsTheWarningAndPrintsNothing) {
  Type("3000").Keep(1).Type("2").Type(".2").Type(".2").Type("5").Type("10").Keep(2);
  Key("p");
  RunUntilKeysEnd(HoleDuctCalculation);
  EXPECT_TRUE(ScreenHas("Увеличте эквивалентный диаметер воздуховода!")) << t.Dump();
  EXPECT_TRUE(t.printer.Lines().empty());
}

TEST_F(Screens, SlotDuctWithEighteenSectionsKeepsTheContinueLineOnScreen) {
  Keep(6).Type("18").Keep(2);
  RunUntilKeysEnd(VariableSlotDuctCalculation);
  EXPECT_EQ(t.Row(23), "  18  │ 10.00 │  0.010   │  2.808 │") << t.Dump();
  EXPECT_EQ(t.Row(24), "Для продолжения нажмите - <Enter>; для выхода - <Esc>; для печати - <P>");
  // 18.5 and 0.5 are refused: N stays 10.
  Keep(6).Type("0.5").Keep(2);
  RunUntilKeysEnd(VariableSlotDuctCalculation);
  EXPECT_EQ(t.Row(15), "  10  │ 10.00 │  0.010   │  2.808 │") << t.Dump();
}

TEST_F(Screens, SlotDuctCutToItsLongestLength) {
  Keep(4).Type("100").Keep(4);
  RunUntilKeysEnd(VariableSlotDuctCalculation);
  EXPECT_EQ(t.Row(12), "   7  │ 46.69 │  0.001   │  2.968 │ Максимально возможная длина воздуховода!") << t.Dump();
  EXPECT_EQ(t.ColourAt(12, 37), 11);
}

TEST_F(Screens, ConicalDuctEndHeightRangeAndResult) {
  Keep(8);
  RunUntilKeysEnd(ConicalDuctCalculation);
  EXPECT_EQ(t.Row(14), "Высота концевой части воздуховода может находиться в пределах от  .03 до  .324 м") << t.Dump();
  EXPECT_EQ(t.Row(15), "Проэктная высота концевой части воздуховода, м .324");
  Keep(8).Type("0.325").Keep(1);
  RunUntilKeysEnd(ConicalDuctCalculation);
  EXPECT_EQ(t.Row(12), "Высота воздуховода в его 'концевой' части,        0.32 м") << t.Dump();
  EXPECT_EQ(t.Row(16), "Количество  приточных  отверствий,                 25 шт");
  EXPECT_EQ(t.Row(20), "Общие потери давления в воздуховоде,               12.5 Па");
}

TEST_F(Screens, ConstantSlotDuctRefusesZeroTemperature) {
  Keep(1).Type("0").Keep(5);
  RunUntilKeysEnd(ConstantSlotDuctCalculation);
  EXPECT_EQ(t.Row(8), "Температура приточного воздуха,        20.0 С") << t.Dump();
  EXPECT_EQ(t.Row(14), "Ширина воздуховода,                     178 мм");
}

TEST_F(Screens, SilencerRoomTypeIsAskedAgainAndTheBandTableFollows) {
  Keep(2).Type("7").Type("2");
  RunUntilKeysEnd(SilencerCalculation);
  // The class screen: the room type 2 was taken after 7 was asked again.
  EXPECT_EQ(t.Row(24), "Клас вентилятора  1") << t.Dump();
  Keep(2).Type("7").Type("3").Keep(1).Keep(3).Keep(1).Keep(5).Keep(6);
  RunUntilKeysEnd(SilencerCalculation);
  EXPECT_EQ(t.Row(8), "     63  │    62    │   81   │   23   │    15    │      22      │    4.5  │") << t.Dump();
  EXPECT_EQ(t.ColourAt(22, 1), 10);
}

TEST_F(Screens, SilencerDefaultsAndPrint) {
  Keep(2).Keep(1).Keep(1).Keep(3).Keep(1).Keep(5).Keep(6).Key("P");
  RunUntilKeysEnd(SilencerCalculation);
  EXPECT_EQ(t.Row(17), "Затухание шума в помещении,                          5.1 Дб") << t.Dump();
  EXPECT_EQ(t.Row(18), "Длина типового шумоглушителя с пластинами толщиной 200мм, м 6.1");
  EXPECT_TRUE(Printed("Tип помещения  1 "));
  EXPECT_TRUE(Printed("Площадь свободного сечения шумоглушителя, м2 .8 "));
}

TEST_F(Screens, SilencerRunCountIsBoundAtItsField) {
  // Each run is a screen of its own: a count above 50 keeps the one run
  // held, and the grille screen follows the first run.
  struct { const char* typed; bool secondRun; } cases[] = {{"1e30", false}, {"51", false}, {"50", true}};
  for (auto c : cases) {
    Keep(2).Keep(1).Keep(1).Keep(3).Type(c.typed).Keep(5);
    RunUntilKeysEnd(SilencerCalculation);
    EXPECT_EQ(t.Row(5) == "      Воздуховод нагнетательной линии N 2", c.secondRun) << c.typed << t.Dump();
    EXPECT_EQ(t.Row(5).rfind("Количество решоток", 0) == 0, !c.secondRun) << c.typed;
  }
}

TEST_F(Screens, FilterGroupsAndTheRollFilter) {
  Key("1").Key("3").Keep(5);
  RunUntilKeysEnd(FilterCalculation);
  EXPECT_EQ(t.Row(6), "Принят к установке фильтр ФРС,материал ФРПМ") << t.Dump();
  EXPECT_FALSE(ScreenHas("Пылеемкость фильтра"));
  EXPECT_FALSE(ScreenHas("Продолжительность работы"));
  // Cells: the area follows the six cells kept.
  Key("2").Key("1").Keep(5);
  RunUntilKeysEnd(FilterCalculation);
  EXPECT_EQ(t.Row(11), "Площадь рабочего сечения, м2             1.32") << t.Dump();
}

TEST_F(Screens, OilFilterWithoutOilShowsOnlyTheContinueLine) {
  Key("1").Key("4").Keep(5).Type("");
  RunUntilKeysEnd(FilterCalculation);
  EXPECT_FALSE(ScreenHas("РАСЧЕТ  ВОЗДУШНЫХ  ФИЛЬТРОВ")) << t.Dump();
  EXPECT_TRUE(ScreenHas("Для продолжения нажмите - <Enter>"));
}

TEST_F(Screens, StandbyHeatingRefusesAWeakUnitAndWarns) {
  Keep(7).Key("1").Keep(2).Keep(4);
  RunUntilKeysEnd(StandbyAirHeating);
  EXPECT_EQ(t.Row(16), "Требуемая теплопроизводительность отопительного агрегата, Вт 75121.95") << t.Dump();
  EXPECT_EQ(t.Row(22), "Необходимо увеличить мощность отопительного агрегата!");
  EXPECT_EQ(t.ColourAt(22, 1), 12);
  Keep(7).Key("1").Keep(2).Keep(1).Type("80000").Keep(2).Key("p");
  RunUntilKeysEnd(StandbyAirHeating);
  EXPECT_EQ(t.Row(20), "Температура воздуха на выходе из агрегата на  11.5 С выше допустимой!") << t.Dump();
  EXPECT_EQ(t.ColourAt(20, 1), 12);
  EXPECT_TRUE(Printed("Температура воздуха на выходе из агрегата на  11.5 С выше допустимой."));
}

TEST_F(Screens, StandbyTemperaturesAreAskedAgainUntilTheIndoorIsTheWarmer) {
  // The standby load Q_L·(5 − t_out)/(t_in − t_out) needs t_in > t_out,
  // whichever of the two is changed: an outdoor 25 against the indoor 18
  // kept, and an outdoor equal to the indoor, ask both again.
  for (const char* tout : {"25", "18"}) {
    Keep(3).Type(tout).Keep(1).Keep(2);
    RunUntilKeysEnd(StandbyAirHeating);
    EXPECT_EQ(t.Row(11), std::string("Расчетная температура наружного воздуха, оС              ") + tout) << t.Dump();
    EXPECT_EQ(t.Row(12), "Расчетная температура внутреннего воздуха, оС            18");
    EXPECT_FALSE(ScreenHas("Выберите расположение"));
  }
  // The outdoor temperature typed back below the indoor one goes on.
  Keep(3).Type("25").Keep(1).Type("-23").Keep(1).Keep(2);
  RunUntilKeysEnd(StandbyAirHeating);
  EXPECT_TRUE(ScreenHas("Выберите расположение отопительных агрегатов:")) << t.Dump();
}

TEST_F(Screens, StandbyArrangementEnterKeepsTheChoiceAfterTheWidthChanges) {
  Keep(7).Key("2").Keep(2).Keep(1).Type("80000").Keep(2);
  Key(KeyEnter).Keep(1).Type("30").Keep(5).Key(KeyEnter);
  RunUntilKeysEnd(StandbyAirHeating);
  EXPECT_EQ(t.Row(8), "Отопительные агрегаты размещены вдоль стены длиной  24 м.:") << t.Dump();
}

TEST_F(Screens, RecuperatorFirstPassAndTheChangeMenu) {
  Type("22").Type("1000").Type("-20").Type("1000").Key("1");
  Type("500").Type("500").Type("0.5").Type("200").Type("50").Type("5").Type("5").Keep(2).Keep(1);
  RunUntilKeysEnd(PlateRecuperatorCalculation);
  EXPECT_EQ(t.Row(3), "Подача теплообменивающихся сред по противоточной схеме.") << t.Dump();
  EXPECT_EQ(t.Row(6), "  температура на выходе,   8.9 C");
  EXPECT_EQ(t.Row(24), "Для внесения изменений <Enter>, для выхода- <Esc>, для печати- <P>");
}

TEST_F(Screens, RecuperatorEqualTemperaturesWaitForEscInTheChangeMenu) {
  Type("20").Type("1000").Type("20").Type("1000");
  Key(KeyEnter).Key("1").Key("2");
  RunUntilKeysEnd(PlateRecuperatorCalculation);
  EXPECT_EQ(t.Row(5), "Выберите вид вносимых изменений:") << t.Dump();
  // Esc draws the (zero) result; the change menu then answers again.
  Type("20").Type("1000").Type("20").Type("1000");
  Key(KeyEnter).Key(KeyEsc);
  RunUntilKeysEnd(PlateRecuperatorCalculation);
  EXPECT_EQ(t.Row(3), "Подача теплообменивающихся сред") << t.Dump();
}

// A huge surface for small flows: the damped iteration runs away at once
// (an outlet below the other stream's inlet). No value of such a pass may
// reach the screen or the printer as a result; a settled calculation after
// it shows its sheet again.
TEST_F(Screens, RecuperatorWithoutASolutionShowsNoResult) {
  auto streams = [this](const char* L) { Type("22").Type(L).Type("-20").Type(L); };
  auto pack = [this](const char* size, const char* n) {
    Type(size).Type(size).Type("0.5").Type("200").Type(n).Type("5").Type("5").Keep(2).Keep(1);
  };
  // Every outlet temperature shown or printed lies between the inlets, as
  // no recuperator can cool a stream below the other's inlet.
  auto outletsBetweenInlets = [this](const std::vector<std::string>& lines) {
    const std::string label = "  температура на выходе, ";
    for (const std::string& l : lines)
      if (l.rfind(label, 0) == 0) {
        const double t = std::atof(l.substr(label.size()).c_str());
        EXPECT_TRUE(t >= -20 && t <= 22) << l;
      }
  };
  auto diverging = [&] {
    streams("10");
    Key("1");
    pack("5000", "200");
    Key("p").Key(KeyEnter).Key(KeyEsc).Key("p");
  };
  diverging();
  RunUntilKeysEnd(PlateRecuperatorCalculation);
  EXPECT_TRUE(ScreenHas("Окончательного решения найти не удалось!")) << t.Dump();
  EXPECT_FALSE(ScreenHas("температура на выходе"));
  EXPECT_TRUE(t.printer.Lines().empty());
  // The same, then key 2 of the change menu with a pack that settles.
  diverging();
  Key(KeyEnter).Key("2");
  pack("500", "50");
  Key("p");
  RunUntilKeysEnd(PlateRecuperatorCalculation);
  // Now the sheet is shown and printed, with the outlets of a real result.
  EXPECT_EQ(t.Row(6).rfind("  температура на выходе, ", 0), 0u) << t.Dump();
  std::vector<std::string> shown;
  for (int row = 1; row <= 25; ++row) shown.push_back(t.Row(row));
  outletsBetweenInlets(shown);
  ASSERT_FALSE(t.printer.Lines().empty());
  outletsBetweenInlets(t.printer.Lines());
  EXPECT_TRUE(Printed(t.Row(6)));
}

}  // namespace
}  // namespace mirl26
