#include "ventilation/mirl28/screen_helpers.h"

#include <optional>
#include <string>

#include "platform/arith.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace mirl28 {

void NextPrintZone() {
  const int col = platform::Pos();
  const int next = ((col - 1) / 14 + 1) * 14 + 1;
  if (next > 80) {
    platform::PrintLn();
    return;
  }
  platform::Print(std::string(static_cast<std::size_t>(next - col), ' '));
}

float AskNumberNoQuestion(std::string_view prompt) {
  for (;;) {
    platform::Print(prompt);
    const std::optional<double> v = platform::ParseNumber(platform::LineInput());
    if (v) return platform::Store(*v);
  }
}

}  // namespace mirl28
