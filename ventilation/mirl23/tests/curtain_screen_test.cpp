// The two curtain screens, walked with scripted keys.
#include "ventilation/mirl23/screens.h"
#include "ventilation/mirl23/tests/screen_fixture.h"

namespace mirl23 {
namespace {

using namespace platform::keys;

class ShutterScreenTest : public ScreenTest {
 public:
  bool Shutter() { return Run(ShutterCurtainCalculation); }
  // A 4 x 3.6 m sliding gate, −26 °C outdoors, 16 °C in, an hour of work,
  // 2 m to the neutral zone, 12 °C at the gate.
  ShutterScreenTest& Gate() {
    Lines({"4", "-26", "16", "60", "3.6", "2", "12"}).Keys({"1"});
    return *this;
  }
};

TEST_F(ShutterScreenTest, InputScreens) {
  Lines({"4", "-26", "16", "60", "3.6", "2"});
  EXPECT_FALSE(Shutter());
  EXPECT_EQ(t.Row(3), "PАСЧЕТ ВОЗДУШНЫХ ЗАВЕС ШИБЕPУЮЩЕГО ТИПА") << t.Dump();
  EXPECT_EQ(t.Row(4), "     (для производственных зданий)");
  EXPECT_EQ(t.Row(7), "Минимальная температура воздуха в районе ворот:");
  EXPECT_EQ(t.Row(11), "- при отсутствии в районе ворот рабочих мест  +5 С");
  EXPECT_EQ(t.Row(13), "Температура воздуха в районе ворот,(5-14) С?");
  // The gate type takes 1 or 2 only.
  Lines({"4", "-26", "16", "60", "3.6", "2", "12"}).Keys({"3", KeyEsc, KeyEnter});
  EXPECT_FALSE(Shutter());
  EXPECT_EQ(t.Row(15), "Выберите тип ворот: 1- раздвижные, 2- распашные.") << t.Dump();
}

TEST_F(ShutterScreenTest, CorrectionScreenAndItsArrows) {
  Gate();
  EXPECT_FALSE(Shutter());
  EXPECT_EQ(t.Row(5), "КОРЕКТИРУЕМ ХАРАКТЕРИСТИКИ ЗАВЕСЫ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Oтносительный расход воздуха (0,5-1) .5");
  EXPECT_EQ(t.Row(8), "Oтносительная площадь завесы (10-100) 10");
  EXPECT_EQ(t.Row(10), "Kоличество воздуха подаваемого завесой, кг/час  34588.22");
  EXPECT_EQ(t.Row(13), "Ширина воздуховыпускающей щели, м                     .18");
  EXPECT_EQ(t.Row(18), "Для продолжения - <Enter>; для выхода - <Esc>; для коректирования расхода");
  EXPECT_EQ(t.ColourAt(18, 1), 10);

  // Ten presses up and ten to the right: q = 0.6, f = 20, the worked gate.
  Gate();
  for (int i = 0; i < 10; ++i) t.keys.Key(KeyUp).Key(KeyRight);
  EXPECT_FALSE(Shutter());
  // Single-precision steps of 0.01 end just below 0.6.
  EXPECT_EQ(t.Row(7), "Oтносительный расход воздуха (0,5-1) .5999999") << t.Dump();
  EXPECT_EQ(t.Row(8), "Oтносительная площадь завесы (10-100) 20");
  EXPECT_EQ(t.Row(10), "Kоличество воздуха подаваемого завесой, кг/час  31623.51");
  EXPECT_EQ(t.Row(13), "Ширина воздуховыпускающей щели, м                     .09");

  // Down and Left stop at 0.5 and 10.
  Gate().Keys({KeyDown, KeyLeft});
  EXPECT_FALSE(Shutter());
  EXPECT_EQ(t.Row(7), "Oтносительный расход воздуха (0,5-1) .5") << t.Dump();
  EXPECT_EQ(t.Row(8), "Oтносительная площадь завесы (10-100) 10");

  // Esc: back to the menu.
  Gate().Keys({KeyEsc});
  EXPECT_TRUE(Shutter());
}

TEST_F(ShutterScreenTest, ResultWarningsAndPrint) {
  // A hot curtain: q at 0.5 and 40 K between outdoors and the gate air.
  Lines({"4", "-30", "16", "90", "3.6", "2", "14"}).Keys({"2", KeyEnter});
  EXPECT_FALSE(Shutter());
  EXPECT_EQ(t.Row(1), "         PАСЧЕТ ВОЗДУШНЫХ ЗАВЕС ШИБЕPУЮЩЕГО ТИПА") << t.Dump();
  EXPECT_EQ(t.Row(3), "Tип ворот: распашные.");
  // 90 minutes an hour count as 60.
  EXPECT_EQ(t.Row(9), "Bремя работы завесы, мин/час          60");
  const int tc = RowOf("Tемпература воздуха подаваемого завесой");
  EXPECT_EQ(t.Row(tc), "Tемпература воздуха подаваемого завесой (tmax=70), С  58");
  EXPECT_EQ(t.ColourAt(tc, 1), 7);
  EXPECT_EQ(t.Row(22), "Для коректирования нажмите - <Enter>; для выхода - <Esc>; для печати - <P>");

  Lines({"4", "-45", "16", "60", "3.6", "2", "14"}).Keys({"1", KeyEnter, "P"});
  EXPECT_FALSE(Shutter());
  const int hot = RowOf("Tемпература воздуха подаваемого завесой");
  EXPECT_EQ(t.Row(hot), "Tемпература воздуха подаваемого завесой (tmax=70), С  73") << t.Dump();
  EXPECT_EQ(t.ColourAt(hot, 1), 12);
  EXPECT_EQ(t.ColourAt(hot + 1, 1), 7);
  const std::vector<std::string> p = t.printer.Lines();
  ASSERT_GE(p.size(), 24u);
  EXPECT_EQ(p[0], "");
  EXPECT_EQ(p[1], "PАСЧЕТ ВОЗДУШНЫХ ЗАВЕС ШИБЕPУЮЩЕГО ТИПА");
  EXPECT_EQ(p[3], "Tип ворот: раздвижные.");
  EXPECT_EQ(p[7], "Tемпература наружного воздуха, С-45 ");
  EXPECT_EQ(p[11], "Oтносительный расход воздуха (0,5-1) .5 ");
  EXPECT_EQ(p[14], "Kоэффициент расхода воздуха проема  .42 ");
  EXPECT_EQ(p[15], "Oтношение теплопотерь к тепловой мощности калориферов  0 ");
  EXPECT_EQ(p[17], "Tемпература воздуха подаваемого завесой (tmax=70), С  73 ");
  EXPECT_EQ(p[18].rfind("Tепловая мощность завесы, Вт  ", 0), 0u) << p[18];
  EXPECT_EQ(p.back(), "");
}

TEST_F(ShutterScreenTest, NoCurtainNeededAndFailedSizes) {
  // Warmer outdoors than in: the message, then Enter asks again.
  Lines({"4", "20", "16", "60"});
  EXPECT_FALSE(Shutter());
  EXPECT_EQ(t.Row(10), "Завеса не нужна!") << t.Dump();
  EXPECT_EQ(t.ColourAt(10, 1), 12);
  EXPECT_EQ(t.Row(12), "Для коректирования нажмите - <Enter>; для выхода - <Esc>; для печати - <P>");
  Lines({"4", "20", "16", "60"}).Keys({"p", KeyEnter});
  EXPECT_FALSE(Shutter());
  EXPECT_EQ(t.Row(3), "PАСЧЕТ ВОЗДУШНЫХ ЗАВЕС ШИБЕPУЮЩЕГО ТИПА") << t.Dump();
  EXPECT_EQ(t.Row(6), "Bысота проема ворот, м            ?");
  EXPECT_TRUE(t.printer.Lines().empty());
  // No time of work; a zero width; a zero distance to the neutral zone.
  for (auto lines : {std::initializer_list<const char*>{"4", "-26", "16", "0"},
                     std::initializer_list<const char*>{"4", "-26", "16", "60", "0"},
                     std::initializer_list<const char*>{"0", "-26", "16", "60", "3"},
                     std::initializer_list<const char*>{"4", "-26", "16", "60", "3", "-1"}}) {
    Lines(lines).Keys({KeyEsc});
    EXPECT_TRUE(Shutter()) << t.Dump();
  }
}

class MixingScreenTest : public ScreenTest {
 public:
  bool Mixing() { return Run(MixingCurtainCalculation); }
  // The form kept, single doors, 250 people an hour, indoor air from an open
  // lobby, 12 °C normed, 16 °C in, two risers, 40 °C curtain air at 3 m/s.
  MixingScreenTest& Entrance() {
    Lines({"", "", "", ""}).Keys({"1"}).Lines({"250"}).Keys({"1"}).Lines({"12", "16", "2", "40", "3"});
    return *this;
  }
};

TEST_F(MixingScreenTest, FormDefaultsAndEditing) {
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(5), "PACЧЕТ ВОЗДУШНЫХ ЗАВЕС СМЕСИТЕЛЬНОГО ТИПА") << t.Dump();
  EXPECT_EQ(t.Row(6), "    (для административных зданий)");
  EXPECT_EQ(t.Row(8), "Площадь входных дверей, м2        5");
  EXPECT_EQ(t.Row(9), "Этажность здания                  5");
  EXPECT_EQ(t.Row(10), "Bысота раздаточной щели, м        1");
  EXPECT_EQ(t.Row(11), "Tемпература наружного воздуха, С  0");
  // Zero or less keeps a size; 0 keeps the outdoor temperature as it is.
  Lines({"-2", "0", "1.5", "-20"});
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(8), "Выберите вид двери:") << t.Dump();
  EXPECT_EQ(t.Row(17), "Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(17, 1), 10);
  Lines({"-2", "0", "1.5", "-20"}).Keys({"1"}).Lines({"250"}).Keys({"1"}).Lines({"12", "16", "2", "40", "3"});
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(5), "Площадь входных дверей, м2        5") << t.Dump();
  EXPECT_EQ(t.Row(6), "Этажность здания                  5");
  EXPECT_EQ(t.Row(7), "Bысота раздаточной щели, м        1.5");
  EXPECT_EQ(t.Row(8), "Tемпература наружного воздуха, С -20");
  // Esc at the door kinds: the menu.
  Lines({"", "", "", ""}).Keys({"7", KeyEsc});
  EXPECT_TRUE(Mixing());
}

TEST_F(MixingScreenTest, DoorPeopleAndIntake) {
  Lines({"", "", "", ""}).Keys({"4"});
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(19), "Kоэффициент расхода завесы  .6") << t.Dump();
  EXPECT_EQ(t.Row(20), "Количество людей проходящих через вход за 1 час (100-1500)?");
  // Single doors, 250 people (the 300 column, .15), closed lobby outdoor air (x .7).
  Lines({"", "", "", ""}).Keys({"1"}).Lines({"250"}).Keys({"5", "4"});
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(16), "Поправочный коэффициент на число людей  .105") << t.Dump();
  EXPECT_EQ(t.Row(17), "Для общественных зданий нормируемая температура возд. в районе проема 12 С.");
  // More than 1500 people count as 1500.
  Lines({"", "", "", ""}).Keys({"2"}).Lines({"4000"}).Keys({"1"}).Lines({"12", "16", "2", "40", "3"});
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(10), "Количество людей проходящих через вход за 1 час     1500") << t.Dump();
}

TEST_F(MixingScreenTest, WorkedEntranceWithArrowsAndPrint) {
  Entrance();
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(2), "PACЧЕТ ВОЗДУШНЫХ ЗАВЕС СМЕСИТЕЛЬНОГО ТИПА") << t.Dump();
  EXPECT_EQ(t.Row(9), "Kоэффициент расхода завесы        .7");
  EXPECT_EQ(t.Row(14), "Tемпература воздуха завесы, C          40");
  EXPECT_EQ(t.ColourAt(14, 1), 7);
  EXPECT_EQ(t.Row(17), "Pасход воздуха завесы, кг/час     5108.194");
  EXPECT_EQ(t.Row(19), "Ширина щели завесы, м        .21");
  EXPECT_EQ(t.Row(20), "Потери давления (КМС=2), Па  10.15016");
  EXPECT_EQ(t.Row(22), "Для коректирования нажмите - <Enter>; для выхода - <Esc>; для речати - <Р>");
  EXPECT_EQ(t.ColourAt(22, 1), 10);

  // Eleven up: 51 °C, shown red; three to the right: 3.3 m/s.
  Entrance();
  for (int i = 0; i < 11; ++i) t.keys.Key(KeyUp);
  t.keys.Key(KeyRight).Key(KeyRight).Key(KeyRight).Key("p");
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(14), "Tемпература воздуха завесы, C          51") << t.Dump();
  EXPECT_EQ(t.ColourAt(14, 1), 12);
  EXPECT_EQ(t.ColourAt(15, 1), 7);
  EXPECT_EQ(t.Row(15), "Cкорость выхода воздуха из стояков завесы, (<5) м/с  3.3");
  const std::vector<std::string> p = t.printer.Lines();
  ASSERT_EQ(p.size(), 21u);
  EXPECT_EQ(p[0], "");
  EXPECT_EQ(p[1], "PACЧЕТ ВОЗДУШНЫХ ЗАВЕС СМЕСИТЕЛЬНОГО ТИПА ");
  EXPECT_EQ(p[4], "Площадь входных дверей, м2 5 ");
  EXPECT_EQ(p[13], "Tемпература воздуха завесы, (tз<50) С  51 ");
  EXPECT_EQ(p[15], "");
  EXPECT_EQ(p[16].rfind("Pасход воздуха завесы, кг/час  ", 0), 0u) << p[16];
  EXPECT_EQ(p[20], "");

  // Down below the room: one degree above it. Left below 0.5 m/s: 0.5.
  Entrance();
  for (int i = 0; i < 30; ++i) t.keys.Key(KeyDown).Key(KeyLeft);
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(14), "Tемпература воздуха завесы, C          17") << t.Dump();
  EXPECT_EQ(t.Row(15), "Cкорость выхода воздуха из стояков завесы, (<5) м/с  .5");

  // Enter: the form with the values as they stand; Esc: the menu.
  Entrance().Keys({KeyEnter});
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(5), "PACЧЕТ ВОЗДУШНЫХ ЗАВЕС СМЕСИТЕЛЬНОГО ТИПА") << t.Dump();
  Entrance().Keys({KeyEsc});
  EXPECT_TRUE(Mixing());
}

TEST_F(MixingScreenTest, NothingToWorkOut) {
  // 20 °C outdoors and 16 in: no curtain; Enter back to the form.
  Lines({"", "", "", "20"}).Keys({"1"}).Lines({"250"}).Keys({"1"}).Lines({"12", "16"});
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(20), "Завеса не нужна!") << t.Dump();
  EXPECT_EQ(t.ColourAt(20, 1), 12);
  Lines({"", "", "", "20"}).Keys({"1"}).Lines({"250"}).Keys({"1"}).Lines({"12", "16"});
  t.keys.Key(KeyUp).Key("p").Key(KeyEnter);
  EXPECT_FALSE(Mixing());
  EXPECT_EQ(t.Row(8), "Площадь входных дверей, м2        5") << t.Dump();
  EXPECT_EQ(t.Row(11), "Tемпература наружного воздуха, С  20");
  EXPECT_TRUE(t.printer.Lines().empty());
  // No risers, or fewer than none: the closing prompt at once, with no result.
  for (const char* risers : {"0", "-2"}) {
    Lines({"", "", "", ""}).Keys({"1"}).Lines({"250"}).Keys({"1"}).Lines({"12", "16", risers});
    t.keys.Key("p").Key(KeyEsc);
    EXPECT_TRUE(Mixing()) << risers;
    EXPECT_TRUE(t.printer.Lines().empty()) << risers;
  }
}

}  // namespace
}  // namespace mirl23
