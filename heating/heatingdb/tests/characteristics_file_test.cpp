/*
 * Pins down the text a characteristics table is written as and what its reader accepts. A test
 * typically takes the table from BuiltInBuilding, writes it to a file of its TestSystem, and
 * compares either the raw text or the cells read back. Lines and Zones state the expected layout
 * without calling the writer, so a changed column width or line end shows up as a failure.
 */
#include "heating/heatingdb/characteristics_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/errors.h"
#include "platform/testing.h"

namespace heatingdb {
namespace {

// Splits at CR LF and drops the terminators. A lone LF stays inside its line, and text after the
// final CR LF fails the expectation.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// The items of a line, each but the last padded to its 14-column zone.
std::string Zones(std::initializer_list<std::string> items) {
  std::string line;
  for (const std::string& item : items) {
    // Pads to the next multiple of 14 beyond the text: 8 characters grow to 14, but a full 14 grow
    // to 28, just as a filled zone pushes the next item on.
    if (!line.empty()) line.resize((line.size() / 14 + 1) * 14, ' ');
    line += item;
  }
  return line;
}

TEST(CharacteristicsFile, PrintZonesStartEveryItemAtTheNextZone) {
  // The hand-over's zero lines: blank, 0, thirteen blanks, 0, blank.
  EXPECT_EQ(PrintZoneLine({0, 0}), " 0" + std::string(13, ' ') + "0 ");
  EXPECT_EQ(PrintZoneLine({298.73f, -3.5f, 0.0001f}), Zones({" 298.73 ", "-3.5 ", " 1E-04 "}));
  EXPECT_EQ(PrintZoneLine({-3.5f, 1}).substr(14), " 1 ");
  // An item that fills its zone pushes the next one a whole zone on.
  EXPECT_EQ(PrintZoneLine({12345678.f, 1}), " 1.234568E+07 " + std::string(14, ' ') + " 1 ");
}

TEST(CharacteristicsFile, BuiltInBuildingIsWrittenAsTwentySixZoneLines) {
  platform::testing::TestSystem t;
  WriteCharacteristicsFile("c:\\mirl\\savers\\b.dt2", BuiltInBuilding());
  std::vector<std::string> lines = Lines(t.ReadFile("c:\\mirl\\savers\\b.dt2"));
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], Zones({" .63 ", " .1516 ", " .7 ", " .7 ", " .286 "}));
  EXPECT_EQ(lines[7], Zones({" 2 ", " 5 ", " 1E-04 ", " 87.1 ", " 5.37 "}));
  EXPECT_EQ(lines[16], Zones({" 30 ", " 50000 ", " 1 ", " 100 ", " 2000 "}));
  EXPECT_EQ(lines[25], Zones({" 0 ", " 0 ", " 0 ", " 0 ", " 0 "}));
  // Four zones of 14 and the six characters of " .286 " make 62, so the last item is not padded.
  EXPECT_EQ(lines[0].size(), 62u);
}

TEST(CharacteristicsFile, WriteReadWriteIsByteIdentical) {
  platform::testing::TestSystem t;
  CharacteristicsTable b = BuiltInBuilding();
  b(10, 2) = 75.00724f;  // a derived value with all seven digits
  b(20, 4) = -12.5f;
  WriteCharacteristicsFile("c:\\mirl\\savers\\one.dt2", b);
  CharacteristicsTable back = ReadCharacteristicsFile("c:\\mirl\\savers\\one.dt2");
  for (int r = 0; r < CharacteristicsTable::kRows; ++r)
    for (int c = 1; c <= CharacteristicsTable::kColumns; ++c)
      EXPECT_FLOAT_EQ(back(r, c), b(r, c)) << "(" << r << "," << c << ")";
  // Writing the table read back catches a value that passes the float tolerance above yet prints
  // differently.
  WriteCharacteristicsFile("c:\\mirl\\savers\\two.dt2", back);
  EXPECT_EQ(t.ReadFile("c:\\mirl\\savers\\one.dt2"), t.ReadFile("c:\\mirl\\savers\\two.dt2"));
}

TEST(CharacteristicsFile, ReaderAcceptsEitherNumberForm) {
  platform::testing::TestSystem t;
  std::ostringstream text;
  // Items fill the table row by row, five to a row: index 17 = 3 * 5 + 2 lands in row 3, column 3,
  // and index 18 beside it. The 130 items are exactly 26 rows of 5.
  for (int i = 0; i < 130; ++i) text << (i == 17 ? ".0001" : i == 18 ? "1E-04" : "1") << ",";
  t.WriteFile("c:\\mirl\\savers\\x.dt2", text.str());
  CharacteristicsTable x = ReadCharacteristicsFile("c:\\mirl\\savers\\x.dt2");
  EXPECT_FLOAT_EQ(x(3, 3), 0.0001f);
  EXPECT_FLOAT_EQ(x(3, 4), 0.0001f);
  EXPECT_EQ(x(25, 5), 1.f);
}

TEST(CharacteristicsFile, ShortFileIsAnErrorAndCellsAreChecked) {
  platform::testing::TestSystem t;
  t.WriteFile("c:\\mirl\\savers\\s.dt2", " 1  2  3\r\n");
  try {
    ReadCharacteristicsFile("c:\\mirl\\savers\\s.dt2");
    FAIL() << "no error";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrInputPastEnd);
  }
  CharacteristicsTable b = BuiltInBuilding();
  // Rows count from 0 to 25 but columns from 1 to 5, so each of these two calls breaks one bound.
  EXPECT_THROW(b(26, 1), std::out_of_range);
  EXPECT_THROW(b(0, 0), std::out_of_range);
  EXPECT_EQ(b(13, 4), 120.f);
  EXPECT_EQ(b(18, 5), 0.f);
  EXPECT_EQ(b(21, 2), 0.f);
  EXPECT_EQ(b(14, 3), 980.4f);
}

}  // namespace
}  // namespace heatingdb
