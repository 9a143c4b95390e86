/*
 * Checks the analysis of room air and heating flow, first on records built in memory and then
 * through the whole program with typed keys. The direct tests fix the arithmetic and its edge
 * cases: a single excess, no switched-off record, no data. The screen tests run the menu item in a
 * test system and compare the text on the screen and the files left on its disk.
 */
#include "heating/mirl41/analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heating/mirl41/mirl41.h"
#include "heating/mirl41/tests/program_run.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/testing.h"

namespace mirl41 {
namespace {

using heatingdb::ResultsRecord;

// Each pair gives one record, in order; only the air temperature and the heating flow are set.
std::vector<ResultsRecord> Records(std::initializer_list<std::pair<float, float>> airAndFlow) {
  std::vector<ResultsRecord> v;
  for (auto [air, flow] : airAndFlow) {
    ResultsRecord r;
    r[heatingdb::kRoomAirTemperature] = air;
    r[heatingdb::kHeatingFlow] = flow;
    v.push_back(r);
  }
  return v;
}

TEST(Mirl41Analysis, RoomAirAgainstTheComfortBand) {
  // 17 is 1 below the band, 20 and 21 are 1 and 2 above it: 1 + 1 + 4 over
  // (3 - 1) gives a deviation of √3.
  const RoomAirAnalysis a = AnalyseResults(Records({{17, 0.01f}, {18.5f, 0.5f}, {20, 0.01f}, {21, 0.01f}}));
  EXPECT_FLOAT_EQ(a.highest, 21);
  EXPECT_FLOAT_EQ(a.lowest, 17);
  // (17 + 18.5 + 20 + 21) / 4 = 76.5 / 4.
  EXPECT_FLOAT_EQ(a.mean, 19.125f);
  EXPECT_EQ(a.outside, 3);
  EXPECT_FLOAT_EQ(a.deviation, std::sqrt(3.0f));
  // Off from record 3 to 4 (record 1 has no record before it to fall from).
  EXPECT_EQ(a.switchOffs, 1);
  // The flow of 0.01 counts as off and 0.5 as on, so records 1, 3 and 4 are off. Three off records
  // over one switch-off give the mean of 3.
  EXPECT_EQ(a.offRecords, 3);
  EXPECT_FLOAT_EQ(a.meanOff, 3);
  // One switch-off in four hourly records, scaled to a day: 1 * 24 / 4.
  EXPECT_FLOAT_EQ(a.switchOffsPerDay, 6);
}

TEST(Mirl41Analysis, ExtremesStartFromTheFirstRecordAndFewExcessesGiveNoDeviation) {
  const RoomAirAnalysis a = AnalyseResults(Records({{22, 1}, {23, 1}}));
  EXPECT_FLOAT_EQ(a.lowest, 22);  // not 18
  EXPECT_EQ(a.outside, 2);
  // The band ends at 19, so 22 and 23 are 3 and 4 above it. The divisor is 2 - 1, which makes the
  // deviation 5.
  EXPECT_FLOAT_EQ(a.deviation, std::sqrt(3.0f * 3 + 4 * 4));

  const RoomAirAnalysis one = AnalyseResults(Records({{25, 1}, {18.5f, 1}}));
  EXPECT_EQ(one.outside, 1);
  // With one excess the divisor would be 0, so the deviation is reported as 0.
  EXPECT_FLOAT_EQ(one.deviation, 0);
  // The regulator is never off here, and the mean must come out as 0 rather than as a division by
  // zero.
  EXPECT_FLOAT_EQ(one.meanOff, 0);
}

TEST(Mirl41Analysis, AnEmptyFileIsNoData) {
  try {
    AnalyseResults({});
    // Reached only when the call returns without throwing.
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrBadData);
  }
}

TEST(Mirl41Analysis, ScreenOfAChosenFile) {
  // The test system has to exist before the results file is written, as the path on drive C
  // belongs to it.
  platform::testing::TestSystem t;
  {
    platform::RandomFile f(platform::DriveC(), "c:\\mirl\\savers\\r.dt3", heatingdb::kResultsRecordLength);
    const std::vector<ResultsRecord> records = Records({{17, 1}, {19, 1}});
    for (int n = 1; n <= 2; ++n) heatingdb::PutResultsRecord(f, n, records[n - 1]);
    f.Close();
  }
  // The code "4" brings no characteristics name with it.
  testing::HandOver("4");
  t.keys.Key("5").Line("r");
  Mirl41 p;
  // The script holds no key to leave with, so the run ends when the keys are used up and the last
  // screen can be examined.
  EXPECT_TRUE(testing::RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(5), "                   АНАЛИЗ РЕЗУЛЬТАТОВ РАСЧЕТА");
  EXPECT_EQ(t.ColourAt(5, 20), 10);
  EXPECT_EQ(t.Row(7), "Результаты обработки");
  EXPECT_EQ(t.Row(9), "TBмах= 19");
  EXPECT_EQ(t.Row(10), "TBмin= 17");
  EXPECT_EQ(t.Row(11), "Среднее значение tв= 18");
  // Only 17 lies outside the band, as 19 is its upper edge and still inside. One excess gives a
  // deviation of 0.
  EXPECT_EQ(t.Row(12), "Среднеквадратическое отклонение dtв= 0  J= 1");
  EXPECT_EQ(t.Row(14), "количество выключений регулятора  0");
  EXPECT_EQ(t.Row(19), "Для возврата в МЕНЮ <Enter>?");
}

TEST(Mirl41Analysis, AMissingFileIsNotCreated) {
  platform::testing::TestSystem t;
  testing::HandOver("4");
  t.keys.Key("5").Line("net");
  Mirl41 p;
  EXPECT_TRUE(testing::RunToEnd(p).keysRanOut);
  EXPECT_NE(t.Dump().find("Файл не найден! Для продолжения нажмите Enter."), std::string::npos);
  // Looks at the disk itself, since the message alone would not show that opening the file had
  // left an empty one behind.
  EXPECT_FALSE(std::filesystem::exists(t.Host("c:\\mirl\\savers\\net.dt3")));
}

}  // namespace
}  // namespace mirl41
