// Key 4 on the virtual screen.
#include "ventilation/mirl21/screens.h"
#include "ventilation/mirl21/tests/screen_fixture.h"

namespace mirl21 {
namespace {

using SubstanceScreens = ScreenTest;

// Six kept defaults are enough for the screen to work out row 13: the room volume 5 x 6 x 12 = 360
// m3 outweighs 20 m3/h for 10 people = 200, so 360 is the minimum.
TEST_F(SubstanceScreens, InputRows) {
  Keep(6);
  RunUntilKeysEnd(SubstanceScreen);
  // The text must match letter for letter. Some words hold Latin look-alikes, such as the first P
  // here, so retyping them in Cyrillic makes the comparison fail.
  EXPECT_EQ(t.Row(5), "PАСЧЕТ ВОЗДУХООБМЕНА ПО ВРЕДНОСТЯМ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Количество воздуха удаляемого местными отсосами, м3/час 0");
  EXPECT_EQ(t.Row(8), "Количество воздуха подаваемого местным пpитоком, м3/час 0");
  EXPECT_EQ(t.Row(9), "Размеры помещения: висота, м  5");
  EXPECT_EQ(t.Row(10), "                   ширина, м  6");
  EXPECT_EQ(t.Row(11), "                   длина,  м  12");
  EXPECT_EQ(t.Row(12), "Количество постоянно пребывающих людей, чел              10");
  EXPECT_EQ(t.Row(13), " Минимальное кол-во воздуха, удаляемого из веpхней зоны, м3/час  360");
}

// Walks the dialogue in three runs, each scripted one step further than the last and checked where
// its keys run out.
TEST_F(SubstanceScreens, SubstanceAndKcScreens) {
  Keep(7).LeaveHelp();
  RunUntilKeysEnd(SubstanceScreen);
  EXPECT_EQ(t.Row(5), "PАСЧЕТ ВОЗДУХООБМЕНА ПО ВРЕДНОСТЯМ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Предельно допустимая концентрация вредностей в pабочей зоне, мг/м3 10");
  EXPECT_EQ(t.Row(8), "Концентрация вредностей в приточном воздухе, мг/м3                 3");
  EXPECT_EQ(t.Row(9), "(если неизвестно точное значение - 0.3ПДК )");
  EXPECT_EQ(t.Row(10), "Количество вредностей выделяющихся в помещении, гр/час             100");

  // The screen function starts again at its first prompt, so the script repeats the earlier
  // answers before adding new ones.
  Keep(7).LeaveHelp().Keep(3);
  RunUntilKeysEnd(SubstanceScreen);
  EXPECT_EQ(t.Row(1), "       Выберите коэффициент воздухообмена по вредностям (Кс).") << t.Dump();
  Keep(7).LeaveHelp().Keep(3).LeaveHelp();
  RunUntilKeysEnd(SubstanceScreen);
  EXPECT_EQ(t.Row(7), "Коэффициент воздухообмена (Кс)        1") << t.Dump();
}

// The seventh answer accepts the minimum air flow and opens the help text, which stays on the
// screen because no key leaves it.
TEST_F(SubstanceScreens, HelpForThePermissibleConcentration) {
  Keep(7);
  RunUntilKeysEnd(SubstanceScreen);
  EXPECT_EQ(t.Row(1), "       Выберите ПДК вредного вещества в pабочей зоне.") << t.Dump();
  EXPECT_EQ(t.Row(2), "   ПРЕДЕЛЬНО ДОПУСТИМЫЕ КОНЦЕНТРАЦИИ (ПДК) ВРЕДНЫХ ВЕЩЕСТВ В ВОЗДУХЕ");
}

// The release of 100 g/h is 100000 mg/h; divided by 10 - 3 = 7 mg/m3 it needs 14286 m3/h. The
// supply shows as 3 / 10 = 0.300 ПДК, and with Кс = 1 both zones end at 1.00 ПДК.
TEST_F(SubstanceScreens, DefaultsResult) {
  Keep(7).LeaveHelp().Keep(3).LeaveHelp().Keep(1);
  RunUntilKeysEnd(SubstanceScreen);
  const char* expected[] = {
      "",
      "",
      "         PАСЧЕТ ВОЗДУХООБМЕНА ПО ВРЕДНОСТЯМ",
      "",
      "Количество воздуха удаляемого местными отсосами,        0 м3/час",
      "Количество воздуха подаваемого местным пpитоком,        0 м3/час",
      "Концентрация вредностей в приточном воздухе,        0.300 ПДК",
      "Количество вредностей выделяющихся в помещении,     100.0 гр/час",
      "Коэффициент воздухообмена                         Кс= 1.0",
      "Размеры помещения: висота,   5.0 м",
      "                   ширина,   6.0 м",
      "                   длина,   12.0 м",
      "Количество постоянно пребывающих людей,               10  чел",
      "",
      "Расход приточного водуха,                           14286 м3/час",
      "Кол-во воздуха, удаляемого из веpхней зоны,         14286 м3/час",
      "Концентрация вредностей в верхней зоне,              1.00 ПДК",
      "Концентрация вредностей в рабочей зоне,              1.00 ПДК",
      "",
      "Для продoлжения нажмите - <Enter>;  для выхода - <Esc>.",
  };
  // Screen rows count from 1 and the array from 0, so a line added to the report shifts the later
  // entries and the bound of 20.
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(t.Row(row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(t.ColourAt(20, 1), 10);
}

TEST_F(SubstanceScreens, ResultIgnoresEveryKeyButEnterAndEsc) {
  // Nothing prints here: P, p, digits and arrows leave the result as it is.
  Keep(7).LeaveHelp().Keep(3).LeaveHelp().Keep(1);
  for (const char* k : {"P", "p", "1", " "}) t.keys.Key(k);
  t.keys.Key(platform::keys::KeyDown).Key(platform::keys::KeyPgDn);
  RunUntilKeysEnd(SubstanceScreen);
  EXPECT_EQ(t.Row(3), "         PАСЧЕТ ВОЗДУХООБМЕНА ПО ВРЕДНОСТЯМ") << t.Dump();
  EXPECT_EQ(t.Row(20), "Для продoлжения нажмите - <Enter>;  для выхода - <Esc>.");
  // The raw printer output shows that P and p sent nothing, which the screen rows alone could not
  // prove.
  EXPECT_TRUE(t.printer.raw.empty());
}

// The refused 10 leaves the supply concentration at 3, and the 1 typed next is taken as the
// release. That gives (3 + 1000 / 1360) / 10 = 0.37 ПДК, with the upper zone at its 360 minimum.
TEST_F(SubstanceScreens, SupplyAtThePermissibleIsRefusedAndLargeExhaustDilutes) {
  // Csup typed as 10 (= ПДК) is refused; a 1000 m3/h exhaust with 1 g/h
  // leaves the working zone at 0.37 ПДК.
  Type("1000").Keep(6).LeaveHelp().Keep(1).Type("10").Type("1").LeaveHelp().Keep(1);
  RunUntilKeysEnd(SubstanceScreen);
  EXPECT_EQ(t.Row(7), "Концентрация вредностей в приточном воздухе,        0.300 ПДК") << t.Dump();
  EXPECT_EQ(t.Row(16), "Кол-во воздуха, удаляемого из веpхней зоны,           360 м3/час");
  EXPECT_EQ(t.Row(18), "Концентрация вредностей в рабочей зоне,              0.37 ПДК");
}

}  // namespace
}  // namespace mirl21
