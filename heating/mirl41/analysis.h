// The analysis of a results file: the room air temperature over its records
// (field 5) against the comfort band of 18 to 19 °C, and the switching off of
// the regulator, which a record marks by the value 0.01 in field 2.
#pragma once
#include <vector>

#include "heating/heatingdb/results_file.h"

namespace mirl41 {

inline constexpr float kComfortLow = 18;
inline constexpr float kComfortHigh = 19;
inline constexpr float kRegulatorOff = 0.01f;

struct RoomAirAnalysis {
  float highest = 0, lowest = 0, mean = 0;
  // The root of the sum of the squared excesses below 18 or above 19 over
  // (their count - 1), and that count; 0 when fewer than two records lie
  // outside the band.
  float deviation = 0;
  int outside = 0;
  // Switch-offs of the regulator (a record at 0.01 after one that was not),
  // the records at 0.01, their mean per switch-off (0 without one) and the
  // switch-offs per 24 records.
  int switchOffs = 0;
  int offRecords = 0;
  float meanOff = 0;
  float switchOffsPerDay = 0;
};

// Raises the bad-data error when there is no record.
RoomAirAnalysis AnalyseResults(const std::vector<heatingdb::ResultsRecord>& records);

}  // namespace mirl41
