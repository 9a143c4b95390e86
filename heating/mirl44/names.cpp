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

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

std::string NameOfTyped(std::string_view typed) {
  return frame::CheckedFileName(Trimmed(typed), kExtension);
}

std::string TypedName(std::string_view cp866Prompt) {
  return std::string(Trimmed(frame::InputFileName(cp866Prompt)));
}

}  // namespace mirl44
