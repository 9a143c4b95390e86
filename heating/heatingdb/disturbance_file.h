// The disturbance file ".dt1": the outside influences of one calculation
// period, hour by hour. Sequential text, CR LF:
//   line 1      the period N in hours
//   then        one line per hour 0 .. floor(N), seven numbers separated by
//               commas, each in free format without its blanks ("0", "-3.5", ".25")
// Readers take items separated by commas, blanks or line ends. The temporary
// file mirl.tmp of the disturbance editor has the same layout.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace heatingdb {

inline constexpr int kDisturbanceColumns = 7;
// Column numbers (1 to 7) and what the simulation makes of them.
enum DisturbanceColumn : int {
  kOutdoorTemperature = 1,   // °C, interpolated within the hour
  kInfiltrationFlow = 2,     // kg/s, interpolated
  kHotWaterDraw = 3,         // kg/s through the hot-water heater of the central substation
  kNetworkSupply = 4,        // °C, not used by the model
  kSolarGains = 5,           // W, interpolated
  kDomesticGains = 6,        // W/m2 of heated area, interpolated
  kIndoorDesign = 7,         // °C, not used by the model
};

// A period longer than this (over a year) is taken for a damaged file.
inline constexpr int kMaxDisturbanceHours = 9000;

// The table in memory: rows for the hours 0 .. floor(period).
struct DisturbanceTable {
  float period = 0;
  std::vector<std::array<float, kDisturbanceColumns>> rows;

  int LastHour() const { return static_cast<int>(rows.size()) - 1; }
  // hour 0 .. LastHour(), column 1 .. 7; anything else throws std::out_of_range.
  float& operator()(int hour, int column);
  float operator()(int hour, int column) const;
};

// The last hour of a period: floor(period). Raises the bad-data error (13)
// for a period of 0 or less, above kMaxDisturbanceHours, or not a number.
int LastHourOf(float period);

// A table of zeros for hours 0 .. floor(period) (what a new file holds).
DisturbanceTable NewDisturbanceTable(float period);
// Gives the table a new period: hours up to the smaller of the two periods
// keep their values, new hours are 0.
void ResizeDisturbanceTable(DisturbanceTable& table, float period);

// Reads the file (a DOS path, relative to the current directory or absolute):
// the period, then floor(N) + 1 rows of seven numbers. Raises 53 when it is
// missing, 62 when it ends early, 13 for an item that is not a number (or too
// large for a cell), a bad period, or items after the last row. Nothing is
// returned unless the whole file was read.
DisturbanceTable ReadDisturbanceFile(std::string_view dosPath);
// Writes the period and every row of the table (replacing the file atomically).
void WriteDisturbanceFile(std::string_view dosPath, const DisturbanceTable& table);

// One row as written: "a,b,c,d,e,f,g".
std::string DisturbanceLine(const std::array<float, kDisturbanceColumns>& row);

}  // namespace heatingdb
