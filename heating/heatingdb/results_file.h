// The results file ".dt3": a random-access file of 128-byte records, numbered
// from 1. A record is 17 fields, fields 1 to 4 six bytes wide and fields 5 to
// 17 eight bytes wide; each holds one real as its 4 little-endian IEEE single
// bytes, followed by blanks (0x20) to the field's width.
//
// mirl410 writes the state at hour h into record h + 1, for h = 0 .. N; the
// results viewer labels record n with the hour n - 1.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {
class RandomFile;
}

namespace heatingdb {

inline constexpr int kResultsFields = 17;
inline constexpr int kResultsRecordLength = 128;

// What mirl410 stores in each field (the viewer's labels are given with it).
enum ResultsField : int {
  kHeatingSupplyAfterAttic = 1,  // °C               "T1кот"
  kHeatingFlow = 2,              // kg/s             "Gco"
  kMeanWaterTemperature = 3,     // °C               "Tср"
  kHeaterMetalTemperature = 4,   // °C               "Tст"
  kRoomAirTemperature = 5,       // °C               "Tв"
  kRoomRadiantTemperature = 6,   // °C               "TR"
  kHeaterFlow = 7,               // kg/s             "Giнф"
  kHeatingReturn = 8,            // °C               "Qвр"
  kTotalFuel = 9,                // kg/h             "Gгаза"
  kOutdoorAir = 10,              // °C               "Tн"
  kExternal1Surface = 11,        // °C               "Tнс1"
  kExternal2Surface = 12,        // °C               "Tнс2"
  kBoilerHouseSupply = 13,       // °C               "Tвс3"
  kBoilerInlet = 14,             // °C               "Tвс1"
  kTotalFuelAgain = 15,          // kg/h             "Tвс2"
  kPmv = 16,                     // -                "Tмк1"
  kPpd = 17,                     // %                "Tмк2"
};

struct ResultsRecord {
  std::array<float, kResultsFields> fields{};
  // field 1 .. 17; anything else throws std::out_of_range.
  float& operator[](int field);
  float operator[](int field) const;
};

// Width (6 or 8) and byte offset (from 0) of a field.
int ResultsFieldWidth(int field);
int ResultsFieldOffset(int field);

// The 128 bytes of a record, and back. A short text reads as zero bytes past
// its end.
std::string EncodeResultsRecord(const ResultsRecord& record);
ResultsRecord DecodeResultsRecord(std::string_view bytes);

// PUT and GET of one record (numbered from 1). A record past the end of the
// file reads as zeros; the viewer tests RecordCount() for the empty rows.
void PutResultsRecord(platform::RandomFile& file, int record, const ResultsRecord& r);
ResultsRecord GetResultsRecord(platform::RandomFile& file, int record);

// The bad-data error (13) unless the file at dosPath holds whole records
// whose every field is a finite number followed by blanks: anything else was
// not written by the simulation and would be shown as if it were results.
void CheckResultsFile(std::string_view dosPath);

}  // namespace heatingdb
