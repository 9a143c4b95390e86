/*
 * Narrows number items to single precision and refuses anything but blanks after the last.
 */
#include "heating/heatingdb/file_items.h"

#include <cmath>
#include <limits>

#include "platform/errors.h"
#include "platform/files.h"

namespace heatingdb {

float ReadCell(platform::SeqInput& in) {
  const double v = in.ReadNumber();
  // Negated so that NaN is refused together with infinities and values beyond float range.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) platform::Raise(platform::kErrBadData);
  return static_cast<float>(v);
}

void ExpectEnd(platform::SeqInput& in) {
  while (!in.Eof())
    if (in.ReadLine().find_first_not_of(" \t") != std::string::npos) platform::Raise(platform::kErrBadData);
}

}  // namespace heatingdb
