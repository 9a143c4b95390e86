// Key 2 on the virtual screen.
#include "ventilation/mirl21/screens.h"
#include "ventilation/mirl21/tests/screen_fixture.h"

namespace mirl21 {
namespace {

using AerationScreens = ScreenTest;

// The four kept fields are rows 8 to 11, so 2000 goes into the local supply on row 12. The keys
// run out there, which leaves the form on the virtual screen for the checks.
TEST_F(AerationScreens, InputRowsAndTheLocalSupplyTemperature) {
  Keep(4).Type("2000");  // a local supply: row 13 appears, its field follows
  RunUntilKeysEnd(AerationScreen);
  EXPECT_EQ(t.Row(5), "PАСЧЕТ ЕСТЕСТВЕННОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ С ТЕПЛОИЗБЫТКАМИ (АЕРАЦИЯ)")
      << t.Dump();
  EXPECT_EQ(t.Row(6), "(для теплого и переходного периодов года)");
  EXPECT_EQ(t.Row(8), "Теплопотеpи помещения, Вт                               10000");
  EXPECT_EQ(t.Row(9), "Тепловыделения в помещении, Вт                          100000");
  EXPECT_EQ(t.Row(10), "Количество воздуха удаляемого местными отсосами, м3/час 0");
  EXPECT_EQ(t.Row(11), "Температуpа воздуха pабочей зоны, С                     28");
  EXPECT_EQ(t.Row(12), "Количество воздуха подаваемого местным пpитоком, м3/час 2000");
  EXPECT_EQ(t.Row(13), "Температура воздуха местного пpитока, С                 22");
  EXPECT_EQ(t.ColourAt(13, 1), 7);
  EXPECT_EQ(t.Row(17), "Количество постоянно пребывающих людей, чел          100");
}

// Eleven kept entries complete the first form. The help stays open because no key leaves it.
TEST_F(AerationScreens, OutdoorTemperatureScreenFollowsItsHelp) {
  Keep(11);
  RunUntilKeysEnd(AerationScreen);
  EXPECT_EQ(t.Row(1), "       Выберите температуру наружного воздуха (по параметрам А).") << t.Dump();
  EXPECT_EQ(t.Row(2), "  РАСЧЕТНАЯ ТЕМПЕРАТУРА НАРУЖНОГО ВОЗДУХА В ТЕПЛЫЙ ПЕРИОД ГОДА (ПАРАМЕТРЫ А)");
}

// Runs the screen twice. Each run starts again from the defaults, so the second repeats the keys
// of the first before going one step further to Kt.
TEST_F(AerationScreens, OutdoorAndKtRows) {
  Keep(11).LeaveHelp();
  RunUntilKeysEnd(AerationScreen);
  EXPECT_EQ(t.Row(8), "Температура наружного воздуха (по параметрам А), С 25") << t.Dump();
  Keep(11).LeaveHelp().Keep(1).LeaveHelp();
  RunUntilKeysEnd(AerationScreen);
  EXPECT_EQ(t.Row(5), "PАСЧЕТ ЕСТЕСТВЕННОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ С ТЕПЛОИЗБЫТКАМИ (АЕРАЦИЯ)");
  EXPECT_EQ(t.Row(8), "Коэффициент воздухообмена (Кt)                     1") << t.Dump();
}

// Accepts every default: the first form, the outdoor temperature and Kt, with the two help texts
// left in between.
TEST_F(AerationScreens, DefaultsResult) {
  Keep(11).LeaveHelp().Keep(1).LeaveHelp().Keep(1);
  RunUntilKeysEnd(AerationScreen);
  EXPECT_EQ(t.Row(8), "Теплопотеpи помещения, Вт                                10000") << t.Dump();
  EXPECT_EQ(t.Row(9), "Тепловыделения в помещении, Вт                           100000");
  EXPECT_EQ(t.Row(10), "Температуpа воздуха pабочей зоны, С                      28");
  EXPECT_EQ(t.Row(11), "Температура наружного воздуха (приточного), С            25");
  EXPECT_EQ(t.Row(12), "Коэффициент воздухообмена (Кt)                           1");
  EXPECT_EQ(t.Row(13), "");
  // The excess of 90000 W over a difference of 28 - 25 = 3 K needs 3.6 * 90000 / 3 = 108000 kg/h.
  // At 28 °C the density is 353 / 301 = 1.1728 kg/m3, hence 92091 m3/h.
  EXPECT_EQ(t.Row(14), "Pасход воздуха удаляемого из верхней зоны,      92091 м3/час");
  EXPECT_EQ(t.Row(15), "Температура воздуха удаляемого из верхней зоны,  28.0 С");
  // The same 108000 kg/h at 25 °C, where the air is denser: 353 / 298 = 1.1846 kg/m3.
  EXPECT_EQ(t.Row(16), "Pасход приточного воздуха,                      91173 м3/час");
  EXPECT_EQ(t.Row(17), "");  // 3 K gradient: no warning
  EXPECT_EQ(t.Row(18), "Для продoлжения нажмите - <Enter>;  для выхода - <Esc>.");
  EXPECT_EQ(t.ColourAt(18, 1), 10);
}

TEST_F(AerationScreens, OutOfRangeEntriesKeepTheirValues) {
  // tout of 7 and Kt of 3 are refused; then, corrected, 15 and 2.9 are taken.
  Keep(11).LeaveHelp().Type("7").LeaveHelp().Type("3");
  // Enter under the first result leads back to the form, so the second round works on the values
  // the first one left.
  t.keys.Key(platform::keys::KeyEnter);
  Keep(11).LeaveHelp().Type("15").LeaveHelp().Type("2.9");
  RunUntilKeysEnd(AerationScreen);
  EXPECT_EQ(t.Row(11), "Температура наружного воздуха (приточного), С            15") << t.Dump();
  // Taken because it lies just inside the limit that refused 3.
  EXPECT_EQ(t.Row(12), "Коэффициент воздухообмена (Кt)                           2.9");
  // More than 10 K below the working zone.
  EXPECT_EQ(t.Row(17), "Слишком большой градиент температур. Применение аэрации не желательно!");
  EXPECT_EQ(t.ColourAt(17, 1), 12);
}

// Gains of 5000 W against losses of 10000 W leave nothing to drive the air. The message replaces
// the three result lines, so the hint moves up from row 18 to row 16. The typed field and the nine
// kept ones still make eleven entries.
TEST_F(AerationScreens, NotApplicableWithoutAHeatExcess) {
  Keep(1).Type("5000").Keep(9).LeaveHelp().Keep(1).LeaveHelp().Keep(1);
  RunUntilKeysEnd(AerationScreen);
  EXPECT_EQ(t.Row(14), "В данных условиях аэрация не применима!") << t.Dump();
  EXPECT_EQ(t.ColourAt(14, 1), 12);
  EXPECT_EQ(t.Row(16), "Для продoлжения нажмите - <Enter>;  для выхода - <Esc>.");
}

}  // namespace
}  // namespace mirl21
