/*
 * Keeps the 130 building values in one flat array and converts them to and from lines of text.
 * Cell access goes through one index function, which turns a row counted from 0 and a column
 * counted from 1 into an array position and refuses anything outside the table. Because positions
 * run row by row, the reader can fill the array in plain order and each number still lands where
 * the row-wise writer took it from. The built-in values are copied in through the same checked
 * access.
 */
#include "heating/heatingdb/characteristics_file.h"

#include <stdexcept>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace heatingdb {

namespace {

constexpr size_t kZone = 14;

// Cell (18,5) gives 18 * 5 + 5 - 1 = 94, and the last cell, (25,5), gives 129. Checking the
// product alone would not do: column 6 of row 0 would quietly land on position 5, which is cell
// (1,1).
size_t Index(int row, int column) {
  if (row < 0 || row >= CharacteristicsTable::kRows || column < 1 ||
      column > CharacteristicsTable::kColumns)
    throw std::out_of_range("characteristics cell (" + std::to_string(row) + "," +
                            std::to_string(column) + ")");
  return static_cast<size_t>(row * CharacteristicsTable::kColumns + column - 1);
}

// The default column of the database description, rows 0 to 25.
constexpr float kBuiltIn[CharacteristicsTable::kRows][CharacteristicsTable::kColumns] = {
    {0.63f, 0.1516f, 0.7f, 0.7f, 0.286f},          // 0  conductivities
    {0.507f, 0.166f, 0.25f, 0.38f, 0.147f},        // 1  thicknesses
    {880.f, 980.4f, 880.f, 880.f, 897.f},          // 2  heat capacities
    {1700.f, 800.f, 1800.f, 1800.f, 1212.f},       // 3  densities
    {298.73f, 250.48f, 272.48f, 285.04f, 751.44f}, // 4  areas
    {4.f, 4.f, 2.f, 0.5f, 2.5f},                   // 5  convection terms
    {17.f, 18.f, 20.f, 20.f, 20.f},                // 6  radiation surface temperatures
    {2.f, 5.f, 0.0001f, 87.1f, 5.37f},             // 7
    {23.f, 18.f, 8.f, 2.38f, 1.67f},               // 8
    {16.f, 436.5f, 1005.f, 1048.f, 1.2f},          // 9
    {2.38f, 97.93f, 10.f, 63.095f, 80.671f},       // 10
    {1271.7f, 4187.f, 6472.8f, 540.f, 23.f},       // 11
    {53.6f, 82.5f, 80.f, 18.f, 19.f},              // 12
    {95.f, 70.f, 18.f, 120.f, 24.f},               // 13
    {0.1516f, 0.166f, 980.4f, 800.f, 0.f},         // 14 external enclosure 3
    {1.f, 150.f, 70.f, 100.f, 100.f},              // 15
    {30.f, 50000.f, 1.f, 100.f, 2000.f},           // 16 boiler
    {85.f, 0.f, 0.f, 0.f, 80.f},                   // 17
    {1.f, 0.f, 4.f, 70.f, 0.f},                    // 18
    {900.f, 1.5f, 10.f, 1.f, 0.5f},                // 19 main network
    {80.f, 45.f, 0.f, 0.f, 0.f},                   // 20
    {0.f, 0.f, 0.f, 0.f, 0.f},                     // 21 central substation
    {450.f, 1.5f, 5.f, 1.f, 0.5f},                 // 22 quarter network
    {80.f, 45.f, 0.f, 0.f, 0.f},                   // 23
    {0.f, 0.f, 0.f, 0.f, 0.f},                     // 24
    {0.f, 0.f, 0.f, 0.f, 0.f},                     // 25
};

}  // namespace

float& CharacteristicsTable::operator()(int row, int column) { return cells[Index(row, column)]; }
float CharacteristicsTable::operator()(int row, int column) const {
  return cells[Index(row, column)];
}

CharacteristicsTable BuiltInBuilding() {
  CharacteristicsTable t;
  // The table counts columns from 1 and the constant array from 0, hence c - 1 on the right.
  for (int r = 0; r < CharacteristicsTable::kRows; ++r)
    for (int c = 1; c <= CharacteristicsTable::kColumns; ++c) t(r, c) = kBuiltIn[r][c - 1];
  return t;
}

std::string PrintZoneLine(const std::vector<float>& values) {
  std::string line;
  for (size_t i = 0; i < values.size(); ++i) {
    // Pads to the next multiple of 14: after 8 characters the line grows to 14, and after exactly
    // 14 it grows to 28, so a text that fills its zone is followed by an empty one. Two items
    // therefore never touch, which the reader needs to tell them apart.
    if (i > 0) line.resize((line.size() / kZone + 1) * kZone, ' ');
    line += platform::FreeFormat(values[i]);
  }
  return line;
}

std::string CharacteristicsLine(const CharacteristicsTable& table, int row) {
  std::vector<float> values;
  for (int c = 1; c <= CharacteristicsTable::kColumns; ++c) values.push_back(table(row, c));
  return PrintZoneLine(values);
}

CharacteristicsTable ReadCharacteristicsFile(std::string_view dosPath) {
  platform::SeqInput in(platform::DriveC(), dosPath);
  CharacteristicsTable t;
  for (float& cell : t.cells) cell = platform::ReadSingle(in);
  platform::ExpectEnd(in);
  in.Close();
  return t;
}

void WriteCharacteristicsFile(std::string_view dosPath, const CharacteristicsTable& table) {
  platform::SeqOutput out(platform::DriveC(), dosPath);
  // The file carries no row numbers, so rows must go out in ascending order for the reader to
  // place them.
  for (int r = 0; r < CharacteristicsTable::kRows; ++r) out.PrintLn(CharacteristicsLine(table, r));
  out.Close();
}

}  // namespace heatingdb
