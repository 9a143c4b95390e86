/*
 * Fixes the format of the disturbance file: the period on the first line, then one line of seven
 * comma-separated items for each hour from 0 to the last. The tests write tables and compare the
 * bytes, or feed hand-made text to the reader and check the cells or the error code. The resize
 * test works on the table in memory alone. Hours count from 0 and columns from 1, which the
 * expected indices rely on.
 */
#include "heating/heatingdb/disturbance_file.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/testing.h"

namespace heatingdb {
namespace {

using platform::RunTimeError;

using platform::testing::ErrorOf;

TEST(DisturbanceFile, NewFileForThreeHoursIsFiveLinesOfZeros) {
  platform::testing::TestSystem t;
  // A period of 3 covers hours 0, 1, 2 and 3, so four rows follow the period line.
  WriteDisturbanceFile("c:\\mirl\\savers\\a.dt1", NewDisturbanceTable(3));
  EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\a.dt1"),
            "3\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n");
}

TEST(DisturbanceFile, ItemsAreFreeFormatWithoutBlanks) {
  platform::testing::TestSystem t;
  DisturbanceTable d = NewDisturbanceTable(1);
  d(0, 1) = -3.5f;
  d(0, 2) = 0.25f;
  d(0, 3) = 0.0001f;
  // Written with seven significant digits, so the file holds 12345680 and this cell does not come
  // back exactly; the read-back checks below leave it out.
  d(0, 5) = 12345678.f;
  d(0, 7) = 18.f;
  d(1, 1) = -23.f;
  d(1, 6) = 17.f;
  WriteDisturbanceFile("c:\\mirl\\savers\\b.dt1", d);
  EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\b.dt1"),
            "1\r\n-3.5,.25,1E-04,0,1.234568E+07,0,18\r\n-23,0,0,0,0,17,0\r\n");

  DisturbanceTable back = ReadDisturbanceFile("c:\\mirl\\savers\\b.dt1");
  EXPECT_EQ(back.period, 1.f);
  ASSERT_EQ(back.LastHour(), 1);
  EXPECT_EQ(back(0, 1), -3.5f);
  EXPECT_EQ(back(0, 2), 0.25f);
  EXPECT_FLOAT_EQ(back(0, 3), 0.0001f);
  EXPECT_EQ(back(1, 6), 17.f);
}

TEST(DisturbanceFile, ReaderTakesBlanksCommasAndLineEndsAlike) {
  platform::testing::TestSystem t;
  // Line ends do not mark rows here: hour 1 takes 8 to 14 from two lines. Period 2 needs 3 * 7 =
  // 21 items, and the closing 0x1A byte must not spoil the last one.
  t.WriteFile("c:\\mirl\\savers\\c.dt1", " 2 \n1 2 3 4 5 6 7\n8,9,10\n11,12,13,14\r\n"
                                         "15 , 16,17,18,19,20,21\x1a");
  DisturbanceTable d = ReadDisturbanceFile("c:\\mirl\\savers\\c.dt1");
  ASSERT_EQ(d.LastHour(), 2);
  EXPECT_EQ(d(0, 7), 7.f);
  EXPECT_EQ(d(1, 1), 8.f);
  EXPECT_EQ(d(1, 7), 14.f);
  EXPECT_EQ(d(2, 7), 21.f);
}

TEST(DisturbanceFile, FractionalPeriodHasFloorPlusOneRows) {
  platform::testing::TestSystem t;
  DisturbanceTable d = NewDisturbanceTable(2.5f);
  EXPECT_EQ(d.LastHour(), 2);
  EXPECT_EQ(d.period, 2.5f);
}

TEST(DisturbanceFile, BadFilesRaiseTheirErrors) {
  platform::testing::TestSystem t;
  EXPECT_EQ(ErrorOf([] { ReadDisturbanceFile("c:\\mirl\\savers\\none.dt1"); }),
            platform::kErrFileNotFound);
  // Period 2 calls for 21 items but only 10 follow, which is a different error from the malformed
  // values below.
  t.WriteFile("c:\\mirl\\savers\\short.dt1", "2\r\n0,0,0,0,0,0,0\r\n0,0,0\r\n");
  EXPECT_EQ(ErrorOf([] { ReadDisturbanceFile("c:\\mirl\\savers\\short.dt1"); }),
            platform::kErrInputPastEnd);
  // The row for hour 0 is present, so it is the period itself that is refused.
  t.WriteFile("c:\\mirl\\savers\\zero.dt1", "0\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(ErrorOf([] { ReadDisturbanceFile("c:\\mirl\\savers\\zero.dt1"); }),
            platform::kErrBadData);
  t.WriteFile("c:\\mirl\\savers\\neg.dt1", "-5\r\n");
  EXPECT_EQ(ErrorOf([] { ReadDisturbanceFile("c:\\mirl\\savers\\neg.dt1"); }),
            platform::kErrBadData);
  t.WriteFile("c:\\mirl\\savers\\text.dt1", "1\r\n0,0,abc,0,0,0,0\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(ErrorOf([] { ReadDisturbanceFile("c:\\mirl\\savers\\text.dt1"); }),
            platform::kErrBadData);
}

TEST(DisturbanceFile, ResizeKeepsTheCommonHoursAndZeroesNewOnes) {
  DisturbanceTable d = NewDisturbanceTable(2);
  d(1, 1) = 5;
  d(2, 1) = 6;
  ResizeDisturbanceTable(d, 1);
  EXPECT_EQ(d.LastHour(), 1);
  EXPECT_EQ(d(1, 1), 5.f);
  // Growing again after the cut must give zero for hour 2, not the 6 it held before.
  ResizeDisturbanceTable(d, 3);
  EXPECT_EQ(d.LastHour(), 3);
  EXPECT_EQ(d(1, 1), 5.f);
  EXPECT_EQ(d(2, 1), 0.f);
  EXPECT_EQ(d.period, 3.f);
  EXPECT_THROW(d(4, 1), std::out_of_range);
  EXPECT_THROW(d(0, 8), std::out_of_range);
}

}  // namespace
}  // namespace heatingdb
