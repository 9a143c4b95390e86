/*
 * Carries the table over to a new period by way of a temporary file, which the object owns from
 * its constructor to Remove or its destructor.
 */
#include "heating/mirl41/period_change.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/errors.h"

namespace mirl41 {

TemporaryTable::TemporaryTable(const heatingdb::DisturbanceTable& table) {
  heatingdb::WriteDisturbanceFile(kTemporaryFile, table);
  present_ = true;
}

TemporaryTable::~TemporaryTable() {
  // An exception leaving a destructor would end the program.
  try {
    Remove();
  } catch (const platform::RunTimeError&) {
    // Leaving the file behind is all that can happen here.
  }
}

heatingdb::DisturbanceTable TemporaryTable::ReadBack(float period) const {
  const heatingdb::DisturbanceTable saved = heatingdb::ReadDisturbanceFile(kTemporaryFile);
  heatingdb::DisturbanceTable resized = heatingdb::NewDisturbanceTable(period);
  // From last hour 48 to 24, hours 0 to 24 are copied.
  const int last = std::min(saved.LastHour(), resized.LastHour());
  for (int hour = 0; hour <= last; ++hour) resized.rows[hour] = saved.rows[hour];
  return resized;
}

void TemporaryTable::Remove() {
  if (!present_) return;
  // Cleared before Kill, so a failed removal is not tried again by the destructor.
  present_ = false;
  platform::Kill(kTemporaryFile);
}

}  // namespace mirl41
