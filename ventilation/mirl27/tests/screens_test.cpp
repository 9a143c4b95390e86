// The screens against the virtual screen: the КМС tables, the one-span form
// and result keys, the span form, and the two- and three-span walks.
#include <string>

#include "ventilation/mirl27/screens.h"
#include "ventilation/mirl27/tests/screen_fixture.h"

namespace mirl27 {
namespace {

using platform::keys::KeyDown;
using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::keys::KeyUp;

// The lower table has 11 lines on rows 3 to 13, the upper one 13 lines on rows 3 to 15. The empty
// row after each matters because the forms put their coefficient fields on rows 15 and 17.
TEST_F(ScreenTest, ResistanceTablesFillTheirRows) {
  LowerOpeningResistanceTable();
  EXPECT_EQ(t.Row(3), "│       Створка        │ h/b │Значения  КМС при угле открытия створки│");
  EXPECT_EQ(t.Row(13), "│Аерационные ворота    │     │       │       │       │       │  2.4  │");
  EXPECT_EQ(t.Row(14), "");
  UpperOpeningResistanceTable();
  EXPECT_EQ(t.Row(3), "│       Створка        │ h  │Значения КМС при угле открытия створки│");
  EXPECT_EQ(t.Row(15), "│панелями              │    │  11.5   │   7.1   │   5.9   │   5.3  │");
  EXPECT_EQ(t.Row(16), "");
}

// No key is scripted, so the form stops at its first entry. Finding row 17 filled shows that the
// fields are printed before the first one is asked.
TEST_F(ScreenTest, OneSpanFormShowsTheDefaults) {
  RunUntilKeysEnd(OneSpanAeration);
  EXPECT_EQ(t.Row(5), "РАСЧЕТ ПЛОЩАДЕЙ АЭРАЦИОННЫХ ПРОЁМОВ 1-нопролётного ЦЕХА");
  EXPECT_EQ(t.Row(7), "Температура  воздуха   наружного (приточного), С   20");
  EXPECT_EQ(t.Row(17), "Коэффициент местного сопротивления верхнего проема 5");
}

TEST_F(ScreenTest, OneSpanResultAndTheNeutralZoneKeys) {
  // Eleven empty entries take the form through all its fields with the defaults.
  Keep(11);
  RunUntilKeysEnd(OneSpanAeration);
  EXPECT_EQ(t.Row(3), "РЕЗУЛЬТАТ РАСЧЕТОВ АЭРАЦИИ 1-нопролётного ЦЕХА") << t.Dump();
  // The defaults give 0.1681, 3.5714 m and 0.456 m2, shown here rounded to 0.17, 3.6 and 0.5.
  EXPECT_EQ(t.Row(15), "Коэффициент распределения давления           0.17");
  EXPECT_EQ(t.Row(16), "Высота нейтральной зоны,                      3.6 м");
  EXPECT_EQ(t.Row(17), "Площадь открытых створок приточных проемов,   0.5 м2");
  EXPECT_EQ(t.Row(22), "Для продолжения - <Enter>, выход - <Esc>, hнз - <стрелки>");
  EXPECT_EQ(t.ColourAt(22, 1), 10);
  // Row 23 is where the messages appear, so it must be empty after a settled result.
  EXPECT_EQ(t.Row(23), "");

}

TEST_F(ScreenTest, OneSpanArrowsMoveTheNeutralZone) {
  // Up twice, Down once: 3.5714 + 0.1; other keys are ignored.
  Keep(11).Key(KeyUp).Key(KeyUp).Key(KeyDown).Key("x");
  RunUntilKeysEnd(OneSpanAeration);
  // 3.6714 is shown as 3.7. Had Down been ignored, the height would be 3.7714 and the row would
  // show 3.8.
  EXPECT_EQ(t.Row(16), "Высота нейтральной зоны,                      3.7 м") << t.Dump();
}

TEST_F(ScreenTest, UpAtTheUpperOpeningsAsksForLowerArea) {
  Keep(11);
  // From 3.5714 m to the upper openings at 10 m is 6.43 m, or 65 steps of 0.1 m. Seventy presses
  // go past that, so the message must also survive further Up keys.
  for (int i = 0; i < 70; ++i) t.keys.Key(KeyUp);
  RunUntilKeysEnd(OneSpanAeration);
  EXPECT_EQ(t.Row(23), "Необходимо увеличить площадь открытых нижних аэрационных проемов!") << t.Dump();
  EXPECT_EQ(t.ColourAt(23, 1), 12);
  EXPECT_EQ(t.Row(22), "Для продолжения - <Enter>, выход - <Esc>, hнз - <стрелки>");
  // The neutral zone, areas and velocities of the last settled height are
  // no answer at this one: none of them stays on the screen.
  for (int row = 15; row <= 20; ++row) EXPECT_EQ(t.Row(row), "") << row;
  // Only the results are wiped; the input data above them stays readable.
  EXPECT_EQ(t.Row(5), "Температура   воздуха  наружного,                  20.0 С");
}

// The first three entries pass the temperatures, the two typed ones are the lower and upper flows,
// and the last six are the heights, areas and coefficients.
TEST_F(ScreenTest, OneSpanMessageTakesThePlaceOfTheResults) {
  // Both flows far beyond what 20 m2 pass; Enter then shows the form again
  // with the values kept.
  Keep(3).Type("200000").Type("200000").Keep(6);
  RunUntilKeysEnd(OneSpanAeration);
  EXPECT_EQ(t.Row(23), "Необходимо увеличить площадь открытых аэрационных проемов!") << t.Dump();
  // The heading of the coefficient table is still on row 3, where the result title would otherwise
  // stand.
  EXPECT_NE(t.Row(3).find("Створка"), std::string::npos);  // no result lines
}

TEST_F(ScreenTest, OneSpanEnterGoesBackToTheFormWithTheValuesKept) {
  Keep(3).Type("200000").Type("200000").Keep(6).Key(KeyEnter);
  RunUntilKeysEnd(OneSpanAeration);
  // The keys end at the form's first entry, so this flow is the stored value printed again and not
  // a new one.
  EXPECT_EQ(t.Row(10), "Расход воздуха через  нижние фрамуги, кг/час       200000") << t.Dump();
}

// A refused zero still uses up its entry, so the 10 lands on the height of the lower openings and
// equals the default upper height. The bell count covers the whole walk.
TEST_F(ScreenTest, OneSpanRefusesZeroTemperatureAndSignalsEqualHeights) {
  Type("0").Keep(4).Type("10").Keep(5);
  RunUntilKeysEnd(OneSpanAeration);
  EXPECT_EQ(t.display.bells, 1);
  EXPECT_EQ(t.Row(23), "Необходимо увеличить площадь открытых нижних аэрационных проемов!") << t.Dump();
}

// The zero is not asked again, so -5 goes to the next field, the working zone. A negative
// temperature is valid as long as it is above -273.
TEST_F(ScreenTest, OneSpanKeepsTheTemperatureForZeroAndTakesANegativeOne) {
  Type("0").Type("-5").Keep(9).Key(KeyEnter);
  RunUntilKeysEnd(OneSpanAeration);
  EXPECT_EQ(t.Row(7), "Температура  воздуха   наружного (приточного), С   20") << t.Dump();
  EXPECT_EQ(t.Row(8), "Температура воздуха рабочей зоны, С               -5");
}

// 24 °C is still below the leaving air at 26 but above the working zone at 23, and that alone is
// enough for the refusal.
TEST_F(ScreenTest, OneSpanWarmOutdoorAirIsAMessage) {
  Type("24").Keep(10);
  RunUntilKeysEnd(OneSpanAeration);
  EXPECT_EQ(t.Row(23), "Неверно заданы температуры воздуха!") << t.Dump();
}

// The two-span walk with the defaults: outdoor, two span forms, opening.
frame::testing::ScreenDrive& TwoSpanDefaults(ScreenTest& s) { return s.Keep(1).Keep(10).Keep(10).Keep(3); }

// Both spans have the same data and so the same neutral zone, 5.03 m. No air passes the opening
// between them, and the exchange line on row 15 stays empty.
TEST_F(ScreenTest, TwoSpanDefaultsShowNoExchange) {
  TwoSpanDefaults(*this);
  RunUntilKeysEnd(TwoSpanAeration);
  EXPECT_EQ(t.Row(3), "       РЕЗУЛЬТАТЫ РАСЧЕТА АЕРАЦИИ 2-х ПРОЛЕТНОГО ЦЕХА") << t.Dump();
  EXPECT_EQ(t.Row(7), "Высота нейтральной зоны, м                     │   5.0 │   5.0 │");
  EXPECT_EQ(t.Row(12), "Приток в нижнюю зону, кг/час                   │   1000│   1000│");
  EXPECT_EQ(t.Row(15), "");
  EXPECT_EQ(t.Row(17), "Коректирование исходных данных:       | Изменение высоты нейтральной зоны:");
  EXPECT_EQ(t.ColourAt(17, 1), 13);
  EXPECT_EQ(t.Row(23), "Выход - <Esc>;");
  EXPECT_EQ(t.ColourAt(23, 1), 10);
}

// Key 5 asks for the neutral zone of span 1. The arrow points to the span that receives the air,
// and the rows must add up: 135 + 1730 = 1865 kg/h leaves span 1 at the top.
TEST_F(ScreenTest, TwoSpanHigherNeutralZoneInSpanOneDrawsAirFromSpanTwo) {
  TwoSpanDefaults(*this).Key("5").Type("7");
  RunUntilKeysEnd(TwoSpanAeration);
  EXPECT_EQ(t.Row(7), "Высота нейтральной зоны, м                     │   7.0 │   5.0 │") << t.Dump();
  EXPECT_EQ(t.Row(12), "Приток в нижнюю зону, кг/час                   │    135│   1865│");
  EXPECT_EQ(t.Row(13), "Вытяжка из верхней зоны, кг/час                │   1865│    135│");
  EXPECT_EQ(t.Row(15), "Приток через проем между цехами, кг/час        │   1730│<--    │");
}

// 12 m is above the upper openings at 10 m, so both heights must stay as they were.
TEST_F(ScreenTest, TwoSpanNeutralZoneOutsideTheOpeningsIsRefused) {
  TwoSpanDefaults(*this).Key("6").Type("12");
  RunUntilKeysEnd(TwoSpanAeration);
  EXPECT_EQ(t.Row(7), "Высота нейтральной зоны, м                     │   5.0 │   5.0 │") << t.Dump();
}

// One entry is the outdoor temperature and six take the form up to the heights, so 0.5 becomes the
// lower area. The last three finish the form, and only then is the estimate made.
TEST_F(ScreenTest, SpanFormAsksAgainWhileTheEstimateIsOutOfRange) {
  // Lower sashes of 0.5 m2 against 20 m2 upper: k near 1.
  Keep(1).Keep(6).Type("0.5").Keep(3);
  RunUntilKeysEnd(TwoSpanAeration);
  // Finding the label at position 0 tests the start of the row only and leaves the printed value
  // open.
  EXPECT_EQ(t.Row(5).rfind("Ориентировочный коэффициент распределения давления ", 0), 0u) << t.Dump();
  EXPECT_EQ(t.Row(7), "Необходимо уменьшить площадь верхних аэрационных проемов!");
  EXPECT_EQ(t.ColourAt(7, 1), 12);
  EXPECT_EQ(t.Row(9), "Для продолжения нажмите <Enter>");
}

// Enter clears the screen and the form's loop starts over from row 5. The 0.5 that caused the
// message is kept, so the user corrects it instead of entering the span anew.
TEST_F(ScreenTest, SpanFormShowsItselfAgainAfterTheEstimateMessage) {
  Keep(1).Keep(6).Type("0.5").Keep(3).Key(KeyEnter);
  RunUntilKeysEnd(TwoSpanAeration);
  EXPECT_EQ(t.Row(5), "Ввод и коректирование данных по  1 -му пролету") << t.Dump();
  EXPECT_EQ(t.Row(13), "Мах площадь сечения  нижних фрагмуг, м2 .5");
}

// The outdoor 25 °C is above the 23 °C of the working zone. The message takes the place of the
// results, but the correction menu must remain so that the data can be changed.
TEST_F(ScreenTest, TwoSpanWarmOutdoorAirStopsWithTheCorrectionMenu) {
  Type("25").Keep(10).Keep(10).Keep(3);
  RunUntilKeysEnd(TwoSpanAeration);
  EXPECT_EQ(t.Row(5), "Неверно заданы температуры воздуха!") << t.Dump();
  EXPECT_EQ(t.ColourAt(5, 1), 12);
  EXPECT_EQ(t.Row(17), "Коректирование исходных данных:       | Изменение высоты нейтральной зоны:");
}

// Equal heights skip the two areas and two coefficients, so span 1 takes six entries here instead
// of ten. The ten that follow already belong to span 2.
TEST_F(ScreenTest, TwoSpanEqualHeightsAskForTheSpanAgain) {
  // Span 1 with h1 = h2 = 10: its form ends early, and the calculation asks
  // for it again through the message.
  Keep(1).Keep(4).Type("10").Keep(1).Keep(10).Keep(3);
  RunUntilKeysEnd(TwoSpanAeration);
  EXPECT_TRUE(ScreenHas("Необходимо увеличить площадь НИЖНИХ аэрационных проемов  1 -го пролета!")) << t.Dump();
}

// The same entries as in the test before, with Enter added to answer the message.
TEST_F(ScreenTest, TwoSpanMessageLeadsToTheSpanFormAgain) {
  Keep(1).Keep(4).Type("10").Keep(1).Keep(10).Keep(3).Key(KeyEnter);
  RunUntilKeysEnd(TwoSpanAeration);
  EXPECT_EQ(t.Row(5), "Ввод и коректирование данных по  1 -му пролету") << t.Dump();
}

// Three spans: outdoor, span 1, span 3, then the middle span's upper area,
// КМС and height.
frame::testing::ScreenDrive& ThreeSpanStart(ScreenTest& s) { return s.Keep(1).Keep(10).Keep(10).Keep(3); }

// Key 1 picks the cold type for the middle span, whose two temperatures are then the outdoor 20
// °C.
TEST_F(ScreenTest, ThreeSpanColdMiddleSpan) {
  ThreeSpanStart(*this).Key("1").Keep(3).Keep(1).Type("500");
  RunUntilKeysEnd(ThreeSpanAeration);
  EXPECT_EQ(t.Row(3), "         РЕЗУЛЬТАТ РАСЧЕТА АЕРАЦИИ 3-х ПРОЛЕТНОГО ЦЕХА") << t.Dump();
  EXPECT_EQ(t.Row(7), "Температура воздуха в верхней зоне, С       │   26.0 │   20.0 │   26.0 │");
  EXPECT_EQ(t.Row(8), "Температура воздуха в рабочей зоне, С       │   23.0 │   20.0 │   23.0 │");
  // The lantern feeds both outer spans through the large openings; their
  // lower openings then exhaust (negative supply, area shown as its size).
  EXPECT_EQ(t.Row(10), "Площадь открытых створок нижних проемов, м2 │   14.2 │   20.0 │   14.2 │");
  EXPECT_EQ(t.Row(11), "Площадь открытых створок верхних проемов, м2│    0.4 │   20.0 │    0.4 │");
  // A negative exhaust is outdoor air coming in through the lantern. Of the 57551 kg/h, 500 stay
  // with the typed flow and 57051 go to the outer spans, 28526 to each after rounding.
  EXPECT_EQ(t.Row(13), "Вытяжка из верхней зоны, кг/час             │    1000│  -57551│    1000│");
  EXPECT_EQ(t.Row(15), "Приток через проем между цехами, кг/час     │   28526│  -57051│   28526│");
  EXPECT_EQ(t.Row(18), "Коректирование исходных данных:         Изменение высоты нейтральной зоны:");
  EXPECT_EQ(t.ColourAt(18, 1), 13);
  EXPECT_EQ(t.Row(24), "Выход - <Esc>,");
}

// A cold middle span shows 0.0 as its neutral zone, so key 6 offers the lantern area in its place.
TEST_F(ScreenTest, ThreeSpanKeySixWithAColdMiddleAsksForTheLanternArea) {
  ThreeSpanStart(*this).Key("1").Keep(3).Keep(1).Type("500").Key("6");
  RunUntilKeysEnd(ThreeSpanAeration);
  EXPECT_EQ(t.Row(5), "Изменение площади аэрационного проема верхней зоны 2-го цеха!") << t.Dump();
  EXPECT_EQ(t.Row(7), "Площадь аэрационного проема, м2 20");
}

// 0.5 m is below the lower openings of the third span, so its height must stay at 5.0.
TEST_F(ScreenTest, ThreeSpanThirdNeutralZoneOutsideItsOpeningsIsRefused) {
  ThreeSpanStart(*this).Key("1").Keep(3).Keep(1).Type("500").Key("7").Type("0.5");
  RunUntilKeysEnd(ThreeSpanAeration);
  EXPECT_EQ(t.Row(9), "Высота нейтральной зоны, м                  │    5.0 │    0.0 │    5.0 │") << t.Dump();
}

TEST_F(ScreenTest, ThreeSpanHotMiddleAsksTheLeavingTemperatureUntilWarmer) {
  // Enter keeps the hot type; the leaving 0 °C is not above 20 °C.
  ThreeSpanStart(*this).Key(KeyEnter).Keep(2).Type("15");
  RunUntilKeysEnd(ThreeSpanAeration);
  EXPECT_EQ(t.Row(7), "Выберите тип пролета: горячий") << t.Dump();
  // The typed 15 is no more accepted than the 0: the row still shows 0 when the keys end.
  EXPECT_EQ(t.Row(9), "Температура  уходящего  воздуха,  С 0");
  EXPECT_EQ(t.Row(10), "Расход воздуха через верхние фрамуги, кг/час 0");
}

// RunUntilKeysEnd cannot be used, since it reports a failure when the screen returns, and
// returning is what is wanted here. If the keys run out first, the flag stays false and the check
// below fails with the screen contents.
TEST_F(ScreenTest, ThreeSpanAreaDialogWithNoAreaLeavesTheCalculation) {
  // Span 1 with equal heights: the message, then the area dialog; 0 leaves.
  Keep(1).Keep(4).Type("10").Keep(1).Keep(10).Keep(3).Key("1").Keep(3).Keep(1).Type("500");
  Type("0").Type("5");
  bool returned = false;
  try {
    ThreeSpanAeration();
    returned = true;
  } catch (const platform::testing::KeysExhausted&) {
  }
  EXPECT_TRUE(returned) << t.Dump();
  EXPECT_EQ(t.Row(18), "Необходимо увеличить площадь нижних аерационных проемов  1 -го пролета");
  EXPECT_EQ(t.Row(21), "Пролет номер  1");
}

}  // namespace
}  // namespace mirl27
