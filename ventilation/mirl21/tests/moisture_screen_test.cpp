// Key 3 on the virtual screen.
#include "ventilation/mirl21/screens.h"
#include "ventilation/mirl21/tests/screen_fixture.h"

namespace mirl21 {
namespace {

using MoistureScreens = ScreenTest;

// Fourteen kept fields leave the run one input short of the help text that a fifteenth brings up,
// so the complete form is still on screen when the keys run out.
TEST_F(MoistureScreens, InputRows) {
  Keep(14);
  RunUntilKeysEnd(MoistureScreen);
  EXPECT_EQ(t.Row(3), "       PАСЧЕТ ВОЗДУХООБМЕНА ПО ВЛАГОВЫДЕЛЕНИЯМ") << t.Dump();
  EXPECT_EQ(t.Row(5), "Количество воздуха, удаляемого местными отсосами, м3/час 0");
  EXPECT_EQ(t.Row(7), "Температура внутреннего воздуха, С                       18");
  EXPECT_EQ(t.Row(13), "Предельно допустимая влажность воздуха в помещении, %    70");
  EXPECT_EQ(t.Row(14), "Размеры помещения: висота, м  5");
  EXPECT_EQ(t.Row(17), "Количество постоянно пребывающих людей, чел              100");
  EXPECT_EQ(t.Row(18), "Количество влаги выделяющееся в помещении, кг/час        5");
  // The minimum is derived from the rows above it: 20 m3/h for each of 100 people gives 2000,
  // which beats one room volume an hour, 5 x 12 x 24 = 1440.
  EXPECT_EQ(t.Row(19), " Минимальное кол-во воздуха, удаляемого из веpхней зоны, м3/час  2000");
}

TEST_F(MoistureScreens, KcScreenFollowsItsHelp) {
  Keep(15);
  RunUntilKeysEnd(MoistureScreen);
  EXPECT_EQ(t.Row(1), "       Выберите коэффициент воздухообмена по влаговыделениям (Кс или Кt) .")
      << t.Dump();
  // The screen starts afresh on each run, so the fifteen inputs are played again; the Kc field
  // appears only once the help is left.
  Keep(15).LeaveHelp();
  RunUntilKeysEnd(MoistureScreen);
  EXPECT_EQ(t.Row(5), "        PАСЧЕТ ВОЗДУХООБМЕНА ПО ВЛАГОВЫДЕЛЕНИЯМ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Коэффициент воздухообмена (Кс)         1");
}

// The upper zone takes 2000 m3/h at 21 °C, about 2401 kg/h, and the same mass at 25 °C is 2027
// m3/h of supply. The 5 kg/h of moisture adds 2.08 g/kg to the supply's 2. With Kc = 1 both zones
// hold 4.08 g/kg, but the warmer upper zone has the lower relative humidity.
TEST_F(MoistureScreens, DefaultsResult) {
  Keep(15).LeaveHelp().Keep(1);
  RunUntilKeysEnd(MoistureScreen);
  const char* expected[] = {
      "         PАСЧЕТ ВОЗДУХООБМЕНА ПО ВЛАГОВЫДЕЛЕНИЯМ",
      "",
      "Количество воздуха, удаляемого местными отсосами,       0 м3/час",
      "Количество воздуха, подаваемого местным пpитоком,       0 м3/час",
      "Влагосодержание приточного воздуха,                  2.00 г/кг",
      "Влагосодержание душирующего воздуха,                 2.00 г/кг",
      "Предельно допустимая влажность воздуха в помещении,    70 %",
      "Количество влаговыделений в помещении,               5.00 кг/час",
      "Коэффициент воздухообмена                        Кс= 1.00",
      "Температура приточного воздуха,                     25.0 С",
      "Температура воздуха местного притока,               20.0 С",
      "Температура внутреннего воздуха,                    18.0 С",
      "Температура воздуха, удаляемого из веpхней зоны,    21.0 С",
      "Размеры помещения: висота,   5.0 м",
      "                   ширина,  12.0 м",
      "                   длина,   24.0 м",
      "Количество постоянно пребывающих людей,              100  чел",
      "",
      "Расход приточного водуха,                       2027 м3/час",
      "Кол-во воздуха, удаляемого из веpхней зоны,     2000 м3/час",
      "Влагосодержание воздуха в верхней зоне,         4.08 г/кг ( 26%)",
      "Влагосодержание воздуха в рабочей зоне,         4.08 г/кг ( 32%)",
      "",
      "Для коректирования нажмите - <Enter>;  для выхода - <Esc>.",
      "",
  };
  // Screen rows count from 1 and the array from 0. The empty entries matter too: row 23 must stay
  // blank because the message for an unresolved search goes there.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(t.Row(row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(t.ColourAt(24, 1), 10);
}

// The typed 10 g/kg exceeds the roughly 9.05 g/kg permitted at 18 °C and 70 %, so extra air can't
// bring the room under the limit.
TEST_F(MoistureScreens, KcOutOfRangeIsRefusedAndUnreachableHumidityIsReported) {
  // Supply air moister than the permitted room air; a Kc of 10 is refused.
  Keep(6).Type("10").Keep(8).LeaveHelp().Type("10");
  RunUntilKeysEnd(MoistureScreen);
  // The refused entry leaves the default Kc of 1 in the calculation.
  EXPECT_EQ(t.Row(9), "Коэффициент воздухообмена                        Кс= 1.00") << t.Dump();
  EXPECT_EQ(t.Row(23), "Окончательного решения найти не удалось!");
  EXPECT_EQ(t.ColourAt(23, 1), 12);
  EXPECT_EQ(t.Row(24), "Для коректирования нажмите - <Enter>;  для выхода - <Esc>.");
}

}  // namespace
}  // namespace mirl21
