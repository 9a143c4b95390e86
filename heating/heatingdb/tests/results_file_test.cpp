/*
 * Fixes the binary layout of a results record and its place in the file. A record of 17 singles is
 * encoded into 128 bytes, stored under a record number counted from 1, and decoded again. The
 * tests compare field offsets, raw bytes and values read back, so files already on disk stay
 * readable only while these numbers hold.
 */
#include "heating/heatingdb/results_file.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/testing.h"

namespace heatingdb {
namespace {

TEST(ResultsFile, FieldsAreFourSixAndThirteenEightBytesWide) {
  EXPECT_EQ(ResultsFieldOffset(1), 0);
  EXPECT_EQ(ResultsFieldOffset(4), 18);
  // Four fields of 6 bytes end at 24; twelve more of 8 bytes put field 17 at 24 + 96 = 120.
  EXPECT_EQ(ResultsFieldOffset(5), 24);
  EXPECT_EQ(ResultsFieldOffset(17), 120);
  EXPECT_EQ(ResultsFieldWidth(4), 6);
  EXPECT_EQ(ResultsFieldWidth(5), 8);
  EXPECT_EQ(ResultsFieldOffset(17) + ResultsFieldWidth(17), kResultsRecordLength);
}

TEST(ResultsFile, RecordHoldsLittleEndianSinglesPaddedWithBlanks) {
  ResultsRecord r;
  r[1] = 1.0f;     // 00 00 80 3F
  r[5] = -2.0f;    // 00 00 00 C0
  r[17] = 5.0f;    // 00 00 A0 40
  std::string bytes = EncodeResultsRecord(r);
  ASSERT_EQ(bytes.size(), 128u);
  // The explicit length is needed because the literal starts with zero bytes, at which a plain C
  // string would end.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x00\x00\x80\x3f  ", 6));
  EXPECT_EQ(bytes.substr(6, 6), std::string("\x00\x00\x00\x00  ", 6));  // field 2 = 0
  EXPECT_EQ(bytes.substr(24, 8), std::string("\x00\x00\x00\xc0    ", 8));
  EXPECT_EQ(bytes.substr(120, 8), std::string("\x00\x00\xa0\x40    ", 8));
  for (int f = 1; f <= kResultsFields; ++f)
    for (int b = 4; b < ResultsFieldWidth(f); ++b)
      EXPECT_EQ(bytes[static_cast<size_t>(ResultsFieldOffset(f) + b)], ' ') << "field " << f;
  ResultsRecord back = DecodeResultsRecord(bytes);
  EXPECT_EQ(back.fields, r.fields);
}

TEST(ResultsFile, RecordsGoToTheirNumbersAndPastTheEndReadZero) {
  platform::testing::TestSystem t;
  platform::RandomFile f(platform::DriveC(), "c:\\mirl\\savers\\r.dt3");
  ResultsRecord a, b;
  for (int i = 1; i <= kResultsFields; ++i) {
    a[i] = static_cast<float>(i) + 0.5f;
    b[i] = -static_cast<float>(i);
  }
  PutResultsRecord(f, 1, a);
  // Record 2 is skipped on purpose: the count follows the highest number written, not the number
  // of writes.
  PutResultsRecord(f, 3, b);
  EXPECT_EQ(f.RecordCount(), 3);
  EXPECT_EQ(GetResultsRecord(f, 1).fields, a.fields);
  EXPECT_EQ(GetResultsRecord(f, 3).fields, b.fields);
  // Reading past the end must give a zero record rather than an error.
  EXPECT_EQ(GetResultsRecord(f, 9).fields, ResultsRecord().fields);
  f.Close();
  std::string bytes = t.ReadFile("c:\\mirl\\savers\\r.dt3");
  ASSERT_EQ(bytes.size(), 384u);
  // Record 3 starts at (3 - 1) * 128 = 256.
  EXPECT_EQ(bytes.substr(256), EncodeResultsRecord(b));
  EXPECT_THROW(a[0], std::out_of_range);
  EXPECT_THROW(a[18], std::out_of_range);
}

}  // namespace
}  // namespace heatingdb
