/*
 * Holds the hourly disturbance rows in memory and moves them to and from comma-separated text. The
 * period decides how many rows there are, so the reader takes it first and sizes the table before
 * filling it. The writer, by contrast, puts out the rows it finds, so period and row count must
 * agree for a file to read back.
 */
#include "heating/heatingdb/disturbance_file.h"

#include <cmath>
#include <stdexcept>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace heatingdb {

namespace {

// Needed because indexing a std::array is unchecked; the hour is covered by at(), where a negative
// one becomes a huge index and throws too.
void CheckColumn(int column) {
  if (column < 1 || column > kDisturbanceColumns)
    throw std::out_of_range("disturbance column " + std::to_string(column));
}

}  // namespace

float& DisturbanceTable::operator()(int hour, int column) {
  CheckColumn(column);
  return rows.at(static_cast<size_t>(hour))[static_cast<size_t>(column - 1)];
}

float DisturbanceTable::operator()(int hour, int column) const {
  CheckColumn(column);
  return rows.at(static_cast<size_t>(hour))[static_cast<size_t>(column - 1)];
}

int LastHourOf(float period) {
  // The negated comparison also catches NaN, which would pass a plain period <= 0 test.
  if (!(period > 0) || period >= kMaxDisturbanceHours + 1) platform::Raise(platform::kErrBadData);
  // A period of 24.5 gives 24, hence 25 rows, as hour 0 has its own.
  return static_cast<int>(std::floor(period));
}

DisturbanceTable NewDisturbanceTable(float period) {
  DisturbanceTable t;
  t.period = period;
  t.rows.assign(static_cast<size_t>(LastHourOf(period)) + 1, {});
  return t;
}

void ResizeDisturbanceTable(DisturbanceTable& table, float period) {
  // LastHourOf may raise, so it runs before the table or its period changes.
  table.rows.resize(static_cast<size_t>(LastHourOf(period)) + 1, {});
  table.period = period;
}

DisturbanceTable ReadDisturbanceFile(std::string_view dosPath) {
  platform::SeqInput in(platform::DriveC(), dosPath);
  const float period = platform::ReadSingle(in);
  DisturbanceTable t = NewDisturbanceTable(period);
  for (auto& row : t.rows)
    for (float& cell : row) cell = platform::ReadSingle(in);
  platform::ExpectEnd(in);
  in.Close();
  return t;
}

std::string DisturbanceLine(const std::array<float, kDisturbanceColumns>& row) {
  std::string line;
  for (size_t c = 0; c < row.size(); ++c) {
    if (c > 0) line += ',';
    line += platform::WriteItem(row[c]);
  }
  return line;
}

void WriteDisturbanceFile(std::string_view dosPath, const DisturbanceTable& table) {
  platform::SeqOutput out(platform::DriveC(), dosPath);
  out.PrintLn(platform::WriteItem(table.period));
  for (const auto& row : table.rows) out.PrintLn(DisturbanceLine(row));
  out.Close();
}

}  // namespace heatingdb
