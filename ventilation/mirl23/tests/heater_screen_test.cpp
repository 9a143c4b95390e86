// The heater selection's screens, walked with scripted keys.
#include <cmath>

#include "menu/frame/program.h"
#include "platform/numbers.h"
#include "ventilation/mirl23/screens.h"
#include "ventilation/mirl23/tests/screen_fixture.h"

namespace mirl23 {
namespace {

using namespace platform::keys;

class HeaterScreenTest : public ScreenTest {
 public:
  bool Select() {
    return Run([] { HeaterSelection(BuiltInHeaters()); });
  }
  // −25 → 18 °C, 20000 m3/h, water 130/70, series 0, 5 kg/(m2·s), three in
  // parallel accepted: the low water velocity screen follows.
  HeaterScreenTest& Fixture() {
    Lines({"-25", "18", "20000", "130", "70"}).Keys({"0"}).Lines({"5"}).Keys({"n"});
    return *this;
  }
  // The value of a result row after its label.
  double ValueAfter(const std::string& label) const {
    const int row = RowOf(label);
    if (row == 0) return -1e30;
    return platform::LeadingNumber(t.Row(row).substr(label.size()));
  }
};

TEST_F(HeaterScreenTest, WorkedSelectionResult) {
  Fixture().Keys({"2", "N"});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(2), "       РЕЗУЛЬТАТЫ  РАСЧЕТА  КАЛОРИФЕРОВ") << t.Dump();
  EXPECT_EQ(t.Row(5), "Использованы калориферы КBБ номер  9");
  EXPECT_EQ(t.Row(6), "Общее число калориферов  9");
  EXPECT_EQ(t.Row(7), "Число рядов калориферов установленных последовательно по воздуху 3");
  EXPECT_EQ(t.Row(8), "Число калориферов установленных паралельно по воздуху            3");
  // One water path: its line is left out.
  EXPECT_EQ(t.Row(9), "Наибольшее число калориферов включенных последовательно по теплоносителю 9");
  EXPECT_EQ(t.Row(10), "Аэродинамическое сопротивление,      67.1 Па");
  EXPECT_EQ(t.Row(13), "Запас по площади теплообмена         36 %");
  EXPECT_EQ(t.ColourAt(13, 1), 12);  // a reserve above 20 %
  EXPECT_EQ(t.Row(14), "Расход воздуха (нагретого),          20.00 т.м3/час");
  EXPECT_EQ(t.Row(16), "Конечная температура  воздуха,       27.2 С");
  EXPECT_EQ(t.Row(18), "Температура теплоносителя в обратном трубопроводе,  57.2 С");
  EXPECT_EQ(t.ColourAt(18, 1), 7);
  EXPECT_EQ(t.ColourAt(15, 1), 7);
  EXPECT_EQ(t.Row(20), "Скорость воды в трубках калорифера,  0.11 < 0.2 м/с");
  EXPECT_EQ(t.ColourAt(20, 1), 12);
  EXPECT_EQ(t.Row(22), "Для внесения изменений - <Enter>; для выхода - <Esc>; для печати - <P>");
  EXPECT_EQ(t.ColourAt(22, 1), 10);
}

TEST_F(HeaterScreenTest, AnAbsurdFlowTakesTheLargestModel) {
  // 2.54·10^13 m3/h of air at 18 °C (1.213 kg/m3) and 20 kg/(m2·s) need
  // 4.28·10^8 m2 of free section, some 6.7·10^8 heaters of the largest model
  // (0.638 m2), a count a float holds only to every 64th: at the fewest
  // heaters that pass the air no smaller model fits.
  Lines({"-25", "18", "2.53947e13", "130", "70"}).Keys({"0"}).Lines({"20"}).Keys({"n", "N"});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(4), "Использованы калориферы КBБ номер  11") << t.Dump();
}

TEST_F(HeaterScreenTest, LowWaterVelocityChoices) {
  Fixture();
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "        ПРЕДВАРИТЕЛЬНЫЙ РАСЧЕТ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Дейстивительная массовая скорость воздуха,  4.6 кг/м2 сек");
  EXPECT_EQ(t.Row(8), "Скорость воды в трубках калорифера   0.111 - меньше 0.2 м/сек!");
  EXPECT_EQ(t.Row(13), "  2 - продолжить вычисления с W= 0.111 м/с");
  EXPECT_EQ(t.Row(17), " <Esc> - расчет с начала");
  EXPECT_EQ(t.ColourAt(17, 2), 10);
}

TEST_F(HeaterScreenTest, LowWaterVelocityRaisedToTheLeast) {
  // 1: the water raised to 0.2 m/s, the return water warmer with it.
  Fixture().Keys({"1", "N"});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(RowOf("Скорость воды")), "Скорость воды в трубках калорифера,  0.20 м/с") << t.Dump();
  EXPECT_EQ(t.ColourAt(RowOf("Скорость воды"), 1), 7);
  // 4156 kg/h become 7473 kg/h (the return design 96.6 °C); the surface
  // installed cools it to 88.3.
  EXPECT_EQ(t.Row(RowOf("Расход теплоносителя")), "Расход теплоносителя,           7473 кг/час");
  EXPECT_NEAR(ValueAfter("Температура теплоносителя в обратном трубопроводе,"), 88.3, 0.05);

}

TEST_F(HeaterScreenTest, LowWaterVelocityEscStartsAgain) {
  Fixture().Keys({KeyEsc});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "       РАСЧЕТ  КАЛОРИФЕРОВ  (теплоноситель - вода)") << t.Dump();
}

TEST_F(HeaterScreenTest, RepeatingASelectionGivesTheSameResult) {
  Fixture().Keys({"2", "N"});
  EXPECT_FALSE(Select());
  const std::string first = t.Dump();
  Fixture().Keys({"2", "N", KeyEnter, "0"}).Lines({"5"}).Keys({"N", "2", "N"});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Dump(), first);
}

TEST_F(HeaterScreenTest, ArrowsStepThroughTheModelsOfTheSeries) {
  // Series 5: only its last model, 1.668 m2, takes the air of one heater.
  auto series5 = [this] { Lines({"-25", "18", "20000", "130", "70"}).Keys({"5"}).Lines({"5"}).Keys({"N", "N"}); };
  series5();
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Использованы калориферы КBБ-П номер  11") << t.Dump();
  // Up from the last model stays on it; Down takes the one before.
  series5();
  t.keys.Key(KeyUp);
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Использованы калориферы КBБ-П номер  11") << t.Dump();
  series5();
  t.keys.Key(KeyUp).Key(KeyDown);
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Использованы калориферы КBБ-П номер  10") << t.Dump();
  series5();
  t.keys.Key(KeyDown).Key(KeyDown).Key(KeyDown).Key(KeyDown);
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Использованы калориферы КBБ-П номер  8") << t.Dump();
}

TEST_F(HeaterScreenTest, WaterTrimStopsBeforeTheReturnWaterMeetsTheAir) {
  Fixture().Keys({"2", "N"});
  for (int i = 0; i < 400; ++i) t.keys.Key(KeyLeft);
  EXPECT_FALSE(Select());
  const double tw2 = ValueAfter("Температура теплоносителя в обратном трубопроводе,");
  const double t2 = ValueAfter("Конечная температура  воздуха,");
  EXPECT_GT(tw2, -25) << t.Dump();
  EXPECT_GT(t2, -25);
  EXPECT_GT(ValueAfter("Запас по площади теплообмена"), -100);
  // Right raises the velocity a per cent a press.
  Fixture().Keys({"2", "N"});
  for (int i = 0; i < 70; ++i) t.keys.Key(KeyRight);
  EXPECT_FALSE(Select());
  EXPECT_NEAR(ValueAfter("Скорость воды в трубках калорифера,"), 0.11 * std::pow(1.01, 70), 0.01) << t.Dump();
}

TEST_F(HeaterScreenTest, InputsWithNothingToSelectLeaveTheScreen) {
  for (auto lines : {std::initializer_list<const char*>{"-25", "18", "0"},
                     std::initializer_list<const char*>{"-25", "18", "-100"},
                     std::initializer_list<const char*>{"18", "-25", "20000"},
                     std::initializer_list<const char*>{"-25", "18", "20000", "70", "70"},
                     std::initializer_list<const char*>{"-25", "18", "20000", "70", "95"},
                     std::initializer_list<const char*>{"0", "100", "20000", "70", "20"}}) {
    Lines(lines);
    EXPECT_TRUE(Select()) << t.Dump();
  }
}

TEST_F(HeaterScreenTest, CorrectingTheHeatersInParallel) {
  auto toFive = [this] {
    Lines({"-25", "18", "20000", "130", "70"}).Keys({"0"}).Lines({"5"}).Keys({"y"}).Lines({"5"});
  };
  toFive();
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Паралельно по воздуху устанавливаем  5  калорифер. (ряд калор.).") << t.Dump();
  EXPECT_EQ(t.Row(6), "Будем коректировать?   Y/N - <да/нет>");
  // A count that is not a whole number is not taken.
  toFive();
  t.keys.Key("Y").Line("2.5");
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Паралельно по воздуху устанавливаем  5  калорифер. (ряд калор.).") << t.Dump();
  // Esc: the series again.
  toFive();
  t.keys.Key(KeyEsc);
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Выберите тип калорифера:");
  EXPECT_EQ(t.Row(20), "Bыход - <Esc>");
  EXPECT_EQ(t.ColourAt(20, 1), 10);
}

TEST_F(HeaterScreenTest, CorrectingTheWaterPaths) {
  Fixture().Keys({"2"});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(5), "Паралельно по теплоносителю установить  1  ряд. калорифер.") << t.Dump();
  EXPECT_EQ(t.Row(6), "Будем коректировать?    Y/N - <да/нет>");
  // Three paths: the velocity drops to a third, the low-velocity screen again.
  Fixture().Keys({"2", "y"}).Lines({"3"});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(8), "Скорость воды в трубках калорифера   0.037 - меньше 0.2 м/сек!") << t.Dump();
  Fixture().Keys({"2", "y"}).Lines({"3"}).Keys({"2", "N"});
  EXPECT_FALSE(Select());
  EXPECT_EQ(t.Row(RowOf("Число рядов калориферов установленных паралельно по теплоносителю")),
            "Число рядов калориферов установленных паралельно по теплоносителю        3");
  EXPECT_EQ(t.Row(RowOf("Наибольшее")), "Наибольшее число калориферов включенных последовательно по теплоносителю 4");
}

TEST_F(HeaterScreenTest, PrintsTheResult) {
  Fixture().Keys({"2", "N", "p"});
  EXPECT_FALSE(Select());
  const std::vector<std::string> lines = t.printer.Lines();
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "       РЕЗУЛЬТАТЫ  РАСЧЕТА  КАЛОРИФЕРОВ");
  EXPECT_EQ(lines[4], "Использованы калориферы КBБ номер  9 ");
  EXPECT_EQ(lines[6], "Число рядов калориферов установленных последовательно по воздуху  3 ");
  EXPECT_EQ(lines[7], "Число калориферов установленных паралельно по воздуху 3 ");
  EXPECT_EQ(lines[9], "Аэродинамическое сопротивление,    67.1 Па");
  EXPECT_EQ(lines[12], "Запас по площади теплообмена      36 %");
  EXPECT_EQ(lines[13], "Расход воздуха (нагретого),    20.00 т.м3/час");
  EXPECT_EQ(lines[14], "Начальная температура воздуха, -25.0 С");
  EXPECT_EQ(lines[16], "Расчетная температура теплоносителя в подающем трубопроводе, 130.0 С");
  EXPECT_EQ(lines[19], "Скорость воды в трубках калорифера,  0.11 < 0.2 м/с");
  EXPECT_EQ(lines.back(), "");
  // The screen stays as it was.
  EXPECT_EQ(t.Row(2), "       РЕЗУЛЬТАТЫ  РАСЧЕТА  КАЛОРИФЕРОВ");
}

}  // namespace
}  // namespace mirl23
