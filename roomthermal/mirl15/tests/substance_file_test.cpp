// The substance table and its file: items, the count line, damaged files and
// saves that keep every record.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/testing.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "roomthermal/mirl15/mirl15.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/substance_file.h"
#include "tests/file_mutants.h"

namespace mirl15 {
namespace {

const char* kPath = "c:\\mirl\\datafail\\mirl151.dat";

using platform::testing::ErrorOf;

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

TEST(SubstanceTable, OnlyNamesNoItemCanHoldAreRefused) {
  EXPECT_TRUE(IsStorableName("Спирт этиловый"_cp));
  EXPECT_TRUE(IsStorableName("1,2-дихлорэтан"_cp));  // written in quotes
  EXPECT_TRUE(IsStorableName("Растворитель \"Р-4\""_cp));
  EXPECT_FALSE(IsStorableName("\"Р-4\""));            // would need quotes around quotes
  EXPECT_FALSE(IsStorableName("Р-4, \"Б\""_cp));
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
  // The number fields come back with their leading blank, as the editor
  // stores them.
  EXPECT_EQ(back.Record(1), water);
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
  EXPECT_EQ(table.Record(1)[kFieldN], " 8");
  // A quoted name is one item and reads in full.
  t.WriteFile(kPath, " 2\r\nA" + record + "\"1,2-дихлорэтан\""_cp + record);
  ReadSubstanceFile(table);
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Name(2), "1,2-дихлорэтан"_cp);
  EXPECT_EQ(table.Record(2)[kFieldK], " 1");
}

TEST_F(FileTest, BadCountLineKeepsTheCompleteRecordsLikeAShortFile) {
  const std::string records = "A\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\nB\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n";
  // Not a whole number in range, or one that disagrees with the two records.
  for (const char* count : {"abc", " -5", " 2.5", " 99999", " 1", " 3"}) {
    t.WriteFile(kPath, std::string(count) + "\r\n" + records);
    SubstanceTable table(1);
    const int error = ErrorOf([&] { ReadSubstanceFile(table); });
    EXPECT_EQ(error, std::string(count) == " 3" ? platform::kErrInputPastEnd : platform::kErrBadData) << count;
    ASSERT_EQ(table.Count(), 2) << count;
    EXPECT_EQ(table.Name(2), "B");
    EXPECT_EQ(table.Record(2)[kFieldN], "8");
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
  const std::string shipped = t.ReadFile(kPath);
  WriteSubstanceFile(table);
  // Loaded and saved unchanged, the file is the same byte for byte (number
  // lines " 100.87" included).
  EXPECT_EQ(t.ReadFile(kPath), shipped);
  SubstanceTable again;
  ReadSubstanceFile(again);
  ASSERT_EQ(again.Count(), table.Count());
  for (int r = 1; r <= table.Count(); ++r) EXPECT_EQ(again.Record(r), table.Record(r)) << r;

  // One record edited as the form does it (a name with a comma, every number
  // stored back): only its name line and its changed F line differ.
  table.SetName(7, "Ацетон, тех."_cp);
  const float F = table.Number(7, kFieldF);
  for (int f = 1; f < kFieldCount; ++f) table.SetNumber(7, f, table.Number(7, f));
  table.SetNumber(7, kFieldF, 2 * F);
  WriteSubstanceFile(table);
  std::vector<std::string> expected = mutants::LinesOf(shipped);
  expected.at(1 + 6 * 9) = "\"Ацетон, тех.\"\r\n"_cp;
  expected.at(1 + 6 * 9 + kFieldF) = platform::StrNum(2 * F) + "\r\n";
  EXPECT_EQ(mutants::LinesOf(t.ReadFile(kPath)), expected);
  ReadSubstanceFile(again);
  ASSERT_EQ(again.Count(), 25);
  EXPECT_EQ(again.Name(7), "Ацетон, тех."_cp);
  for (int r = 1; r <= 25; ++r)
    if (r != 7) EXPECT_EQ(again.Record(r), table.Record(r)) << r;
}

}  // namespace
}  // namespace mirl15

namespace mirl15 {
namespace {

TEST_F(FileTest, EveryTableSavedReadsBackTheSame) {
  t.InstallData("datafail/mirl151.dat");
  SubstanceTable table;
  ReadSubstanceFile(table);
  // Generated records: commas, quotes inside, blanks that matter, Cyrillic,
  // long texts, extreme numbers and number fields holding other texts.
  const SubstanceRecord generated[] = {
      {"Ацетон, тех."_cp, " 237.52", " 3.4E+38", "-1.175494E-38", " 0", " 9999999", " 1E-07", "1,87", " 5.5"},
      {"  отступ и хвост  "_cp, "12abc", "x\"", "", "нет"_cp, "a\"b", "-0", " .5", ""},
      {"Растворитель \"Р-4\" для лаков и эмалей ПФ-115 и ГФ-021"_cp, ",", ",,", "", "", "", "", "", ""},
      {"\"", "", "", "", "", "", "", "", ""},
      {"", "", "", "", "", "", "", "", ""},
  };
  const int shipped = table.Count();
  for (const SubstanceRecord& r : generated)
    if (IsStorableName(r[kName])) table.Insert(table.Count() + 1, r);
  ASSERT_EQ(table.Count(), shipped + 4);  // the one name no file can hold is left out
  WriteSubstanceFile(table);
  SubstanceTable back;
  ReadSubstanceFile(back);
  ASSERT_EQ(back.Count(), table.Count());
  for (int r = 1; r <= table.Count(); ++r) EXPECT_EQ(back.Record(r), table.Record(r)) << r;
  // Records that need no quotes keep their bytes: the shipped records are
  // written line for line as the file holds them.
  const std::string written = t.ReadFile(kPath);
  EXPECT_NE(written.find("\r\n\"Ацетон, тех.\"\r\n 237.52\r\n"_cp), std::string::npos);
  EXPECT_EQ(written.find(platform::StrNum(shipped + 4) + "\r\n"), 0u);
  EXPECT_NE(written.find("\r\n\"  отступ и хвост  \"\r\n12abc\r\nx\"\r\n"_cp), std::string::npos);
}

// Every damaged copy of the shipped table is either read whole and saved back
// the same, or reported with the complete records before the damage kept, and
// the editor's save then leaves the file as it is unless the user says so.
TEST_F(FileTest, DamagedFilesKeepWhatTheyHoldAndAreNotSavedOver) {
  t.InstallData("datafail/mirl151.dat");
  const std::string shipped = t.ReadFile(kPath);
  SubstanceTable original;
  ReadSubstanceFile(original);
  int refused = 0;
  for (const mutants::Mutant& m : mutants::MutantsOf(shipped, true)) {
    t.WriteFile(kPath, m.bytes);
    Mirl15 program;
    int error = 0;
    try {
      program.Load();
    } catch (const platform::RunTimeError& e) {
      error = e.code;
    }
    const SubstanceTable& table = program.substances.table;
    if (error == 0) {
      EXPECT_FALSE(program.substances.fileDamaged) << m.what;
      WriteSubstanceFile(table);
      // Nothing of the file was left behind: it is written back line for
      // line, blanks around the items aside.
      EXPECT_EQ(mutants::TrimmedLines(t.ReadFile(kPath)), mutants::TrimmedLines(m.bytes)) << m.what;
      SubstanceTable back;
      ReadSubstanceFile(back);
      ASSERT_EQ(back.Count(), table.Count()) << m.what;
      for (int r = 1; r <= table.Count(); ++r) EXPECT_EQ(back.Record(r), table.Record(r)) << m.what;
      continue;
    }
    ++refused;
    ASSERT_TRUE(error == platform::kErrBadData || error == platform::kErrInputPastEnd) << m.what << " " << error;
    EXPECT_TRUE(program.substances.fileDamaged) << m.what;
    // Line 0 is the count; record r stands on lines 9r - 8 to 9r.
    const int untouched = static_cast<int>((mutants::FirstChangedLine(shipped, m.bytes) + 8) / 9) - 1;
    const int whole = std::min(std::max(untouched, 0), original.Count());
    ASSERT_GE(table.Count(), whole) << m.what;
    for (int r = 1; r <= whole; ++r) EXPECT_EQ(table.Record(r), original.Record(r)) << m.what << " record " << r;
    // Esc in the editor, Enter to save, Esc to the question about the damaged file.
    t.keys.Key(platform::keys::KeyEsc).Key(platform::keys::KeyEnter).Key(platform::keys::KeyEsc);
    SubstanceEditor(program.substances);
    EXPECT_EQ(t.ReadFile(kPath), m.bytes) << m.what;
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace mirl15
