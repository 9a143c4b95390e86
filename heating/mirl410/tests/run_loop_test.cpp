/*
 * Drives the run loop with scripted keys on a test clock and checks the screen, the model's steps
 * and the results file. Each pass polls the keyboard once and the pacer lets 20 passes go by in a
 * second, so a poll number also serves as a time: 200 polls are ten seconds. The loop ends on Esc,
 * which the key source gives from a chosen poll on.
 */
#include "heating/mirl410/run_loop.h"

#include <gtest/gtest.h>

#include <functional>

#include "heating/mirl410/tests/fixtures.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

namespace k = platform::keys;

struct ListedKeys : platform::KeySource {
  std::vector<std::string> script;  // one per poll; then "" until the limit, then Esc
  long polls = 0, escAt = 1000000;
  std::string InKey() override {
    long p = polls++;
    // The limit is tested before the script, so Esc wins over any entry left in it.
    if (p >= escAt) return k::KeyEsc;
    return p < static_cast<long>(script.size()) ? script[static_cast<size_t>(p)] : std::string();
  }
};

// The loop works on the simulation and the results file declared above it, so they must be
// constructed first and keep this order.
struct LoopFixture : ::testing::Test {
  platform::testing::TestSystem t;
  ListedKeys keys;
  Simulation sim{testing::Building(), testing::Steady(24, -10)};
  platform::RandomFile results{platform::DriveC(), "c:\\mirl\\savers\\r.dt3"};
  RunLoop loop{sim, results};
  LoopFixture() { t.system.keys = &keys; }
};

TEST_F(LoopFixture, FirstPassShowsTimeZeroOnTheBoilerScreen) {
  // Poll 0 gives no key and lets one pass draw; poll 1 is Esc. Record 1 is written although no
  // step has run.
  keys.escAt = 1;
  loop.Run();
  EXPECT_EQ(t.Row(5), "         РЕЖИМ РАБOТЫ КОТЛА");
  EXPECT_EQ(t.Row(7), "Время    0 часов  0 минут");
  EXPECT_EQ(t.Row(8), "Котел N 1");
  EXPECT_EQ(t.ColourAt(8, 1), 11);
  EXPECT_EQ(t.ColourAt(12, 1), 11);  // the fuel is under control
  EXPECT_EQ(t.Row(20), "Начальник:");
  EXPECT_EQ(t.Row(21), "<1...9> - выбор котла; <стрелки, PgUp, PgDn> - управление расходом топлива");
  EXPECT_EQ(t.ColourAt(23, 1), 10);
  EXPECT_EQ(sim.steps, 0);
  EXPECT_EQ(results.RecordCount(), 1);
}

TEST_F(LoopFixture, ArrowsGoRoundTheNineScreensAndTheSelectionStays) {
  // From screen 1 left goes round to 9, where "0" is selected, then right to 1 and 2.
  keys.script = {k::KeyLeft, "", "0", k::KeyRight, "", k::KeyRight};
  keys.escAt = static_cast<long>(keys.script.size());
  loop.Run();
  EXPECT_EQ(loop.screen(), 2);
  EXPECT_EQ(loop.controls().selection, "0");
  keys.polls = 0;
  keys.script = {k::KeyLeft, k::KeyLeft, ""};
  keys.escAt = 3;
  RunLoop again(sim, results);
  again.Run();
  EXPECT_EQ(again.screen(), 8);
}

TEST_F(LoopFixture, OneStepPerClockSecondAndRecordsOnTheHour) {
  // The 10 extra polls are half a second of margin for the last step; 120 steps of 120 s make the
  // four hours.
  keys.escAt = 20 * 120 + 10;  // two minutes of clock: 120 steps, four hours
  loop.Run();
  EXPECT_NEAR(sim.steps, 120, 1);
  EXPECT_EQ(results.RecordCount(), 5);  // hours 0 to 4
  EXPECT_EQ(sim.hours, 4.f);
}

TEST_F(LoopFixture, TabHoldsTheModelAndAKeyLetsOnePassThrough) {
  keys.script = {k::KeyTab};
  keys.escAt = 200;  // ten seconds paused
  loop.Run();
  EXPECT_EQ(sim.steps, 0);
  EXPECT_TRUE(loop.paused());
}

TEST_F(LoopFixture, TabAgainGoesOn) {
  keys.script = {k::KeyTab, "", "", "", "", k::KeyTab};
  // The second Tab is poll 5, which leaves 395 polls or 19.75 s of running; 18 steps allow for the
  // start.
  keys.escAt = 400;
  loop.Run();
  EXPECT_FALSE(loop.paused());
  EXPECT_GE(sim.steps, 18);
}

TEST_F(LoopFixture, KeysActOnTheScreenInTheNextPass) {
  // Screen 7, valve "1", PgUp twice: the 3-way valve opens by 20 %.
  keys.script = {k::KeyLeft, k::KeyLeft, k::KeyLeft, "1", k::KeyPgUp, k::KeyPgUp, ""};
  keys.escAt = 7;
  loop.Run();
  EXPECT_EQ(loop.screen(), 7);
  EXPECT_EQ(sim.state.building.valve, 20.f);
  EXPECT_EQ(t.ColourAt(16, 1), 11);
}

TEST(ScoreScreen, ScoreAndTheWaitForAnyKey) {
  platform::testing::TestSystem t;
  t.keys.Idle(3).Key("x");
  ShowScore(-0.1f);
  EXPECT_EQ(t.Row(5), "         Ваша оценка -.1");
  EXPECT_EQ(t.ColourAt(5, 10), 10);
  EXPECT_EQ(t.Row(6), "");
  EXPECT_EQ(t.Row(7), " Для продолжения нажмите любую клавишу");
  EXPECT_TRUE(t.keys.Empty());
}

TEST(Pacer, TwentyPassesASecondOnTheClock) {
  platform::testing::FixedClock clock;
  Pacer pacer(clock);
  const double start = clock.seconds;
  // The first wait only sets the starting point, so 21 calls take 20 intervals of 0.05 s.
  for (int i = 0; i < 21; ++i) pacer.Wait();
  EXPECT_NEAR(clock.seconds - start, 1.0, 1e-6);
  clock.seconds = 86399.99;  // midnight passes: the count starts afresh
  pacer.Wait();
  clock.seconds = 0.01;
  // This wait returns at once and counts from 0.01; the next one ends at 0.06.
  pacer.Wait();
  pacer.Wait();
  EXPECT_NEAR(clock.seconds, 0.06, 1e-6);
}

}  // namespace
}  // namespace mirl410
