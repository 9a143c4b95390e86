// Key 1 on the virtual screen: the input rows, the excess result with its
// messages, and the deficit screen with its correction of the upper-zone air.
#include "ventilation/mirl21/screens.h"
#include "ventilation/mirl21/tests/screen_fixture.h"

namespace mirl21 {
namespace {

using HeatScreens = ScreenTest;

TEST_F(HeatScreens, InputRowsShowTheDefaultsAndTheLocalSupplyTemperatureOnlyWithASupply) {
  Keep(4).Type("500");  // a local supply: its temperature row appears
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(5), "PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ") << t.Dump();
  EXPECT_EQ(t.Row(6), "(для холодного и переходного периодов)");
  EXPECT_EQ(t.Row(8), "Теплопотери помещения, Вт                            20000");
  EXPECT_EQ(t.Row(9), "Тепловыделения в помещении, Вт                       10000");
  EXPECT_EQ(t.Row(10), "Температуpа воздуха pабочей зоны, С                  18");
  EXPECT_EQ(t.Row(11), "Кол-во воздуха, удаляемого местными отсосами, м3/час 0");
  EXPECT_EQ(t.Row(12), "Кол-во воздуха, подаваемого местным пpитоком, м3/час 500");
  EXPECT_EQ(t.Row(13), "Температуpа воздуха местного пpитока, С              20");
  EXPECT_EQ(t.ColourAt(13, 1), 7);
  EXPECT_EQ(t.Row(14), "Размеры помещения: висота, м  5");
  EXPECT_EQ(t.Row(16), "                   длина,  м  24");
  EXPECT_EQ(t.Row(17), "Количество постоянно пребывающих людей, чел          100");
  EXPECT_EQ(t.ColourAt(12, 54), 10);  // the typed value
}

TEST_F(HeatScreens, InputWithoutLocalSupplyLeavesRow13EmptyAndShowsTheMinimum) {
  Keep(9);
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(13), "");
  EXPECT_EQ(t.Row(18), " Минимальное кол-во воздуха, удаляемого из веpхней зоны, м3/час  2000") << t.Dump();
}

TEST_F(HeatScreens, ExcessResult) {
  // 10 kW excess in the default room: 1 % raises from 2000 m3/h to 4260.
  Keep(1).Type("30000").Keep(8).LeaveHelp();
  RunUntilKeysEnd([&] {
    t.keys.Line("").Line("");  // Kt, dtmax
    HeatExcessScreen();
  });
  EXPECT_EQ(t.Row(5), "PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ С ТЕПЛОИЗБЫТКАМИ") << t.Dump();
  EXPECT_EQ(t.Row(6), "(для холодного и переходного периодов)");
  EXPECT_EQ(t.Row(8), "Теплоизбытки в помещения, Вт                                 10000");
  EXPECT_EQ(t.Row(9), "Коэффициент воздухообмена (Kt)                               1");
  EXPECT_EQ(t.Row(10), "Температуpа воздуха pабочей зоны, С                          18");
  EXPECT_EQ(t.Row(11), "Количество воздуха, удаляемого из веpхней зоны (Lвз),      4260 м3/час");
  EXPECT_EQ(t.Row(12), "Температуpа воздуха, удаляемого из веpхней зоны,             18.0 C");
  EXPECT_EQ(t.Row(13), "");  // no message: the solution is not approximate
  EXPECT_EQ(t.Row(14), "Расход приточного водуха,                   4158 м3/час");
  EXPECT_EQ(t.Row(15), "Температура приточного воздуха                11.0 oС");
  EXPECT_EQ(t.Row(16), "");
  EXPECT_EQ(t.Row(17), "Для коректирования - <Enter>; для выхода - <Esc>.");
  EXPECT_EQ(t.ColourAt(17, 1), 10);
}

TEST_F(HeatScreens, CoefficientScreenFollowsTheHelpText) {
  Keep(1).Type("30000").Keep(8);
  RunUntilKeysEnd(HeatExcessScreen);
  // The help text is up: its title and key lines.
  EXPECT_EQ(t.Row(1), "       Выберите коэффициент воздухообмена по тепловыделениям (Кt).") << t.Dump();
  EXPECT_EQ(t.Row(24), "PgUp- вверх на 1 экран;Home- началo;Esc- выход");

  LeaveHelp();
  RunUntilKeysEnd(HeatExcessScreen);
}

TEST_F(HeatScreens, CoefficientScreenRows) {
  Keep(1).Type("30000").Keep(8).LeaveHelp();
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(5), "PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ") << t.Dump();
  EXPECT_EQ(t.Row(9), "Коэффициент воздухообмена (Kt)                           1");
  EXPECT_EQ(t.Row(10), "Максимальная разность температур приточного и внутреннего воздуха которую");
  EXPECT_EQ(t.Row(11), "может 'погасить' воздухораспределитель (обычно 7-10 oC)  7");
}

TEST_F(HeatScreens, ApproximateSolutionIsFlaggedWithTheSupplyWarning) {
  // A huge excess and a distributor that absorbs next to no difference: the
  // raises of the upper-zone air end at their bound.
  Keep(1).Type("1000000000").Keep(8).LeaveHelp().Keep(1).Type("0.0000001");
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(13), "Получено приближённое решение! Попробуйте другие варианты.") << t.Dump();
  EXPECT_EQ(t.ColourAt(13, 1), 12);
  EXPECT_EQ(t.Row(16), "Температура приточного воздуха меньше допустимой!");
  EXPECT_EQ(t.ColourAt(16, 1), 12);
  EXPECT_EQ(t.Row(18), "Для коректирования - <Enter>; для выхода - <Esc>.");
}

TEST_F(HeatScreens, EnterCorrectsWithTheValuesKeptAndEscLeaves) {
  Keep(1).Type("30000").Keep(8).LeaveHelp().Keep(2);
  t.keys.Key(platform::keys::KeyEnter);
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(9), "Тепловыделения в помещении, Вт                       30000") << t.Dump();

  // Through once more, then Esc on the result returns to the caller.
  TestSystemKeysThrough:
  Keep(9).LeaveHelp().Keep(2);
  t.keys.Key(platform::keys::KeyEsc);
  HeatExcessScreen();  // would throw if it waited for more keys
}

TEST_F(HeatScreens, DeficitScreenAndItsCorrection) {
  // The defaults lose more heat than they gain: a 10 kW deficit.
  Keep(10);
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(5), "PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ С НЕДОСТAТКАМИ  ТЕПЛОТЫ")
      << t.Dump();
  EXPECT_EQ(t.Row(6), "             (для холодного и переходного периодов)");
  EXPECT_EQ(t.Row(8), "Недостатки теплоты в помещении, Вт                           10000");
  EXPECT_EQ(t.Row(9), "Температура воздуха pабочей зоны, С                          18");
  EXPECT_EQ(t.Row(10), "Количество воздуха, удаляемого из веpхней зоны (Lвз), м3/час 2000");
  EXPECT_EQ(t.Row(11), "Температура воздуха, удаляемого из веpхней зоны, С           21");
  EXPECT_EQ(t.Row(13), "Расход приточного водуха                          2102 м3/час");
  EXPECT_EQ(t.Row(14), "Температура приточного воздуха                    36.0 С");
  EXPECT_EQ(t.Row(16), "Для коректирования Lвз - <Enter>; для выхода - <Esc>.");
  EXPECT_EQ(t.ColourAt(16, 1), 10);

  // Enter asks the upper-zone air on row 21; 1500 (not above the minimum of
  // 2000) is refused, 3000 is taken.
  t.keys.Key(platform::keys::KeyEnter).Line("1500");
  RunUntilKeysEnd([] {});
  t.keys.Key(platform::keys::KeyEnter).Line("3000");
  RunUntilKeysEnd([&] {
    // Start again from the menu with the same script: defaults, deficit,
    // two corrections.
    HeatExcessScreen();
  });
}

}  // namespace
}  // namespace mirl21
