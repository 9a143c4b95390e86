// The characteristics file ".dt2": the building, its heating system, the
// networks and the heat source, with the initial state. Sequential text of
// exactly 26 lines (rows 0 to 25), each with five numbers (columns 1 to 5) in
// free format in print zones of 14 columns, as a PRINT # of five items
// separated by commas writes them. Readers take 5 x 26 numbers separated by
// blanks, commas or line ends.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace heatingdb {

struct CharacteristicsTable {
  static constexpr int kRows = 26;     // rows 0 .. 25
  static constexpr int kColumns = 5;   // columns 1 .. 5

  // Cell (row, column); anything outside the table throws std::out_of_range.
  float& operator()(int row, int column);
  float operator()(int row, int column) const;

  std::array<float, kRows * kColumns> cells{};
};

// The built-in building that mirl44 fills in when no file is loaded, cell by
// cell as the database description gives it. Note that (18,5), the initial
// return temperature, and (21,2), the hot-water heater area, are 0 in it.
CharacteristicsTable BuiltInBuilding();

// Reads 26 rows of five numbers. Raises 53 when the file is missing, 62 when
// it ends early, 13 for an item that is not a number (or too large for a
// cell) or for items after the 130th. Nothing is returned unless the whole
// file was read.
CharacteristicsTable ReadCharacteristicsFile(std::string_view dosPath);
// Writes the 26 lines (replacing the file atomically).
void WriteCharacteristicsFile(std::string_view dosPath, const CharacteristicsTable& table);

// Numbers in print zones of 14 columns: each in free format (" 298.73 ",
// "-3.5 "); every item but the first starts at the next zone boundary after
// the text before it (columns 15, 29, 43, 57). No line end.
std::string PrintZoneLine(const std::vector<float>& values);
// Row r of the table as written.
std::string CharacteristicsLine(const CharacteristicsTable& table, int row);

}  // namespace heatingdb
