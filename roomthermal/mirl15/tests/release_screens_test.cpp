// Keys 3 to 9: the one-formula releases, paint drying and leaks.
#include "platform/cp866.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/tests/screen_fixture.h"

namespace mirl15 {
namespace {

using namespace platform::keys;

// Checks the remaining release screens by feeding them keys and reading the rows they leave.
// Screens that need no substance are passed to Run as plain functions or bound in their own
// fixture, while the leak screen also gets the loaded table. A script usually ends at the prompt
// under the result, which keeps the result on display; Enter at that prompt starts another pass
// and Esc leaves. The number of entries in a script must match the fields the screen asks for,
// since one more or less shifts every later key to another field.
class ReleaseTest : public ScreenTest {
 public:
  void Run(const std::function<void()>& screen) { RunUntilKeysEnd(screen); }
};

TEST_F(ReleaseTest, BatteriesKeepTheirValuesOnEnter) {
  Keep(2);
  Run(BatteryChargingRelease);
  EXPECT_EQ(t.Row(5), "ВЫДЕЛЕНИЕ ВОДОРОДА ПРИ ЗАРЯДКЕ АКKУМУЛЯТОРОВ");
  EXPECT_EQ(t.Row(7), "Емкость аккумулятора, А*час  45");
  EXPECT_EQ(t.Row(10), "Выделение водорода, гр/час   .4248");
  EXPECT_EQ(t.Row(12), "Для продолжения нажмите - <Enter>;  для выхода - <Esc>.");
  EXPECT_EQ(t.ColourAt(12, 1), 10);
  // 0 and negative entries keep the values.
  Keep(1).Type("10").Key(KeyEnter).Type("0").Type("-3");
  // The first pass sets the count to 10 and Enter starts a second one. There 0 is refused for the
  // capacity and -3 for the count, so 45 and 10 remain: values last from pass to pass within a
  // run.
  Run(BatteryChargingRelease);
  EXPECT_EQ(t.Row(7), "Емкость аккумулятора, А*час  45");
  EXPECT_EQ(t.Row(8), "Количество аккумуляторов, шт 10");
}

TEST_F(ReleaseTest, Pumps) {
  Keep(2).Type("5");
  Run(PumpRelease);
  EXPECT_EQ(t.Row(5), "ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ ПЕРЕКАЧИВАНИИ НАСОСАМИ");
  EXPECT_EQ(t.Row(9), "Опытный коеффициент               5");
  EXPECT_EQ(t.Row(11), "Выделение вредных веществ, гр/час 715.5417");
  Keep(3).Key(KeyEnter);
  Run(PumpRelease);
  // Enter at the result brings the input form back. It shows 2.5 and not the 5 typed in the run
  // before, as a new call starts from its own first values.
  EXPECT_EQ(t.Row(12), "Введите опытный коэффициент                  2.5");
}

TEST_F(ReleaseTest, DieselsAndCarburettorEngines) {
  // Both engine screens have a single entry, so one Keep is enough to reach the result.
  Keep(1);
  Run(DieselRelease);
  EXPECT_EQ(t.Row(9), "Выделение акролеина, гр/час        265.2");
  EXPECT_EQ(t.Row(12), "Выделение углекислого газа, гр/час 326400");
  EXPECT_EQ(t.Row(15), "Для продолжения нажмите - <Enter>;  для выхода -<Esc>.");
  Keep(1);
  Run(CarburettorEngineRelease);
  EXPECT_EQ(t.Row(9), "Выделение окиси углерода, гр/час      930.6");
  EXPECT_EQ(t.Row(10), "Выделение акролеина, гр/час           39.48");
}

TEST_F(ReleaseTest, FuelChoiceAndRelease) {
  // No keys are queued, so the run stops at the fuel list.
  Run(FuelBurningRelease);
  EXPECT_EQ(t.Row(7), "Выберите вид топлива:");
  EXPECT_EQ(t.Row(14), " 7 - мазут");
  EXPECT_EQ(t.Row(18), "<Esc> - выход");
  // The list ignores "x" and waits on; "7" picks the fuel and Keep accepts the one entry after it.
  Key("x").Key("7").Keep(1);
  Run(FuelBurningRelease);
  EXPECT_EQ(t.Row(7), "Bид топлива: мазут");
  EXPECT_EQ(t.Row(10), "Выделение продуктов сгорания, гр/час 149000");
  EXPECT_EQ(t.Row(12), "Продолжить - <Enter>;  выход - <Esc>.");
  // Enter goes back to the choice; Esc there returns.
  Key("7").Keep(1).Key(KeyEnter).Key(KeyEsc);
  // Called directly and not through Run, because this script ends with Esc and the screen must
  // return by itself.
  FuelBurningRelease();
}

class PaintTest : public ScreenTest {
 public:
  void Run() { RunUntilKeysEnd(PaintDryingRelease); }
};

TEST_F(PaintTest, TwoScreensAroundTheHelp) {
  // The help with the k20 values opens after the fourth entry.
  Keep(4);
  Run();
  EXPECT_TRUE(ScreenHas("КОЭФФИЦИЕНТ СКОРОСТИ ВЫСЫХАНИЯ k20")) << t.Dump();
  // Esc closes the help, and the form comes back with its second part, where eight more entries
  // follow.
  Keep(4).Key(KeyEsc);
  Run();
  EXPECT_EQ(t.Row(5), "ВЫДЕЛЕНИЕ РАСТВОРИТЕЛЕЙ ПРИ ВЫСЫХАНИИ ЛАКОКРАСОЧНЫХ ПОКРЫТИЙ");
  EXPECT_EQ(t.Row(7), "Коеффициент вида материала покрытия, (k20)       .1");
  EXPECT_EQ(t.Row(18), "Введите средневзвешенный по площадям коэффициент ориентации    0");
  // Without an orientation the calculation takes 1; the defaults give
  // 94.34 g/h before the workshop and 48.00 in it.
  Keep(4).Key(KeyEsc).Keep(6).Type("10").Type("20");
  // Keep(6) passes the orientation at 0, the sixth entry after the help; 10 and 20 are the last
  // two.
  Run();
  EXPECT_EQ(t.Row(5), "РАСЧЕТ ВЫДЕЛЕНИЯ РАСТВОРИТЕЛЕЙ ПРИ ВЫСЫХАНИИ ЛАКОКРАСОЧНЫХ ПОКРЫТИЙ");
  EXPECT_EQ(t.Row(16), "Cредневзвешенный по площадям коэффициент ориентации 1");
  EXPECT_EQ(t.Row(20), "Выделение растворителей до попадания в цех, гр/час  94.34119");
  EXPECT_EQ(t.Row(21), "Выделение растворителей в цеху, гр/час              47.99545");
  EXPECT_EQ(t.Row(23), "Для продолжения нажмите - <Enter>;  для выхода -<Esc>.");
}

TEST_F(PaintTest, RangesOfTheFields) {
  // A temperature beyond +40 and a consumption beyond 3.5 are refused; an
  // orientation of 1.31 too, 0.7 is taken.
  Keep(4).Key(KeyEsc).Keep(1).Type("45").Keep(2).Type("3.6").Type("1.31").Keep(2);
  Run();
  // A refused entry keeps the old value and the form moves on without asking again, so the script
  // still has eight entries after the help.
  EXPECT_EQ(t.Row(12), "Температура воздуха, С                              20");
  EXPECT_EQ(t.Row(15), "Удельный расход материала покрытия, кг/м2           .1");
  // This 1 doesn't come from cutting 1.31 down: the refused entry leaves 0, which the calculation
  // takes as 1.
  EXPECT_EQ(t.Row(16), "Cредневзвешенный по площадям коэффициент ориентации 1");
  Keep(4).Key(KeyEsc).Keep(1).Type("-30").Keep(2).Type("3.5").Type("0.7").Keep(2);
  Run();
  EXPECT_EQ(t.Row(12), "Температура воздуха, С                             -30");
  EXPECT_EQ(t.Row(16), "Cредневзвешенный по площадям коэффициент ориентации .7");
}

class LeakTest : public ScreenTest {
 public:
  void Run() {
    RunUntilKeysEnd([&] { LeakRelease(substances); });
  }
  Substances& substances = Loaded();
};

TEST_F(LeakTest, PressureEquipment) {
  // Benzene (record 3) at the defaults.
  Keep(2).Key(KeyDown).Key(KeyDown).Key(KeyEsc).Keep(2);
  // Two entries come before the picker and two after it; then the table of permitted coefficients
  // opens with its own entry on row 23.
  Run();
  EXPECT_EQ(t.Row(1), "           ДОПУСТИМЫЕ ЗНАЧЕНИЯ КОЭФФИЦИЕНТА НЕГЕРМЕТИЧНОСТИ");
  EXPECT_EQ(t.Row(21), "*При dy>250 мм коэффициент негерметичности умножают на k=250/dy.");
  EXPECT_EQ(t.Row(23), "Коэффициент негерметичности    .001");
  Keep(2).Key(KeyDown).Key(KeyDown).Key(KeyEsc).Keep(2).Type("0.002");
  Run();
  EXPECT_EQ(t.Row(5), "РЕЗУЛЬТАТ ВЫЧИСЛЕНИЯ ГАЗОВЫДЕЛЕНИЙ");
  EXPECT_EQ(t.Row(7), "Испаряющееся вещество: Бензол");
  EXPECT_EQ(t.Row(10), "Объем оборудования, м3         1");
  EXPECT_EQ(t.Row(13), "");
  EXPECT_EQ(t.Row(14), "Выделение вредных веществ, гр/час 13.7818");
  EXPECT_EQ(t.Row(16), "Для продолжения - <Enter>,  для выхода - <Esc>.");
}

TEST_F(LeakTest, PressureEquipmentWithoutMolarMassEndsSilently) {
  // Record 1 is water, which Esc picks without moving. Its molar mass of 0 is kept in the form.
  substances.table.SetNumber(1, kFieldM, 0);
  Keep(2).Key(KeyEsc).Keep(2);
  Run();
  EXPECT_EQ(t.Row(9), "Молекулярная масса вещества    0");
  // The same number of entries opens the coefficient table in the test above; here the prompt
  // follows at once, with no message.
  EXPECT_EQ(t.Row(11), "Для продолжения - <Enter>,  для выхода - <Esc>.");
}

TEST_F(LeakTest, VacuumEquipment) {
  // 101.2 kPa goes the pore way; benzene at 30 °C boils at such a low
  // pressure as 10 kPa: the warning, and the calculation goes on.
  Type("10").Keep(1).Key(KeyDown).Key(KeyDown).Key(KeyEsc).Keep(6);
  // The first entry is the absolute pressure, and a value below atmospheric leads to the longer
  // vacuum form. Its seventh entry, the diffusion coefficient, is still open when the keys end.
  Run();
  EXPECT_EQ(t.Row(7), "Испаряющееся вещество: Бензол");
  EXPECT_NE(t.Row(11).find("Давление паров над поверхностью жидкости, кПа 15.8"), std::string::npos) << t.Dump();
  // Benzene's vapour pressure of 15.8 kPa is above the 10 kPa in the equipment. In the next run
  // 101.2 kPa is well above 15.8.
  EXPECT_EQ(t.Row(14), "Наблюдается процес кипения жидкости!");
  EXPECT_EQ(t.ColourAt(14, 1), 12);
  EXPECT_EQ(t.Row(15), "Коэффициент молекулярной диффузии вещества, см2/сек .0771");
  Type("101.2").Keep(1).Key(KeyDown).Key(KeyDown).Key(KeyEsc).Keep(6).Type("0.1");
  Run();
  EXPECT_EQ(t.Row(5), "РЕЗУЛЬТАТ ВЫЧИСЛЕНИЯ ГАЗОВЫДЕЛЕНИЙ");
  EXPECT_EQ(t.Row(8), "Абсолютное давление газов, кПа                101.2");
  EXPECT_EQ(t.Row(9), "Сумарная площадь сквозных пор, м2             .001");
  EXPECT_EQ(t.Row(12), "Коэффициент молекулярной диффузии газа, cм2/с .1");
}

TEST_F(LeakTest, VacuumWithoutPressureDataStillCalculates) {
  // Without F the vapour pressure can't be worked out from the record, yet the vacuum result must
  // still appear.
  substances.table.SetNumber(1, kFieldF, 0);
  Type("50").Keep(1).Key(KeyEsc).Keep(6).Type("0.1");
  Run();
  EXPECT_EQ(t.Row(5), "РЕЗУЛЬТАТ ВЫЧИСЛЕНИЯ ГАЗОВЫДЕЛЕНИЙ");
  EXPECT_EQ(t.Row(13), "Средняя скорость газа в сквозных порах, м/с   84.55746");
  // Flow is velocity times pore area times 3600 s: 84.55746 * .001 * 3600 = 304.4069, with the
  // pore area left at its first value.
  EXPECT_EQ(t.Row(14), "Расход подсасываемого воздуха, м3/час         304.4069");
  EXPECT_EQ(t.Row(16), "Выделение вредных веществ, гр/час             .0212873");
}

}  // namespace
}  // namespace mirl15
