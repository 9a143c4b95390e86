// Keys 1 and 2: evaporation by free and forced convection.
#include "platform/cp866.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/tests/screen_fixture.h"

namespace mirl15 {
namespace {

using namespace platform::keys;

// Runs the two evaporation screens on scripted keys and compares the display row by row. A test
// queues its keys and calls Run, which lets the screen go on until the keys are used up, so the
// checks see what stood there when the next key was wanted. Both screens get the table loaded into
// the fixture; gtest builds a new fixture for each test, so a record changed in one test is whole
// again in the next. In the scripts, Esc leaves the picker with the marked record and Keep accepts
// a field's value.
class FreeTest : public ScreenTest {
 public:
  void Run() {
    RunUntilKeysEnd([&] { FreeConvectionEvaporation(substances); });
  }
  Substances& substances = Loaded();
};

TEST_F(FreeTest, InputScreenShowsTheSubstanceState) {
  // Esc takes record 1, water. Three kept entries lead to the surface temperature on row 9, with
  // the fields below it already filled in.
  Key(KeyEsc).Keep(3);
  Run();
  EXPECT_EQ(t.Row(2), "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ СВОБОДНОЙ КОНВЕКЦИИ");
  EXPECT_EQ(t.Row(3), "                           Ввод исходных данных");
  EXPECT_EQ(t.Row(5), "Испаряющееся вещество: Вода");
  EXPECT_EQ(t.Row(6), "Температура воздуха, С                20");
  EXPECT_EQ(t.Row(8), "Барометрическое давление, кПа (101.3) 101.3");
  EXPECT_EQ(t.Row(9), "Температура поверхности испарения, С            20");
  EXPECT_EQ(t.Row(10), "Парциальное давление паров вещества:");
  EXPECT_EQ(t.Row(11), "над поверхностью испарения (насыщенный пар), Па 2338.847");
  EXPECT_EQ(t.Row(12), "в воздухе помещения, Па                         20");
  EXPECT_EQ(t.Row(13), "Молекулярная масса вещества                     18.015");
  EXPECT_EQ(t.Row(14), "Коэффициент молекулярной диффузии вещества, см2/сек .22");
}

TEST_F(FreeTest, NewSurfaceTemperatureRecomputesThePressure) {
  // 40 °C: 7.28 kPa (steam tables 7.38 kPa); the field is asked again.
  Key(KeyEsc).Keep(3).Type("40");
  Run();
  EXPECT_EQ(t.Row(9), "Температура поверхности испарения, С            40");
  EXPECT_EQ(t.Row(11), "над поверхностью испарения (насыщенный пар), Па 7284.034");
  // Going on: the result keeps 40 °C as the surface temperature.
  Key(KeyEsc).Keep(3).Type("40").Keep(4).Key("1").Keep(1);
  // Since 40 makes the field come up again, Keep(4) is that repeat plus the three entries left;
  // "1" then picks the round surface and the last Keep its diameter.
  Run();
  EXPECT_EQ(t.Row(10), "Температура поверхности испарения, С            40");
  // The liquid stays at 20 °C: surface and liquid temperature are separate values, and only the
  // first was changed.
  EXPECT_EQ(t.Row(8), "Температура жидкости, С                         20");
}

TEST_F(FreeTest, WaterRoundSurfaceResult) {
  // Seven kept entries lead to the surface choice, written here in groups of 3, 1 and 3.
  Key(KeyEsc).Keep(3).Keep(1).Keep(3).Key("1").Keep(1);
  Run();
  EXPECT_EQ(t.Row(3), "                           Результаты вычислений");
  EXPECT_EQ(t.Row(5), "Испаряющееся вещество: Вода");
  EXPECT_EQ(t.Row(6), "Турбулентный режим испарения");
  // The input screen shows .22 for water, so this value has been converted from the table's and
  // not just copied.
  EXPECT_EQ(t.Row(15), "Коэфициент молекулярной диффузии вещества, 0.251097 см2/сек");
  EXPECT_EQ(t.Row(16), "Tип поверхности:  круглая");
  EXPECT_EQ(t.Row(17), "Диаметер, м 1");
  EXPECT_EQ(t.Row(19), "Интенсивность испарения:");
  EXPECT_EQ(t.Row(20), "  с вертикальной поверхности, гр/час                    105.3146");
  EXPECT_EQ(t.Row(21), "  с горизонтальной поверхности обращенной вверх, гр/час 139.3869");
  // Facing down gives half of the rate facing up: 139.3869 / 2 = 69.69.
  EXPECT_EQ(t.Row(22), "  с горизонтальной поверхности обращенной вниз, гр/час  69.69347");
  EXPECT_EQ(t.Row(24), "Для продолжения нажмите - <Enter>; для выхода -<Esc>.");
  EXPECT_EQ(t.ColourAt(24, 1), 10);
}

TEST_F(FreeTest, RectangleAndBackToThePicker) {
  Key(KeyEsc).Keep(7).Key("2").Keep(2).Key(KeyEnter);
  Run();
  // Enter went back to the picker, which starts at the last choice.
  EXPECT_EQ(t.Row(3), "       1 │ Вода");
  Key(KeyEsc).Keep(7).Key("2").Keep(2);
  Run();
  EXPECT_EQ(t.Row(17), "Pазмеры поверхности:длина, м 2 ширина, м 1");
}

TEST_F(FreeTest, EscAtTheSurfaceChoiceAsksTheDataAgain) {
  Key(KeyEsc).Keep(7);
  Run();
  EXPECT_EQ(t.Row(16), "Выберите тип поверхности:");
  EXPECT_EQ(t.Row(20), " <Esc> - выход");
  // Esc at the choice skips the picker: the substance stays, and the next entry, 25, lands in the
  // first field, the air temperature.
  Key(KeyEsc).Keep(7).Key(KeyEsc).Type("25");
  Run();
  EXPECT_EQ(t.Row(5), "Испаряющееся вещество: Вода");
  EXPECT_EQ(t.Row(6), "Температура воздуха, С                25");
}

TEST_F(FreeTest, Stops) {
  struct Case {
    const char* B;
    const char* Ps;
    const char* Pa;
    const char* warning;
  } cases[] = {
      {"", "", "3000", "Наблюдается процес конденсации паров вещества!"},
      {"", "2000", "2000", "Процес испарения вещества не наблюдается!"},
      {"2", "", "", "Наблюдается процес кипения жидкости!"},
      // At the barometric pressure itself the liquid boils too.
      {"2", "2000", "", "Наблюдается процес кипения жидкости!"},
  };
  // The table's pressure at 20 °C is 2338.847 Pa. A room pressure of 3000 is above it:
  // condensation; 2000 against 2000 leaves no difference to drive evaporation; a barometric 2 kPa
  // is 2000 Pa, below 2338.847, so the liquid boils.
  for (const Case& c : cases) {
    Key(KeyEsc).Keep(2).Type(c.B).Keep(1).Type(c.Ps).Type(c.Pa).Keep(1);
    Run();
    EXPECT_EQ(t.Row(15), c.warning) << t.Dump();
    EXPECT_EQ(t.ColourAt(15, 1), 12);
    EXPECT_EQ(t.Row(17), "Для продолжения нажмите - <Enter>; для выхода -<Esc>.");
  }
}

TEST_F(FreeTest, EmptyNameIsAskedAndKept) {
  // Ins puts an empty record before water and Esc picks it, so the screen has to ask for the name
  // first.
  Key(KeyIns).Key(KeyEsc).Type("Новое вещество");
  Keep(3);
  Run();
  EXPECT_EQ(t.Row(5), "Введите название испаряющегося вещества? Новое вещество");
  EXPECT_EQ(t.Row(10), "Не хватает информации о данном веществе!");
  // The name goes into the table in CP866, hence _cp, and the new record makes 26 out of the
  // shipped 25.
  EXPECT_EQ(substances.table.Name(1), "Новое вещество"_cp);
  EXPECT_EQ(substances.table.Count(), 26);
}

TEST_F(FreeTest, SolidSubstance) {
  // The second entry is -120. The state is checked after the third, before the surface temperature
  // is asked.
  Key(KeyEsc).Keep(1).Type("-120").Keep(1);
  Run();
  EXPECT_EQ(t.Row(10), "Вещество находится в твердом состоянии!");
}

class ForcedTest : public ScreenTest {
 public:
  void Run() {
    RunUntilKeysEnd([&] { ForcedConvectionEvaporation(substances); });
  }
  Substances& substances = Loaded();
};

TEST_F(ForcedTest, WaterResult) {
  Key(KeyEsc).Keep(4);
  Run();
  EXPECT_EQ(t.Row(5), "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ ВЫНУЖДЕННОЙ КОНВЕКЦИИ");
  EXPECT_EQ(t.Row(7), "Испаряющееся вещество: Вода");
  EXPECT_EQ(t.Row(8), "Скорость движения воздуха, м/с               .5");
  EXPECT_EQ(t.Row(12), "Давление паров над поверхностью жидкости, Па 2338.847");
  // Only the leading digits of the rate are pinned, so the row is searched and not compared whole.
  EXPECT_NE(t.Row(14).find("Интенсивность испарения, гр/час      55"), std::string::npos) << t.Dump();
  EXPECT_EQ(t.Row(16), "Для продолжения нажмите - <Enter>; для выхода -<Esc>.");
}

TEST_F(ForcedTest, MissingDataAndTypedMolarMass) {
  // Molar mass is the fourth entry, so a record without it can still be calculated by typing 18.
  substances.table.SetNumber(1, kFieldM, 0);
  Key(KeyEsc).Keep(3).Type("18");
  Run();
  EXPECT_NE(t.Row(14).find("Интенсивность испарения"), std::string::npos) << t.Dump();
  Key(KeyEsc).Keep(4);
  Run();
  // The 18 typed before was not stored in the record: keeping the field now leaves 0, and the
  // message takes the place of the result.
  EXPECT_EQ(t.Row(12), "Не хватает данных по этому веществу!");
  substances.table.SetNumber(1, kFieldK, 0);
  Key(KeyEsc);
  Run();
  // Without K the screen stops right after the pick, before its first field.
  EXPECT_EQ(t.Row(8), "Не хватает данных по этому веществу!");
  EXPECT_EQ(t.Row(10), "Для продолжения нажмите - <Enter>; для выхода -<Esc>.");
}

TEST_F(ForcedTest, BoilingAbove101300Pa) {
  // The third entry heats water to 100.5 °C, where its vapour pressure is just above 101300 Pa.
  Key(KeyEsc).Keep(2).Type("100.5").Keep(1);
  Run();
  EXPECT_EQ(t.Row(12), "Наблюдается процес кипения жидкости!") << t.Dump();
}

}  // namespace
}  // namespace mirl15
