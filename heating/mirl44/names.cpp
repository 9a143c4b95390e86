/*
 * Tells whether a name is a stem that IsDosName accepts followed by ".dt2", in either letter case.
 */
#include "heating/mirl44/names.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/drive.h"
#include "platform/errors.h"

namespace mirl44 {

bool IsCharacteristicsName(std::string_view name) {
  // A bare ".dt2" has no stem and is refused; this also keeps the subtraction below from wrapping.
  if (name.size() <= kExtension.size()) return false;
  const std::size_t stem = name.size() - kExtension.size();
  std::string ext(name.substr(stem));
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return ext == kExtension && platform::IsDosName(name.substr(0, stem));
}

}  // namespace mirl44
