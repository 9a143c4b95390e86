#include "heating/heatingdb/results_file.h"

#include <stdexcept>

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
  FieldIndex(field);
  return field <= 4 ? 6 : 8;
}

int ResultsFieldOffset(int field) {
  FieldIndex(field);
  return field <= 4 ? 6 * (field - 1) : 24 + 8 * (field - 5);
}

std::string EncodeResultsRecord(const ResultsRecord& record) {
  std::string bytes;
  bytes.reserve(kResultsRecordLength);
  for (int f = 1; f <= kResultsFields; ++f) {
    std::string field = platform::Mks(record[f]);
    field.resize(static_cast<size_t>(ResultsFieldWidth(f)), ' ');
    bytes += field;
  }
  return bytes;
}

ResultsRecord DecodeResultsRecord(std::string_view bytes) {
  std::string padded(bytes.substr(0, kResultsRecordLength));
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

}  // namespace heatingdb
