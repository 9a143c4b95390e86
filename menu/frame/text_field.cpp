// Text fields: a whole line read at a field, and its meaning for a number.
#include <algorithm>

#include "menu/frame/input.h"
#include "menu/frame/typing.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace frame {

std::string ReadTextField(int row, int col) {
  // A place off the screen is held at its edge, as Locate does.
  row = std::clamp(row, 1, platform::TextScreen::kRows);
  col = std::clamp(col, 1, platform::TextScreen::kCols);
  const int colour = platform::CurrentColor();
  platform::Locate(row, col);
  platform::Color(10);
  std::vector<detail::CellPos> typed;
  std::string line;
  try {
    line = detail::TypeOver(detail::ShownRun(row, col), typed);
  } catch (...) {
    platform::Color(colour);
    throw;
  }
  platform::PrintLn();
  platform::Color(colour);
  return line;
}

TextField EditTextField(int row, int col, float& value, const std::function<void()>& help) {
  for (;;) {
    std::string line = ReadTextField(row, col);
    if (help && (line == "H" || line == "h")) {
      help();
      continue;
    }
    if (line == "Q" || line == "q") return TextField::Quit;
    if (line == "0") {
      value = 0;
      return TextField::Zero;
    }
    float v = platform::Store(platform::LeadingNumber(line));
    if (v == 0) return TextField::Kept;
    value = v;
    return TextField::Replaced;
  }
}

}  // namespace frame
