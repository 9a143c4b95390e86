// The substance table and its file: items, the count line, damaged files and
// saves that keep every record.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/testing.h"
#include "roomthermal/mirl15/substance_file.h"

namespace mirl15 {
namespace {

const char* kPath = "c:\\mirl\\datafail\\mirl151.dat";

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::RunTimeError& e) {
    return e.code;
  }
  return 0;
}

TEST(SplitItems, CommasQuotesAndBlanks) {
  struct Case {
    std::string line;
    std::vector<std::string> items;
  } cases[] = {
      {"", {""}},
      {" 25", {"25"}},
      {"  Вода  ", {"Вода"}},
      {"a,b", {"a", "b"}},
      {"a, b ,c", {"a", "b", "c"}},
      {"a,", {"a"}},
      {"\"x, y\" tail,z", {"x, y", "z"}},
      {"\"open", {"open"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitItems(c.line), c.items) << c.line;
}

TEST(SubstanceTable, InsertAndRemoveKeepEveryRecord) {
  SubstanceTable t(3);
  for (int r = 1; r <= 3; ++r) t.SetName(r, std::string(1, char('A' + r - 1)));
  t.Insert(2);
  ASSERT_EQ(t.Count(), 4);
  EXPECT_EQ(t.Name(1), "A");
  EXPECT_EQ(t.Name(2), "");
  EXPECT_EQ(t.Name(3), "B");
  EXPECT_EQ(t.Name(4), "C");
  t.Remove(4);  // the last record goes, too
  t.Remove(2);
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Name(1), "A");
  EXPECT_EQ(t.Name(2), "B");
  EXPECT_EQ(t.Name(0), "");
  t.Remove(1);
  t.Remove(1);
  EXPECT_EQ(t.Count(), 0);
  t.Remove(1);  // nothing left: nothing happens
  EXPECT_EQ(t.Count(), 0);
}

TEST(SubstanceTable, NumbersAreTextsWithTheirLeadingNumber) {
  SubstanceTable t(1);
  SubstanceRecord r{};
  r[kFieldK] = "12abc";
  r[kFieldF] = "нет";
  r[kFieldM] = " 1E-04";
  t.SetRecord(1, r);
  EXPECT_FLOAT_EQ(t.Number(1, kFieldK), 12);
  EXPECT_FLOAT_EQ(t.Number(1, kFieldF), 0);
  EXPECT_FLOAT_EQ(t.Number(1, kFieldM), 1e-4f);
  t.SetNumber(1, kFieldD, 0.25f);
  t.SetNumber(1, kFieldN, -3.5f);
  t.SetNumber(1, kFieldR, 2256000);
  EXPECT_EQ(t.Record(1)[kFieldD], " .25");
  EXPECT_EQ(t.Record(1)[kFieldN], "-3.5");
  EXPECT_EQ(t.Record(1)[kFieldR], " 2256000");
}

TEST(SubstanceTable, NamesWithCommasOrQuotesCannotBeStored) {
  EXPECT_TRUE(IsStorableName("Спирт этиловый"_cp));
  EXPECT_FALSE(IsStorableName("1,2-дихлорэтан"_cp));
  EXPECT_FALSE(IsStorableName("\"Р-4\""));
}

class FileTest : public ::testing::Test {
 public:
  FileTest() { platform::ChDir("c:\\mirl\\datafail"); }
  platform::testing::TestSystem t;
};

TEST_F(FileTest, SaveWritesTheCountAndEveryFieldAsHeld) {
  SubstanceTable table(2);
  SubstanceRecord water{"Вода"_cp, " 100.87", " 611.2", " 18.015", " 2454000", " 4182", " .22", " 0", " 7.4191"};
  table.SetRecord(1, water);  // record 2 stays empty
  WriteSubstanceFile(table);
  std::string expected = " 2\r\n"_cp + "Вода"_cp +
                         "\r\n 100.87\r\n 611.2\r\n 18.015\r\n 2454000\r\n 4182\r\n .22\r\n 0\r\n 7.4191\r\n";
  for (int i = 0; i < 9; ++i) expected += "\r\n";
  EXPECT_EQ(t.ReadFile(kPath), expected);

  // The empty record comes back as it went: nine empty lines are nine items.
  SubstanceTable back;
  ReadSubstanceFile(back);
  ASSERT_EQ(back.Count(), 2);
  // Blanks around an item are dropped when it is read.
  const SubstanceRecord trimmed{"Вода"_cp, "100.87", "611.2", "18.015", "2454000", "4182", ".22", "0", "7.4191"};
  EXPECT_EQ(back.Record(1), trimmed);
  EXPECT_EQ(back.Record(2), SubstanceRecord{});
}

TEST_F(FileTest, ShortFileKeepsTheCompleteRecordsAndReportsIt) {
  std::string text = " 3\r\nA\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\nB\r\n1\r\n2\r\n";
  t.WriteFile(kPath, text);
  SubstanceTable table(1);
  EXPECT_EQ(ErrorOf([&] { ReadSubstanceFile(table); }), platform::kErrInputPastEnd);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Name(1), "A");
  EXPECT_EQ(table.Record(1)[kFieldN], "8");
}

TEST_F(FileTest, NameWithACommaStopsTheReadAtItsRecord) {
  // An older file with "1,2-дихлорэтан": the name is two items, so every
  // later field would stand one place off. The records before it are kept.
  const std::string record = "\r\n 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 7\r\n 8\r\n";
  t.WriteFile(kPath, " 3\r\nA" + record + "1,2-дихлорэтан"_cp + record + "C" + record);
  SubstanceTable table(1);
  EXPECT_EQ(ErrorOf([&] { ReadSubstanceFile(table); }), platform::kErrBadData);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Name(1), "A");
  EXPECT_EQ(table.Record(1)[kFieldN], "8");
  // A quoted name is one item and reads in full.
  t.WriteFile(kPath, " 2\r\nA" + record + "\"1,2-дихлорэтан\""_cp + record);
  ReadSubstanceFile(table);
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Name(2), "1,2-дихлорэтан"_cp);
  EXPECT_EQ(table.Record(2)[kFieldK], "1");
}

TEST_F(FileTest, CountMustBeAWholeNumberInRange) {
  for (const char* count : {"abc", "-1", "2.5", "1000"}) {
    t.WriteFile(kPath, std::string(count) + "\r\n");
    SubstanceTable table(1);
    EXPECT_EQ(ErrorOf([&] { ReadSubstanceFile(table); }), platform::kErrBadData) << count;
    EXPECT_EQ(table.Count(), 1);
  }
  t.WriteFile(kPath, " 0\r\n");
  SubstanceTable table(1);
  ReadSubstanceFile(table);
  EXPECT_EQ(table.Count(), 0);
}

TEST_F(FileTest, MissingFileLeavesTheTable) {
  SubstanceTable table(1);
  table.SetName(1, "x");
  EXPECT_EQ(ErrorOf([&] { ReadSubstanceFile(table); }), platform::kErrFileNotFound);
  EXPECT_EQ(table.Name(1), "x");
}

TEST_F(FileTest, ShippedTableReadsAndSavesBackUnchanged) {
  t.InstallData("datafail/mirl151.dat");
  SubstanceTable table;
  ReadSubstanceFile(table);
  ASSERT_EQ(table.Count(), 25);
  EXPECT_EQ(table.Name(1), "Вода"_cp);
  for (int r = 1; r <= table.Count(); ++r) {
    const Substance s = SubstanceOf(table, r);
    EXPECT_TRUE(IsStorableName(s.name));
    EXPECT_LE(s.name.size(), 26u) << r;
    EXPECT_GT(s.F, 0) << r;
    EXPECT_GT(s.K, 0) << r;
    EXPECT_GT(s.n, 0) << r;
    EXPECT_GT(s.M, 0) << r;
    EXPECT_GT(s.D, 0) << r;
  }
  WriteSubstanceFile(table);
  SubstanceTable again;
  ReadSubstanceFile(again);
  ASSERT_EQ(again.Count(), table.Count());
  for (int r = 1; r <= table.Count(); ++r) EXPECT_EQ(again.Record(r), table.Record(r)) << r;
}

}  // namespace
}  // namespace mirl15
