#include "common/network/project_file.h"

#include <charconv>
#include <string>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace network {

SectionTable ReadProjectFile(std::string_view dosPath) {
  platform::SeqInput in(platform::DriveC(), dosPath);
  const float roughness = platform::ReadSingle(in);
  const double count = in.ReadNumber();
  const float temperature = platform::ReadSingle(in);
  if (!IsValidRowCount(count)) platform::Raise(platform::kErrBadData);
  SectionTable table(static_cast<int>(count), roughness, temperature);
  for (int r = 1; r <= table.RowCount(); ++r)
    for (int c = kFirstStoredColumn; c <= kLastStoredColumn; ++c)
      table(r, c) = platform::ReadSingle(in);
  // After the last row only blanks and empty lines may follow: anything more
  // means the row count does not describe the file (a count made smaller, a
  // line doubled), and reading it as it stands would drop those numbers.
  platform::ExpectEnd(in);
  in.Close();
  return table;
}

std::string RoundTripNumber(float value) {
  if (value == 0) return "0";
  // to_chars gives the shortest form that reads back exactly, whatever the
  // locale says about decimal points.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  std::string s(buf, end);
  for (char& ch : s)
    if (ch == 'e') ch = 'E';
  // "0.1" -> ".1", "-0.25" -> "-.25", as the free format writes them.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

namespace {

std::string HeaderLine(float roughness, int rowCount, float temperature) {
  return RoundTripNumber(roughness) + "," + std::to_string(rowCount) + "," +
         RoundTripNumber(temperature);
}

void WriteRows(platform::SeqOutput& out, const SectionTable& table, FileLayout layout) {
  for (int r = 1; r <= table.RowCount(); ++r) {
    if (layout == FileLayout::NumberPerLine) {
      for (int c = kFirstStoredColumn; c <= kLastStoredColumn; ++c)
        out.PrintLn(RoundTripNumber(table(r, c)));
    } else {
      std::string line;
      for (int c = kFirstStoredColumn; c <= kLastStoredColumn; ++c) {
        if (c > kFirstStoredColumn) line += ',';
        line += RoundTripNumber(table(r, c));
      }
      out.PrintLn(line);
    }
  }
}

}  // namespace

void WriteProjectFile(std::string_view dosPath, const SectionTable& table, FileLayout layout) {
  platform::SeqOutput out(platform::DriveC(), dosPath);
  out.PrintLn(HeaderLine(table.roughness, table.RowCount(), table.temperature));
  WriteRows(out, table, layout);
  out.Close();
}

void CreateProjectFile(std::string_view dosPath, float roughness, int rowCount, float temperature,
                       FileLayout layout) {
  WriteProjectFile(dosPath, SectionTable(rowCount, roughness, temperature), layout);
}

}  // namespace network
