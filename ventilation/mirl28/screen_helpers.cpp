#include "ventilation/mirl28/screen_helpers.h"

#include <string>

#include "platform/console.h"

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

}  // namespace mirl28
