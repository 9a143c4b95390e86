#include "common/network/project_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/testing.h"
#include "common/network/tests/file_mutants.h"

namespace network {
namespace {

using platform::testing::TestSystem;

using platform::testing::ErrorOf;

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
    lines.push_back(bytes.substr(start, p - start));
  EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
  return lines;
}

TEST(RoundTripNumber, ShortestFormWithoutLeadingZero) {
  EXPECT_EQ(RoundTripNumber(0.1f), ".1");
  EXPECT_EQ(RoundTripNumber(-0.25f), "-.25");
  EXPECT_EQ(RoundTripNumber(20), "20");
  EXPECT_EQ(RoundTripNumber(0), "0");
  EXPECT_EQ(RoundTripNumber(1.5e-5f), "1.5E-05");
  EXPECT_EQ(RoundTripNumber(639.5f), "639.5");
}

TEST(ProjectFile, NewFileOfThreeRows) {
  TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  CreateProjectFile("new.air", 0.1f, 3, 20, FileLayout::NumberPerLine);
  const std::vector<std::string> lines = Lines(t.ReadFile("c:\\mirl\\savers\\new.air"));
  ASSERT_EQ(lines.size(), 61u);
  EXPECT_EQ(lines[0], ".1,3,20");
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], "0") << i;

  const SectionTable table = ReadProjectFile("new.air");
  EXPECT_EQ(table.RowCount(), 3);
  EXPECT_FLOAT_EQ(table.roughness, 0.1f);
  EXPECT_FLOAT_EQ(table.temperature, 20);
  for (int r = 0; r <= 3; ++r) EXPECT_TRUE(table.IsEmptyRow(r));
}

TEST(ProjectFile, RoundTripsEverySingleExactly) {
  TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-12, 12);
  SectionTable table(40, 0.1f, -12.5f);
  for (int r = 1; r <= 40; ++r)
    for (int c = 0; c <= 20; ++c)
      table(r, c) = c % 5 == 0 ? 0 : mantissa(gen) * std::pow(10.0f, exponent(gen));
  // The extremes of a single: the largest, the smallest normal and the
  // smallest of all, either sign.
  const float extremes[] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min()};
  for (int i = 0; i < 3; ++i) {
    table(40, 1 + 2 * i) = extremes[i];
    table(40, 2 + 2 * i) = -extremes[i];
  }
  for (FileLayout layout : {FileLayout::NumberPerLine, FileLayout::RowPerLine}) {
    WriteProjectFile("rt.air", table, layout);
    const SectionTable back = ReadProjectFile("rt.air");
    ASSERT_EQ(back.RowCount(), 40);
    EXPECT_EQ(back.roughness, table.roughness);
    EXPECT_EQ(back.temperature, table.temperature);
    for (int r = 1; r <= 40; ++r) {
      EXPECT_EQ(back(r, 0), 0) << "column 0 is working state and is not stored";
      for (int c = 1; c <= 20; ++c) ASSERT_EQ(back(r, c), table(r, c)) << r << "," << c;
    }
  }
  // One row a line: 20 numbers separated by commas.
  const std::vector<std::string> lines = Lines(t.ReadFile("c:\\mirl\\savers\\rt.air"));
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), ','), 19);
}

TEST(ProjectFile, ReaderDoesNotCareAboutLineBreaks) {
  TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  std::string perLine = "0.2,2,15\r\n", perRow = ".2, 2 ,15\n", blanks = ".2 2 15\r\n";
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 20; ++c) {
      const std::string v = std::to_string(r * 100 + c);
      perLine += v + "\r\n";
      perRow += v + (c < 20 ? "," : "\n");
      blanks += v + (c < 20 ? " " : "\r\n");
    }
  }
  perRow += "\n  \n";  // blanks and empty lines after the last row are nothing
  t.WriteFile("c:\\mirl\\savers\\a.air", perLine);
  t.WriteFile("c:\\mirl\\savers\\b.air", perRow);
  t.WriteFile("c:\\mirl\\savers\\c.air", blanks + "\x1a");
  for (const char* name : {"a.air", "B.AIR", "c.air"}) {
    const SectionTable table = ReadProjectFile(name);
    ASSERT_EQ(table.RowCount(), 2) << name;
    EXPECT_FLOAT_EQ(table.roughness, 0.2f);
    EXPECT_FLOAT_EQ(table(1, 1), 101);
    EXPECT_FLOAT_EQ(table(2, 20), 220);
  }
}

TEST(ProjectFile, BadFilesAreRefusedWhole) {
  TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  struct Case {
    const char* content;
    int error;
  };
  const Case cases[] = {
      {".1,2,20\r\n1\r\n2\r\n", platform::kErrInputPastEnd},  // fewer numbers than announced
      {".1,0,20\r\n", platform::kErrBadData},                 // no rows
      {".1,701,20\r\n", platform::kErrBadData},               // more than a project may hold
      {".1,3.5,20\r\n", platform::kErrBadData},               // a fractional count
      {".1,-3,20\r\n", platform::kErrBadData},
      {".1,1,20\r\n1,2,x,4\r\n", platform::kErrBadData},      // not a number
      {".1,1,20\r\n1,2,-1E40\r\n", platform::kErrBadData},    // too large for a single
      {"1E39,1,20\r\n", platform::kErrBadData},
      {"", platform::kErrInputPastEnd},
      // More than the count announces: the count does not describe the file.
      {".1,1,20\r\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\r\n", platform::kErrBadData},
      {".1,1,20\r\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\nx\r\n", platform::kErrBadData},
  };
  for (const Case& c : cases) {
    t.WriteFile("c:\\mirl\\savers\\bad.air", c.content);
    SectionTable kept(5, 0.3f, 7);
    kept(2, 1) = 42;
    EXPECT_EQ(ErrorOf([&] { kept = ReadProjectFile("bad.air"); }), c.error) << c.content;
    EXPECT_EQ(kept.RowCount(), 5);
    EXPECT_EQ(kept(2, 1), 42);
  }
  EXPECT_EQ(ErrorOf([] { ReadProjectFile("none.air"); }), platform::kErrFileNotFound);
}

TEST(ProjectFile, FailedWriteLeavesTheOldFile) {
  TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  CreateProjectFile("keep.air", 0.1f, 1, 20, FileLayout::NumberPerLine);
  const std::string before = t.ReadFile("c:\\mirl\\savers\\keep.air");
  // A path through a directory that does not exist cannot be written.
  EXPECT_NE(ErrorOf([] { WriteProjectFile("c:\\mirl\\nodir\\keep.air", SectionTable(2), FileLayout::NumberPerLine); }), 0);
  EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\keep.air"), before);
}

TEST(ProjectFile, ShippedFilesRoundTripAndDamagedCopiesAreRefused) {
  // Each damaged copy of a shipped project is either read whole (only a cut
  // after its last line, which is the file itself, holds all it held), and
  // then written and read again to the same table, or refused with the error whose
  // message is "Ошибка в файле данных!", the caller's table untouched.
  TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  struct Kind {
    const char* file;
    FileLayout layout;
  };
  for (const Kind kind : {Kind{"primer.air", FileLayout::NumberPerLine}, Kind{"primer.tpl", FileLayout::RowPerLine}}) {
    t.InstallData(std::string("savers/") + kind.file);
    const std::string original = t.ReadFile(std::string("c:\\mirl\\savers\\") + kind.file);
    const SectionTable shipped = ReadProjectFile(kind.file);
    WriteProjectFile("copy.air", shipped, kind.layout);
    EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\copy.air"), original) << kind.file << " is written as shipped";
    for (const testing::Mutant& m : testing::FileMutants(original)) {
      t.WriteFile("c:\\mirl\\savers\\damaged.air", m.bytes);
      SectionTable table(3, 0.7f, 9);
      table(2, 5) = 42;
      const SectionTable before = table;
      const int error = ErrorOf([&] { table = ReadProjectFile("damaged.air"); });
      if (error == 0) {
        // Only a copy that holds what the shipped file holds reads at all.
        EXPECT_EQ(table.rows, shipped.rows) << kind.file << ": " << m.what;
        WriteProjectFile("again.air", table, kind.layout);
        const SectionTable again = ReadProjectFile("again.air");
        EXPECT_EQ(again.rows, table.rows) << kind.file << ": " << m.what;
        EXPECT_EQ(again.roughness, table.roughness);
        EXPECT_EQ(again.temperature, table.temperature);
        continue;
      }
      EXPECT_TRUE(error == platform::kErrBadData || error == platform::kErrInputPastEnd)
          << kind.file << ": " << m.what << " gave " << error;
      EXPECT_EQ(table.rows, before.rows) << m.what;
      EXPECT_EQ(table.roughness, before.roughness);
    }
  }
}

}  // namespace
}  // namespace network
