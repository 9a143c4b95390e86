// A change of the period of the disturbance table goes through the temporary
// file mirl.tmp in c:\mirl\savers: the table is written there, and read back
// into a table of the new period.
#pragma once
#include <string_view>

#include "heating/heatingdb/disturbance_file.h"

namespace mirl41 {

inline constexpr std::string_view kTemporaryFile = "c:\\mirl\\savers\\mirl.tmp";

class TemporaryTable {
 public:
  // Writes the table to mirl.tmp.
  explicit TemporaryTable(const heatingdb::DisturbanceTable& table);
  // Removes mirl.tmp if it is still there, whichever way the change ended.
  ~TemporaryTable();
  TemporaryTable(const TemporaryTable&) = delete;
  TemporaryTable& operator=(const TemporaryTable&) = delete;

  // A table of the new period: the hours both periods have keep the values
  // read back from mirl.tmp, the new hours are 0.
  heatingdb::DisturbanceTable ReadBack(float period) const;
  void Remove();

 private:
  bool present_ = false;
};

}  // namespace mirl41
