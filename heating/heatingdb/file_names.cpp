/*
 * Wraps the file-name prompts and listings so that blanks and empty directories do not disturb a
 * dialog.
 */
#include "heating/heatingdb/file_names.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/errors.h"

namespace heatingdb {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  // An all-blank answer must leave here, since substr at npos would throw.
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

bool IsNoName(std::string_view name) { return name.empty() || name == "q" || name == "Q"; }

void ListPassingOver(std::string_view pattern) {
  try {
    platform::Files(pattern);
  } catch (const platform::RunTimeError& e) {
    // Only the file-not-found error is swallowed; other run-time errors still reach the caller.
    if (e.code != platform::kErrFileNotFound) throw;
  }
}

std::string TypedName(std::string_view cp866Prompt) {
  return std::string(Trimmed(frame::InputFileName(cp866Prompt)));
}

std::string NameOfTyped(std::string_view typed, std::string_view extension) {
  return frame::CheckedFileName(Trimmed(typed), extension);
}

}  // namespace heatingdb
