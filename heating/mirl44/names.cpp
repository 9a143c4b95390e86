#include "heating/mirl44/names.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/drive.h"
#include "platform/errors.h"

namespace mirl44 {

bool IsNoName(std::string_view name) { return name.empty() || name == "q" || name == "Q"; }

bool IsCharacteristicsName(std::string_view name) {
  if (name.size() <= kExtension.size()) return false;
  const std::size_t stem = name.size() - kExtension.size();
  std::string ext(name.substr(stem));
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return ext == kExtension && platform::IsDosName(name.substr(0, stem));
}

void ListCharacteristicsFiles() {
  try {
    platform::Files("*.dt2");
  } catch (const platform::RunTimeError& e) {
    if (e.code != platform::kErrFileNotFound) throw;
  }
}

std::string NameOfTyped(std::string_view typed) {
  const std::size_t begin = typed.find_first_not_of(' ');
  const std::size_t end = typed.find_last_not_of(' ');
  std::string_view name = begin == std::string_view::npos ? std::string_view{}
                                                          : typed.substr(begin, end - begin + 1);
  return frame::CheckedFileName(name, kExtension);
}

std::string HandoverText(std::string_view name) {
  return name.empty() ? std::string("\"\"") : std::string(name);
}

}  // namespace mirl44
