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

TEST_F(HeatScreens, TypingOverTheMinimumBlanksItsOldDigits) {
  // The minimum is edited on its sign place, one column left of its digits:
  // all of the old value goes when typing starts.
  Keep(9);
  t.keys.Type("25");
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(18), " Минимальное кол-во воздуха, удаляемого из веpхней зоны, м3/час 25") << t.Dump();
  EXPECT_EQ(t.ColourAt(18, 65), 10);
}

TEST_F(HeatScreens, ExcessResult) {
  // 10 kW excess in the default room: 1 % raises from 2000 m3/h to 4260.
  Keep(1).Type("30000").Keep(8).LeaveHelp().Keep(2);  // Kt and dtmax kept
  RunUntilKeysEnd(HeatExcessScreen);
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
  EXPECT_EQ(t.Row(2), "         КОЭФФИЦИЕНТЫ ВОЗДУХООБМЕНА ПО ТЕПЛУ (Кt), ПО ВЛАГЕ И ВРЕДНОСТЯМ (Кс)");
  EXPECT_EQ(t.Row(24), "PgUp- вверх на 1 экран;Home- началo;Esc- выход");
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
  // Result, Enter, every field kept (the gains of 30000 W among them), the
  // same result again, Esc: the screen returns to the menu.
  Keep(1).Type("30000").Keep(8).LeaveHelp().Keep(2);
  t.keys.Key(platform::keys::KeyEnter);
  Keep(10).LeaveHelp().Keep(2);
  t.keys.Key(platform::keys::KeyEsc);
  HeatExcessScreen();
  EXPECT_EQ(t.Row(8), "Теплоизбытки в помещения, Вт                                 10000") << t.Dump();
  EXPECT_EQ(t.Row(11), "Количество воздуха, удаляемого из веpхней зоны (Lвз),      4260 м3/час");
}

TEST_F(HeatScreens, DeficitResult) {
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
  EXPECT_EQ(t.Row(12), "");
  EXPECT_EQ(t.Row(13), "Расход приточного водуха                          2102 м3/час");
  EXPECT_EQ(t.Row(14), "Температура приточного воздуха                    36.0 С");
  EXPECT_EQ(t.Row(15), "");
  EXPECT_EQ(t.Row(16), "Для коректирования Lвз - <Enter>; для выхода - <Esc>.");
  EXPECT_EQ(t.ColourAt(16, 1), 10);
}

TEST_F(HeatScreens, GainsEqualToLossesAreADeficitOfZero) {
  Keep(1).Type("20000").Keep(8);
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(8), "Недостатки теплоты в помещении, Вт                           0") << t.Dump();
  EXPECT_EQ(t.Row(14), "Температура приточного воздуха                    21.0 С");
}

TEST_F(HeatScreens, DeficitWithExhaustAndShowerShowsTheirRows) {
  Keep(3).Type("1000").Type("500").Keep(6);  // its temperature is asked too
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(9), "Количество воздуха, удаляемого местными отсосами, м3/час     1000") << t.Dump();
  EXPECT_EQ(t.Row(13), "Кол-во воздуха, подаваемого местным пpитоком (душем), м3/час 500");
  EXPECT_EQ(t.Row(14), "Температуpа воздуха местного пpитока (душа), С               20");
}

TEST_F(HeatScreens, DeficitCorrectionOfTheUpperZoneAir) {
  // Enter asks the upper-zone air on row 21.
  Keep(10);
  t.keys.Key(platform::keys::KeyEnter);
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(21), " Количество воздуха, удаляемого из веpхней зоны, м3/час 2000") << t.Dump();

  // 1500 is not above the starting 2000 and is refused; 3000 is taken.
  Keep(10);
  t.keys.Key(platform::keys::KeyEnter).Line("1500").Key(platform::keys::KeyEnter).Line("3000");
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(10), "Количество воздуха, удаляемого из веpхней зоны (Lвз), м3/час 3000") << t.Dump();
  EXPECT_EQ(t.Row(13), "Расход приточного водуха                          3102 м3/час");
  EXPECT_EQ(t.Row(14), "Температура приточного воздуха                    31.0 С");

  Keep(10);
  t.keys.Key(platform::keys::KeyEnter).Line("1500");
  RunUntilKeysEnd(HeatExcessScreen);
  EXPECT_EQ(t.Row(10), "Количество воздуха, удаляемого из веpхней зоны (Lвз), м3/час 2000") << t.Dump();

  // Esc leaves the deficit screen and with it key 1.
  Keep(10);
  t.keys.Key(platform::keys::KeyEsc);
  HeatExcessScreen();
}

}  // namespace
}  // namespace mirl21
