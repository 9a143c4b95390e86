// The three databases saved and read back: the shipped files and generated
// tables of extreme numbers give back the same values, and a results file
// that the simulation did not write whole is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "heating/heatingdb/characteristics_file.h"
#include "heating/heatingdb/disturbance_file.h"
#include "heating/heatingdb/results_file.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "tests/file_mutants.h"

namespace heatingdb {
namespace {

// Numbers as the free format keeps them: seven significant digits.
const float kExtremes[] = {3.402823e38f, -3.402823e38f, 1.175494e-38f, -1e-30f, 0.f, 1e7f, 1234567.f, -.5f, 1e-4f, 150.f};

void ExpectClose(float back, float written, const std::string& where) {
  EXPECT_NEAR(back, written, 1e-6 * std::fabs(written)) << where;
}

// The shipped databases loaded and saved unchanged are the same files, byte
// for byte.
TEST(HeatingFiles, ShippedFilesSavedUnchangedAreTheSame) {
  platform::testing::TestSystem t;
  t.InstallData("savers/zima23.dt1");
  t.InstallData("savers/zdanie.dt2");
  platform::ChDir("c:\\mirl\\savers");
  WriteDisturbanceFile("rt.dt1", ReadDisturbanceFile("zima23.dt1"));
  EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\rt.dt1"), t.ReadFile("c:\\mirl\\savers\\zima23.dt1"));
  WriteCharacteristicsFile("rt.dt2", ReadCharacteristicsFile("zdanie.dt2"));
  EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\rt.dt2"), t.ReadFile("c:\\mirl\\savers\\zdanie.dt2"));
}

TEST(HeatingFiles, DisturbancesSavedReadBackTheSame) {
  platform::testing::TestSystem t;
  t.InstallData("savers/zima23.dt1");
  platform::ChDir("c:\\mirl\\savers");
  DisturbanceTable shipped = ReadDisturbanceFile("zima23.dt1");
  DisturbanceTable extreme = NewDisturbanceTable(9);
  for (int h = 0; h <= 9; ++h)
    for (int c = 1; c <= 7; ++c) extreme(h, c) = kExtremes[(h + c) % 10];
  for (const DisturbanceTable& table : {shipped, extreme}) {
    WriteDisturbanceFile("rt.dt1", table);
    const DisturbanceTable back = ReadDisturbanceFile("rt.dt1");
    EXPECT_EQ(back.period, table.period);
    ASSERT_EQ(back.LastHour(), table.LastHour());
    for (int h = 0; h <= table.LastHour(); ++h)
      for (int c = 1; c <= 7; ++c) ExpectClose(back(h, c), table(h, c), std::to_string(h) + "," + std::to_string(c));
  }
}

TEST(HeatingFiles, CharacteristicsSavedReadBackTheSame) {
  platform::testing::TestSystem t;
  t.InstallData("savers/zdanie.dt2");
  platform::ChDir("c:\\mirl\\savers");
  CharacteristicsTable extreme;
  for (size_t i = 0; i < extreme.cells.size(); ++i) extreme.cells[i] = kExtremes[i % 10];
  for (const CharacteristicsTable& table : {ReadCharacteristicsFile("zdanie.dt2"), extreme}) {
    WriteCharacteristicsFile("rt.dt2", table);
    const CharacteristicsTable back = ReadCharacteristicsFile("rt.dt2");
    for (size_t i = 0; i < table.cells.size(); ++i) ExpectClose(back.cells[i], table.cells[i], std::to_string(i));
  }
}

TEST(HeatingFiles, ItemsBeyondTheLayoutOrTooLargeForACellAreRefused) {
  platform::testing::TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  WriteDisturbanceFile("d.dt1", NewDisturbanceTable(1));
  const std::string d = t.ReadFile("c:\\mirl\\savers\\d.dt1");
  WriteCharacteristicsFile("c.dt2", BuiltInBuilding());
  const std::string c = t.ReadFile("c:\\mirl\\savers\\c.dt2");
  struct Case {
    const char* name;
    std::string bytes;
    int code;
  } cases[] = {
      {"d.dt1", d + "0,0,0,0,0,0,0\r\n", platform::kErrBadData},  // an hour more than the period
      {"d.dt1", d + "\r\n  \r\n\x1a", 0},                          // blank lines are nothing
      {"d.dt1", "1\r\n1E+39,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n", platform::kErrBadData},
      {"c.dt2", c + " 1\r\n", platform::kErrBadData},
      {"c.dt2", c + "\r\n", 0},
  };
  for (const Case& k : cases) {
    t.WriteFile(std::string("c:\\mirl\\savers\\") + k.name, k.bytes);
    int code = 0;
    try {
      if (std::string(k.name) == "d.dt1") ReadDisturbanceFile(k.name);
      else ReadCharacteristicsFile(k.name);
    } catch (const platform::RunTimeError& e) {
      code = e.code;
    }
    EXPECT_EQ(code, k.code) << k.name << " " << k.bytes.size();
  }
}

// A results file of three records with extreme values: read back the same;
// every damaged copy (cut anywhere, a byte changed, a record removed or
// doubled, random bytes) is either whole records the check passes and reads
// back, or refused, and the check never changes the file.
TEST(HeatingFiles, ResultsFilesAreWholeRecordsOrRefused) {
  platform::testing::TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  {
    platform::RandomFile f(platform::DriveC(), "r.dt3", kResultsRecordLength);
    for (int n = 1; n <= 3; ++n) {
      ResultsRecord r;
      for (int i = 1; i <= kResultsFields; ++i) r[i] = kExtremes[(n + i) % 10];
      PutResultsRecord(f, n, r);
    }
    f.Close();
  }
  const std::string whole = t.ReadFile("c:\\mirl\\savers\\r.dt3");
  CheckResultsFile("r.dt3");
  std::vector<mutants::Mutant> damaged;
  for (size_t cut : {size_t(1), size_t(64), size_t(127), size_t(129), size_t(300)})
    damaged.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
  for (size_t at : {size_t(4), size_t(5), size_t(30), size_t(127)}) {
    std::string b = whole;
    b[at] = 'x';  // a padding byte
    damaged.push_back({"padding " + std::to_string(at), b});
  }
  std::string nan = whole;
  nan.replace(128 + 24, 4, std::string("\x00\x00\xc0\x7f", 4));
  damaged.push_back({"not a number", nan});
  damaged.push_back({"record removed", whole.substr(128)});
  damaged.push_back({"record doubled", whole.substr(0, 128) + whole});
  damaged.push_back({"empty", ""});
  damaged.push_back({"zero record", whole + std::string(128, '\0')});
  for (const mutants::Mutant& m : mutants::MutantsOf(whole, false))
    if (m.what.rfind("random", 0) == 0) damaged.push_back(m);
  for (const mutants::Mutant& m : damaged) {
    t.WriteFile("c:\\mirl\\savers\\r.dt3", m.bytes);
    int code = 0;
    try {
      CheckResultsFile("r.dt3");
    } catch (const platform::RunTimeError& e) {
      code = e.code;
    }
    EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\r.dt3"), m.bytes) << m.what;
    const bool wholeRecords = m.bytes.size() % 128 == 0 && m.what.rfind("record", 0) == 0;
    if (wholeRecords || m.what == "empty") {
      EXPECT_EQ(code, 0) << m.what;
      continue;
    }
    EXPECT_EQ(code, platform::kErrBadData) << m.what;
  }
}

}  // namespace
}  // namespace heatingdb
