#include "heating/mirl41/dialogs.h"

#include <optional>
#include <vector>

#include "menu/frame/handover.h"
#include "menu/frame/input.h"
#include "menu/frame/typing.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace mirl41 {

bool IsNoName(std::string_view name) { return name.empty() || name == "q" || name == "Q"; }

void ListOrPassOver(std::string_view pattern) {
  try {
    platform::Files(pattern);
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

std::string TypedName(std::string_view cp866Prompt) {
  return std::string(Trimmed(frame::InputFileName(cp866Prompt)));
}

std::string NameOfTyped(std::string_view typed, std::string_view extension) {
  return frame::CheckedFileName(Trimmed(typed), extension);
}

void BlankRow(int row) {
  platform::Locate(row, 1);
  platform::Print(std::string(80, ' '));
  platform::Locate(row, 1);
}

void StartInObjekts(const std::function<void()>& writeHandover, std::string_view program) {
  writeHandover();
  try {
    platform::ChDir(kObjektsDirectory);
    platform::Run(program);
  } catch (const platform::RunTimeError&) {
    try {
      platform::Kill(frame::kHandoverPath);
    } catch (const platform::RunTimeError&) {
      // Already gone; nothing to tidy.
    }
    throw;
  }
}

}  // namespace mirl41
