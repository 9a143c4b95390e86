/*
 * Checks who speaks under the screens, what is said and in which colour, for a given state of the
 * plant. RemarkFor chooses the speaker by screen number and the text by the boilers, the hot water
 * or the comfort index, and DrawRemark puts the result on row 20. RemarkFor may also change the
 * state it is given by taking a boiler out of service, so the order of calls within a test
 * matters.
 */
#include "heating/mirl410/remarks.h"

#include <gtest/gtest.h>

#include "heating/mirl410/model.h"
#include "heating/mirl410/tests/fixtures.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

using platform::ToUtf8;

struct RemarksFixture : ::testing::Test {
  platform::testing::TestSystem sys;
  RunState s = InitialState([] {
    heatingdb::CharacteristicsTable t = testing::Building();
    // The number of boilers has to be in the table before InitialState reads it; with two of them
    // boilers[1] exists for the tests to spoil.
    t(18, 1) = 2;
    return t;
  }());
  // Values inside every limit, so that a remark in a test comes from the one value that test
  // changes.
  RemarksFixture() {
    for (Boiler& b : s.supply.boilers) b.outlet = 95, b.inlet = 70, b.pressureLoss = 4;
    s.supply.hotWaterTemperature = 55;
  }
};

TEST_F(RemarksFixture, BossAloneWhenNoBoilerIsInTrouble) {
  Remark r = RemarkFor(1, s);
  EXPECT_EQ(ToUtf8(r.speaker), "Начальник: ");
  EXPECT_TRUE(r.text.empty());
  // A remark without text leaves the score out as well: 2.5 is passed in, yet the row ends after
  // the speaker.
  DrawRemark(r, 2.5f);
  EXPECT_EQ(sys.Row(20), "Начальник:");
  EXPECT_EQ(sys.ColourAt(20, 1), 12);
  EXPECT_EQ(platform::CurrentColor(), 7);
}

// The panel of another screen says nothing and writes nothing off; the model
// step loses a boiler past 165 °C itself (supply_model.h).
TEST_F(RemarksFixture, TheBossWritesOffABoilerAbove165OnScreensOneAndTwo) {
  s.supply.boilers[1].outlet = 170;
  // Screen 3 is asked first because the call for screen 2 below changes the boiler's limits for
  // good.
  EXPECT_TRUE(RemarkFor(3, s).speaker.empty());
  EXPECT_GT(s.supply.boilers[1].maxFuel, 0);
  Remark r = RemarkFor(2, s);
  EXPECT_EQ(ToUtf8(r.text), "Ну вот, ещё один котел накрылся.");
  // Both limits go to 0, which leaves the lost boiler no fuel range at all.
  EXPECT_EQ(s.supply.boilers[1].maxFuel, 0.f);
  EXPECT_EQ(s.supply.boilers[1].minFuel, 0.f);
  EXPECT_GT(s.supply.boilers[0].maxFuel, 0);
  // The run goes on with the lost boiler.
  s.now.outdoor = -10;
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(ModelStep(s));
  EXPECT_EQ(s.supply.boilers[1].output, 0.f);
}

// Boilers are taken in order, so the condensate in the first hides the second's 162 °C, though
// that is the graver trouble. Within one boiler the outlet temperature comes before the pressure
// loss: at 155 °C a loss of 11 changes nothing, and it is named only once the outlet is back at
// 95.
TEST_F(RemarksFixture, TheFirstBoilerInTroubleSpeaksWithItsFirstRow) {
  s.supply.boilers[0].inlet = 50;
  s.supply.boilers[1].outlet = 162;
  EXPECT_EQ(ToUtf8(RemarkFor(1, s).text), "Конденсат в котле! Стоимость котла вычту с твоей зарплаты.");
  s.supply.boilers[0].inlet = 70;
  EXPECT_EQ(ToUtf8(RemarkFor(1, s).text), "Спасайся кто может! Щас рванет!");
  s.supply.boilers[1].outlet = 155;
  EXPECT_EQ(ToUtf8(RemarkFor(1, s).text), "Аварийный перегрев котла! А ну быстро его туши!");
  s.supply.boilers[1].pressureLoss = 11;
  EXPECT_EQ(ToUtf8(RemarkFor(1, s).text), "Аварийный перегрев котла! А ну быстро его туши!");
  s.supply.boilers[1].outlet = 95;
  EXPECT_EQ(ToUtf8(RemarkFor(1, s).text), "Потери давления на котле превышают допустимый предел!");
}

TEST_F(RemarksFixture, OperatorAndTheScoreInTheRemarksColour) {
  Remark r = RemarkFor(4, s);
  EXPECT_EQ(ToUtf8(r.text), "Не мешай спать!");
  EXPECT_EQ(r.colour, 10);
  DrawRemark(r, -0.1f);
  EXPECT_EQ(sys.Row(20), "Оператор: Не мешай спать!-.1");
  EXPECT_EQ(sys.ColourAt(20, 1), 12);
  // The speaker takes columns 1 to 10 and the 15 characters of text columns 11 to 25, so column 27
  // lies within the score "-.1".
  EXPECT_EQ(sys.ColourAt(20, 11), 10);
  EXPECT_EQ(sys.ColourAt(20, 27), 10);
  s.supply.hotWaterTemperature = 61;
  EXPECT_EQ(ToUtf8(RemarkFor(4, s).text), "Перегрев горячей воды! Чё газ девать некуда?");
  s.supply.hotWaterTemperature = 39;
  EXPECT_EQ(ToUtf8(RemarkFor(4, s).text), "Недогрев горячей воды! Прибавь газу, а то жильцы уже достали!");
}

TEST_F(RemarksFixture, Residents) {
  struct Case {
    float pmv, hotWater;
    const char* text;
    int colour;
  };
  // The rows fix the precedence: at a pmv of -2.5 or lower the cold is named even with water at 30
  // °C, while at -1.5 water at 65 °C comes first.
  const Case cases[] = {
      {-4.5f, 55, "Ну всё я вам покажу кузькину мать! Щас министру энергетики звоню!", 12},
      {-3.5f, 30, "Эй кочегар! Мы тут не мамонты! Платить за отопление не будем!", 12},
      {-2.5f, 30, "Добавь газу! Холодно в дубленке телевизор смотреть.", 12},
      {0, 30, "Вода еле тёплая. Горячую воду давай!", 12},
      {-1.5f, 65, "Это не горячая вода, а кипяток!", 12},
      {-1.5f, 55, "Что то прохладно сегодня. Надо свитерок одеть.", 10},
      {4.5f, 55, "Ну и шмалят сегодня! Придется на балконе спать.", 12},
      {3.5f, 55, "Форточку открыл и все равно жарко.", 10},
      {2.5f, 55, "Нормально. Жарковато, но терпимо.", 10},
      {1.5f, 55, "Люблю дома ходить в трусах и в майке.", 10},
      {0, 55, "", 12},
  };
  for (const Case& c : cases) {
    s.building.comfort.pmv = c.pmv;
    s.supply.hotWaterTemperature = c.hotWater;
    Remark r = RemarkFor(9, s);
    EXPECT_EQ(ToUtf8(r.speaker), "Жильцы: ");
    EXPECT_EQ(ToUtf8(r.text), c.text) << c.pmv << " " << c.hotWater;
    // With no text there is nothing to colour, so the last row's colour is not compared.
    if (!r.text.empty()) {
      EXPECT_EQ(r.colour, c.colour) << c.text;
    }
  }
  for (int screen : {3, 5, 6, 7, 8}) EXPECT_TRUE(RemarkFor(screen, s).speaker.empty()) << screen;
}

}  // namespace
}  // namespace mirl410
