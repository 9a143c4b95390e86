// mirl410 as a whole: started through the six-line hand-over on a test drive
// with a fixed clock, driven by keys, back to mirl41 at the end.
#include "heating/mirl410/mirl410.h"

#include <gtest/gtest.h>

#include "heating/heatingdb/heatingdb.h"
#include "heating/mirl410/disturbances.h"
#include "heating/mirl410/score.h"
#include "heating/mirl410/simulation.h"
#include "menu/frame/screen_test.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/testing.h"

namespace mirl410 {
namespace {

namespace fs = std::filesystem;
using platform::testing::ProgramStarted;

// The shipped files and the hand-over from mirl41. The tests give the keys by
// the number of the poll: "" (no key) unless the script says otherwise. The
// scripts end a run by themselves, so nothing waits for ever.
struct ProgramFixture : frame::testing::ScreenTest {
  ProgramFixture() {
    t.InstallData("savers/zima23.dt1");
    t.InstallData("savers/zdanie.dt2");
    t.InstallData("savers/tgq3.dt3");
    heatingdb::WriteHandoverWithFiles("4", {"zima23.dt1", "zdanie.dt2", "tgq3.dt3"});
  }

  // Runs the program until it starts another one.
  ProgramStarted Run() {
    Mirl410 p;
    return RunProgramToStart(p);
  }

  std::string Handover() const { return t.ReadFile("c:\\mirl\\datafail\\mirl.dat"); }
  std::string Results() const { return t.ReadFile("c:\\mirl\\savers\\tgq3.dt3"); }
  heatingdb::ResultsRecord Record(int n) const {
    return heatingdb::DecodeResultsRecord(Results().substr(static_cast<size_t>(n - 1) * 128, 128));
  }
};

const std::string kBackToMirl41 = " 0" + std::string(13, ' ') + "0 \r\n" + " 0" + std::string(13, ' ') +
                                  "0 \r\nzdanie.dt2\r\n";

// The boilers' water at the start, (17,5) of the shipped building.
float ShippedBoilerStart() { return heatingdb::ReadCharacteristicsFile("c:\\mirl\\savers\\zdanie.dt2")(17, 5); }

// The same run without the program: the files as shipped, perturbed by the
// generator seeded with the seconds of the fixed clock.
Simulation Reference(double seconds) {
  platform::testing::TestSystem t;
  t.InstallData("savers/zima23.dt1");
  t.InstallData("savers/zdanie.dt2");
  heatingdb::DisturbanceTable d = heatingdb::ReadDisturbanceFile("c:\\mirl\\savers\\zima23.dt1");
  platform::LinearCongruentialRandom random;
  random.Randomize(seconds);
  Perturb(d, DrawPerturbation(random));
  return Simulation(heatingdb::ReadCharacteristicsFile("c:\\mirl\\savers\\zdanie.dt2"), d);
}

TEST_F(ProgramFixture, WholeDayRunWritesTwentyFiveRecordsAndReturnsWithTheScore) {
  bool scoreShown = false;
  PollKeys([&](long) {
    // Any key on the score screen; nothing during the run.
    scoreShown = t.Row(5).find("Ваша оценка") != std::string::npos;
    return scoreShown ? std::string("x") : std::string();
  });
  const double start = t.clock.seconds;
  ProgramStarted started = Run();
  EXPECT_EQ(started.name, "mirl41.obj");
  EXPECT_EQ(started.directory, "C:\\MIRL\\OBJEKTS");
  EXPECT_EQ(Handover(), kBackToMirl41);

  // 720 steps at one a second, 20 passes a second.
  EXPECT_NEAR(t.clock.seconds - start, 721, 1.5);
  ASSERT_EQ(Results().size(), 25u * 128);

  Simulation ref = Reference(start);
  std::vector<heatingdb::ResultsRecord> expected{ref.Record()};
  while (!ref.Finished()) {
    Simulation::Outcome o = ref.Step();
    if (o.recordNumber) {
      EXPECT_EQ(o.recordNumber, static_cast<int>(expected.size()) + 1);
      expected.push_back(o.record);
    }
  }
  ASSERT_EQ(expected.size(), 25u);
  EXPECT_EQ(ref.steps, 720);
  for (int n = 1; n <= 25; ++n) EXPECT_EQ(Record(n).fields, expected[static_cast<size_t>(n - 1)].fields) << n;

  // Record 1 is the state at time 0.
  heatingdb::ResultsRecord first = Record(1);
  EXPECT_EQ(first[heatingdb::kBoilerHouseSupply], ShippedBoilerStart());
  EXPECT_EQ(first[heatingdb::kHeaterFlow], 0.f);
  EXPECT_EQ(first[heatingdb::kBoilerInlet], 0.f);
  EXPECT_EQ(first[heatingdb::kPmv], 0.f);
  EXPECT_EQ(first[heatingdb::kPpd], 0.f);
  EXPECT_EQ(first[heatingdb::kHeatingFlow], 0.f);
  EXPECT_GT(Record(25)[heatingdb::kHeatingFlow], 0.f);

  ASSERT_TRUE(scoreShown);
  EXPECT_EQ(t.Row(5), "         Ваша оценка " + platform::ToUtf8(platform::StrNum(ShownScore(ref.score))));
  EXPECT_EQ(t.ColourAt(5, 10), 10);
  EXPECT_EQ(t.Row(7), " Для продолжения нажмите любую клавишу");
}

TEST_F(ProgramFixture, EscBeforeTheFirstStepScoresZeroAndLeavesRecordOne) {
  PollKeys([](long poll) { return poll == 0 ? platform::keys::KeyEsc : std::string("x"); });
  t.WriteFile("c:\\mirl\\savers\\tgq3.dt3", std::string(128 * 30, 'z'));  // an older, longer run
  ProgramStarted started = Run();
  EXPECT_EQ(started.name, "mirl41.obj");
  EXPECT_EQ(t.Row(5), "         Ваша оценка  0");
  EXPECT_EQ(Results().size(), 128u);
  EXPECT_EQ(Record(1)[heatingdb::kBoilerHouseSupply], ShippedBoilerStart());
  EXPECT_EQ(Handover(), kBackToMirl41);
}

TEST_F(ProgramFixture, MissingDisturbanceFileReturnsToMirl41AfterTheMessage) {
  fs::remove(t.Host("c:\\mirl\\savers\\zima23.dt1"));
  PollKeys([](long poll) { return poll == 0 ? platform::keys::KeyEnter : std::string(); });
  ProgramStarted started = Run();
  EXPECT_EQ(started.name, "mirl41.obj");
  EXPECT_NE(t.Dump().find("Файл не найден! Для продолжения нажмите Enter."), std::string::npos) << t.Dump();
  EXPECT_EQ(Handover(), kBackToMirl41);
}

TEST_F(ProgramFixture, FractionalPeriodIsRefusedAsBadData) {
  t.WriteFile("c:\\mirl\\savers\\zima23.dt1", "1.5\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n");
  PollKeys([](long poll) { return poll == 0 ? platform::keys::KeyEnter : std::string(); });
  ProgramStarted started = Run();
  EXPECT_EQ(started.name, "mirl41.obj");
  EXPECT_NE(t.Dump().find("Ошибка в файле данных! Для продолжения нажмите Enter."), std::string::npos);
}

TEST_F(ProgramFixture, WithoutMirl41TheProgramEndsAfterOneMessage) {
  fs::remove(t.Host("c:\\mirl\\objekts\\mirl41.obj"));
  PollKeys([](long poll) {
    if (poll == 0) return platform::keys::KeyEsc;
    if (poll > 1000) throw std::runtime_error("waiting for ever");
    return std::string(poll == 1 ? "x" : "\r");
  });
  Mirl410 p;
  int status = frame::RunCalcProgram(p);
  EXPECT_NE(status, 0);
  EXPECT_NE(t.Dump().find("Файл не найден! Для продолжения нажмите Enter."), std::string::npos);
  // The hand-over written on the way out stays for mirl41.
  EXPECT_EQ(Handover(), kBackToMirl41);
}

}  // namespace
}  // namespace mirl410
