// The screens of the pneumatic-transport items, the suctions and the local
// exhausts: their rows, fields, lists, warnings and printing.
#include "ventilation/mirl25/screens.h"
#include "ventilation/mirl25/tests/screen_fixture.h"

namespace mirl25 {
namespace {

using namespace platform::keys;

// Runs the calculation screens with queued input and reads back their rows, colours and printed
// lines. Keep(n) accepts n shown values, Type enters a new one and Key answers a list or a closing
// hint. The queue must match the prompts one for one, since a miscount would hand later answers to
// the wrong prompt. Once it is empty the run stops and the screen then waiting is checked. Some
// tests press Enter at the closing hint to go round again with the values already given.
class LocalScreenTest : public ScreenTest {};

TEST_F(LocalScreenTest, AspirationPressureWithPrint) {
  // Seven values and kp are kept, the first material is chosen, and p prints the finished page.
  Keep(7).Keep(1).Key("1").Key("p");
  RunUntilKeysEnd(AspirationPressureScreen);
  EXPECT_EQ(t.Row(5), "РАСЧЕТНЫЙ ПЕРЕПАД ДАВЛЕНИЯ ДЛЯ ВЫБОРА ВЕНТИЛЯТОРА") << t.Dump();
  EXPECT_EQ(t.Row(8), "Тип материала: опилки мелкие");
  EXPECT_EQ(t.Row(12), "Максимальная массовая концентрация частиц в воздухе, кг/кг .2");
  EXPECT_EQ(t.Row(16), "Значение опытного коеффициента (kp)                1");
  EXPECT_EQ(t.Row(18), "Расчетный перепад давления на вентиляторе, Па      1956.417");
  EXPECT_EQ(t.Row(20), "Для продолжения - <Enter>, выход - <Esc>, печать - <P>");
  EXPECT_EQ(t.ColourAt(20, 1), 10);
  const std::vector<std::string> printed = t.printer.Lines();
  ASSERT_GE(printed.size(), 15u);
  EXPECT_EQ(printed[0], "");
  EXPECT_EQ(printed[1], "РАСЧЕТНЫЙ ПЕРЕПАД ДАВЛЕНИЯ ДЛЯ ВЫБОРА ВЕНТИЛЯТОРА");
  EXPECT_EQ(printed[4], "Тип материала: опилки мелкие");
  EXPECT_EQ(printed[14], "Расчетный перепад давления на вентиляторе, Па      1956.417 ");
}

TEST_F(LocalScreenTest, AspirationDustSkipsTheMaterialsAndRefusesBadKp) {
  // With kp left at 1 the list of materials still follows, so a key is queued for it.
  Keep(7).Type("2").Key("1");  // refused: kp stays 1
  RunUntilKeysEnd(AspirationPressureScreen);
  EXPECT_EQ(t.Row(16), "Значение опытного коеффициента (kp)                1") << t.Dump();
  // A kp of 0.5 means dust. No material is asked for, so nothing is queued after it.
  Keep(7).Type("0.5");
  RunUntilKeysEnd(AspirationPressureScreen);
  EXPECT_EQ(t.Row(8), "Тип материала: пыль") << t.Dump();
  EXPECT_EQ(t.Row(18), "Расчетный перепад давления на вентиляторе, Па      1838.4");
}

TEST_F(LocalScreenTest, AspirationEscAtTheMaterialsPrintsNoPressure) {
  Keep(7).Keep(1).Key(KeyEsc).Key("P");
  // The hint stands one row higher, at 19, because the page has no pressure result. Capital P
  // prints just as the small letter does.
  RunUntilKeysEnd(AspirationPressureScreen);
  EXPECT_EQ(t.Row(19), "Для продолжения - <Enter>, выход - <Esc>, печать - <P>") << t.Dump();
  // Without this check the loop below would also pass on a printer that received nothing.
  EXPECT_FALSE(t.printer.Lines().empty());
  for (const std::string& line : t.printer.Lines()) EXPECT_EQ(line.find("Расчетный перепад"), std::string::npos);
}

TEST_F(LocalScreenTest, AspirationMaterialSlowerThanItsHoveringIsAWarning) {
  // The seventh value is the speed of the material. At 13 it does not exceed the hovering speed of
  // the first material, so a warning takes the place of the pressure.
  Keep(6).Type("13").Keep(1).Key("1");
  RunUntilKeysEnd(AspirationPressureScreen);
  EXPECT_EQ(t.Row(18), "Скорость материала не больше скорости витания!") << t.Dump();
  EXPECT_EQ(t.ColourAt(18, 1), 12);
}

TEST_F(LocalScreenTest, MinimumVelocities) {
  Keep(4).Key("1").Key("1").Key("1");
  RunUntilKeysEnd(MinimumVelocityScreen);
  EXPECT_EQ(t.Row(11), "Максимальная массовая концентрация частиц в воздушном потоке, 0.10 кг/кг") << t.Dump();
  EXPECT_EQ(t.Row(12), "Форма частиц: кубическая");
  EXPECT_EQ(t.Row(13), "Aспирационная система: внутрицеховая");
  // The vertical velocity is the horizontal one plus the hovering one: 14 + 2.685735 = 16.685735,
  // shown to seven figures.
  EXPECT_EQ(t.Row(16), "Минимальная вертикальная скорость, м/с   16.68574");
  EXPECT_EQ(t.Row(17), "Минимальная горизонтальная скорость, м/с 14");
  EXPECT_EQ(t.Row(18), "Скорость витания, м/с                    2.685735");
  // Esc at the shape list: the hint under the list; Enter: the inputs kept.
  Type("-5").Keep(3).Key(KeyEsc);
  RunUntilKeysEnd(MinimumVelocityScreen);
  EXPECT_EQ(t.Row(15), "Для продолжения нажмите - <Enter>; для выхода - <Esc>") << t.Dump();
}

TEST_F(LocalScreenTest, SideSuction) {
  // Nine values, then the toxicity coefficient, then the scheme from the list.
  Keep(9).Keep(1).Key("1");
  RunUntilKeysEnd(SideSuctionScreen);
  EXPECT_EQ(t.Row(6), "Тип бокового отсоса: отсос в стенке или с широким фланцем") << t.Dump();
  EXPECT_EQ(t.Row(21), "Расход воздуха местным отсосом,   1816 м3/час");
  // The kt prompt under the toxicity table, in colour 11.
  Keep(9);
  RunUntilKeysEnd(SideSuctionScreen);
  EXPECT_EQ(t.Row(24), "Введите коеффициент токсичности вредных веществ (kт=0.5-2) 1");
  EXPECT_EQ(t.ColourAt(24, 1), 11);
  EXPECT_EQ(t.Row(1), "КОЭФФИЦИЕНТЫ ТОКСИЧНОСТИ ВРЕДНЫХ ВЕЩЕСТВ НЕКОТОРЫХ ТЕХНОЛОГИЧЕСКИХ ПРОЦЕССОВ");
  // Scheme 4 asks the angle under the list.
  t.keys.Line("");
  Keep(9).Keep(1).Key("4").Type("30");
  RunUntilKeysEnd(SideSuctionScreen);
  EXPECT_EQ(t.Row(7), "Угол наклона отсоса относительно вертикали, град 30") << t.Dump();
  // The angle takes a row of its own, 7, which moves the flow from row 21 to row 22. At 30 degrees
  // scheme 4 gives 1371.
  EXPECT_EQ(t.Row(22), "Расход воздуха местным отсосом,   1371 м3/час");
}

TEST_F(LocalScreenTest, SideSuctionRefusesAbsoluteZeroButTakesNegativeTemperatures) {
  // −300 lies below absolute zero, −273.15, so the surface stays at 30, while −10 is an ordinary
  // temperature and is taken for the room.
  Keep(2).Type("-300").Type("-10").Keep(5).Keep(1).Key("1");
  RunUntilKeysEnd(SideSuctionScreen);
  EXPECT_EQ(t.Row(8), "Температура нагретой поверхности, оС 30") << t.Dump();
  EXPECT_EQ(t.Row(9), "Температура воздуха в помещении, оС -10");
}

TEST_F(LocalScreenTest, RimSuctionWithBlowOver) {
  // The type is chosen before the values here, and the state of the liquid surface comes last.
  Key("5").Keep(5).Keep(1).Key("8");
  RunUntilKeysEnd(RimSuctionScreen);
  EXPECT_EQ(t.Row(7), "Тип бортового отсоса: oпрокинутый однобортовой c передувкой") << t.Dump();
  EXPECT_EQ(t.Row(8), "Открытое, чистое зеркало жидкости без воздушного перемешивания");
  EXPECT_EQ(t.Row(17), "Расход вытяжного воздуха,    595 м3/час");
  // The second flow is the air blown over the bath, which types with blow-over report beside the
  // extracted air.
  EXPECT_EQ(t.Row(18), "Расход воздуха на передувку,     42 м3/час");
  // Esc at the surface states: back to the types.
  Key("1").Keep(6).Key(KeyEsc);
  RunUntilKeysEnd(RimSuctionScreen);
  EXPECT_EQ(t.Row(7), "Выберите тип бортового отсоса:") << t.Dump();
  Key("1").Keep(6).Key("8");
  RunUntilKeysEnd(RimSuctionScreen);
  EXPECT_EQ(t.Row(17), "Расход вытяжного воздуха,   2227 м3/час") << t.Dump();
}

TEST_F(LocalScreenTest, RingRimSuction) {
  Keep(7).Keep(1);
  RunUntilKeysEnd(RingRimSuctionScreen);
  // The same defaults give 1426.02 in the test of the calculation, so the screen passes its values
  // on unchanged.
  EXPECT_EQ(t.Row(16), "Расход вытяжного воздуха, м3/час         1426.02") << t.Dump();
  // A surface colder than the room is refused; a room raised above the
  // surface puts the surface one degree above it.
  Keep(2).Type("10").Keep(4).Keep(1);
  RunUntilKeysEnd(RingRimSuctionScreen);
  EXPECT_EQ(t.Row(7), "Температура нагретой поверхности, оС     50") << t.Dump();
  // The room is the first value. Raised to 60 it passes the surface at 50, which is therefore
  // moved to 61.
  Type("60").Keep(6).Keep(1);
  RunUntilKeysEnd(RingRimSuctionScreen);
  EXPECT_EQ(t.Row(7), "Температура нагретой поверхности, оС     61") << t.Dump();
}

TEST_F(LocalScreenTest, UniformSuctionDuct) {
  Keep(5).Keep(2).Keep(1).Keep(1);
  RunUntilKeysEnd(UniformSuctionDuctScreen);
  EXPECT_EQ(t.Row(5), "РАСЧЕТ ВОЗДУХОВОДА РАВНОМЕРНОГО ВСАСЫВАНИЯ С ОТВЕРСТВИЯМИ ПОСТОЯННОЙ ПЛОЩАДИ");
  // Keeping the last prompt accepts the proposed hole area, 0.07669 m² shown as 0.077, and that
  // area gives the deviation of 5.0 %.
  EXPECT_EQ(t.Row(16), "Площадь живого сечения решотки, 0.077 м2") << t.Dump();
  EXPECT_EQ(t.Row(17), "Наибольшее отклонение расхода,    5.0 %");
  EXPECT_EQ(t.Row(18), "Аэродинамическое сопротивление воздуховода,    0.5 Па");
  // One hole, or a part of one, is refused; a typed hole area is checked.
  Keep(4).Type("1").Keep(2).Keep(1).Type("0.06");
  RunUntilKeysEnd(UniformSuctionDuctScreen);
  EXPECT_EQ(t.Row(12), "Число отверстий, шт            5") << t.Dump();
  EXPECT_EQ(t.Row(16), "Площадь живого сечения решотки, 0.060 м2");
  EXPECT_EQ(t.Row(17), "Наибольшее отклонение расхода,    1.9 %");
}

TEST_F(LocalScreenTest, CanopyAndItsWarnings) {
  Keep(7);
  RunUntilKeysEnd(CanopyScreen);
  EXPECT_EQ(t.Row(10), "Отношение площади зонта к площади источника    1.5") << t.Dump();
  EXPECT_EQ(t.Row(17), "Объем воздуха удаляемого зонтом,            2833 м3/час");
  EXPECT_EQ(t.Row(18), "Температура воздуха удаляемого зонтом,      28.2 С");
  // 30 degrees above the air: the unstable flow.
  Keep(3).Type("50").Keep(3);
  RunUntilKeysEnd(CanopyScreen);
  EXPECT_EQ(t.Row(21), "Неустойчивый конвективный поток воздуха!") << t.Dump();
  EXPECT_EQ(t.ColourAt(21, 1), 12);
  // The room raised to the surface on a second visit: no difference.
  Keep(7).Key(KeyEnter).Keep(2).Type("300").Keep(4);
  RunUntilKeysEnd(CanopyScreen);
  EXPECT_EQ(t.Row(13), "Нет перепада температур!") << t.Dump();
}

TEST_F(LocalScreenTest, CanopyVisor) {
  Keep(5);
  RunUntilKeysEnd(CanopyVisorScreen);
  EXPECT_EQ(t.Row(13), "Температура газовоздушной смеси, 294.9 С") << t.Dump();
  EXPECT_EQ(t.Row(15), "Pасход газовоздушной смеси,      20660 м3/час");
  EXPECT_EQ(t.Row(17), "Вылет зонта,       2.130 м");
  // The room raised past the mixture on a second visit.
  Keep(5).Key(KeyEnter).Keep(2).Type("400").Keep(2);
  RunUntilKeysEnd(CanopyVisorScreen);
  EXPECT_EQ(t.Row(18), "Неверно заданы температуры воздуха!") << t.Dump();
}

TEST_F(LocalScreenTest, FumeCupboard) {
  // The two openings are typed because their default of 0 gives no flow.
  Keep(4).Type("1").Type("0.5");
  RunUntilKeysEnd(FumeCupboardScreen);
  EXPECT_EQ(t.Row(14), "Количество конвективной теплоты,    4.40 кВт") << t.Dump();
  EXPECT_EQ(t.Row(15), "Расход воздуха,                      981 м3/час");
  // The second round goes through all six prompts again: two kept, the room at 400, three kept.
  Keep(4).Type("1").Type("0.5").Key(KeyEnter).Keep(2).Type("400").Keep(3);
  RunUntilKeysEnd(FumeCupboardScreen);
  EXPECT_EQ(t.Row(13), "Нет перепада температур!") << t.Dump();
  EXPECT_EQ(t.Row(15), "Для продолжения - <Enter>, выход - <Esc>");
}

}  // namespace
}  // namespace mirl25
