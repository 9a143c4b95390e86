/*
 * Translates between results records in memory and their fixed 128-byte form. Field widths and
 * offsets come from one pair of functions that encoding, decoding and checking share, so a layout
 * change must keep the two consistent. Field numbers run from 1 and are range-checked on each
 * access.
 */
#include "heating/heatingdb/results_file.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/console.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace heatingdb {

namespace {

size_t FieldIndex(int field) {
  if (field < 1 || field > kResultsFields)
    throw std::out_of_range("results field " + std::to_string(field));
  return static_cast<size_t>(field - 1);
}

}  // namespace

float& ResultsRecord::operator[](int field) { return fields[FieldIndex(field)]; }
float ResultsRecord::operator[](int field) const { return fields[FieldIndex(field)]; }

int ResultsFieldWidth(int field) {
  // Called for its range check alone; the index is not used.
  FieldIndex(field);
  return field <= 4 ? 6 : 8;
}

int ResultsFieldOffset(int field) {
  FieldIndex(field);
  // The four narrow fields fill bytes 0 to 23, so field 5 starts at 24 and field 17 at 24 + 8 * 12
  // = 120, ending at 128.
  return field <= 4 ? 6 * (field - 1) : 24 + 8 * (field - 5);
}

std::string EncodeResultsRecord(const ResultsRecord& record) {
  std::string bytes;
  bytes.reserve(kResultsRecordLength);
  for (int f = 1; f <= kResultsFields; ++f) {
    std::string field = platform::Mks(record[f]);
    // Mks yields the four value bytes; blanks fill the other two or four.
    field.resize(static_cast<size_t>(ResultsFieldWidth(f)), ' ');
    bytes += field;
  }
  return bytes;
}

ResultsRecord DecodeResultsRecord(std::string_view bytes) {
  std::string padded(bytes.substr(0, kResultsRecordLength));
  // Zero padding keeps each four-byte slice within the text, however short the input was.
  padded.resize(kResultsRecordLength, '\0');
  ResultsRecord r;
  for (int f = 1; f <= kResultsFields; ++f)
    r[f] = platform::Cvs(std::string_view(padded).substr(static_cast<size_t>(ResultsFieldOffset(f)), 4));
  return r;
}

void PutResultsRecord(platform::RandomFile& file, int record, const ResultsRecord& r) {
  file.Put(record, EncodeResultsRecord(r));
}

ResultsRecord GetResultsRecord(platform::RandomFile& file, int record) {
  return DecodeResultsRecord(file.Get(record));
}

void CheckResultsFile(std::string_view dosPath) {
  const platform::Drive& drive = platform::DriveC();
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(drive.HostPath(dosPath), failed);
  if (failed) return;  // a missing file is the caller's to report
  // An empty file passes, having no records to check.
  if (size % kResultsRecordLength != 0) platform::Raise(platform::kErrBadData);
  platform::RandomFile file(drive, dosPath, kResultsRecordLength);
  const int count = file.RecordCount();
  for (int n = 1; n <= count; ++n) {
    const std::string bytes = file.Get(n);
    for (int f = 1; f <= kResultsFields; ++f) {
      const std::size_t at = static_cast<std::size_t>(ResultsFieldOffset(f));
      const std::size_t width = static_cast<std::size_t>(ResultsFieldWidth(f));
      // The search starts behind the value bytes. For field 5 it begins at 28, and a hit below 32
      // is a stray byte; a hit further on belongs to a later field, and npos is larger than any
      // bound.
      if (!std::isfinite(platform::Cvs(std::string_view(bytes).substr(at, 4))) ||
          bytes.find_first_not_of(' ', at + 4) < at + width)
        platform::Raise(platform::kErrBadData);
    }
  }
  file.Close();
}

}  // namespace heatingdb
