/*
 * Steps the console cursor through print zones and shows a coloured warning, then sets colour 7
 * again.
 */
#include "ventilation/mirl28/screen_helpers.h"

#include <string>

#include "platform/console.h"
#include "platform/cp866.h"

namespace mirl28 {

void NextPrintZone() {
  const int col = platform::Pos();
  // Columns 1 to 14 give 15; column 71 gives 85, past 80, so the line ends.
  const int next = ((col - 1) / 14 + 1) * 14 + 1;
  if (next > 80) {
    platform::PrintLn();
    return;
  }
  platform::Print(std::string(static_cast<std::size_t>(next - col), ' '));
}

void NotFinishedNote(int line, int column) {
  platform::Locate(line, column);
  platform::Color(12);
  platform::Print("Расчет не закончен! Повторите расчет."_cp);
  platform::Color(7);
}

}  // namespace mirl28
