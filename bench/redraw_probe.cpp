// A screen like the main menu on the real terminal, for measuring what the
// display sends: "r" clears the screen and prints the same again (nothing
// should reach the terminal), "c" changes one row, Esc ends.
#include <string>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/terminal.h"

namespace {

void Draw(bool changed) {
  using namespace platform;
  Cls();
  Locate(5, 1);
  PrintLn("     РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ"_cp);
  PrintLn();
  PrintLn("Раздел теплотехники помещения      - 1 "_cp);
  PrintLn(changed ? "Раздел вентиляции  (выбран)        - 2 "_cp : "Раздел вентиляции                  - 2 "_cp);
  PrintLn("Раздел теплоснабжения              - 3"_cp);
  PrintLn("Раздел отопления                   - 4"_cp);
  PrintLn("Pаздел кондиционирования           - 5"_cp);
  PrintLn("Раздел газоснабжения               - 6"_cp);
  PrintLn("Раздел теплогенерирующих установок - 7"_cp);
  PrintLn();
  Color(10);
  PrintLn("Выход - <Esc>"_cp);
  PrintLn();
  Color(7);
  Print("Для выбора режима работы нажмите соответствующую клавишу"_cp);
}

}  // namespace

int main(int, char** argv) {
  platform::RealSystem s(argv[0]);
  Draw(false);
  for (;;) {
    std::string k = platform::InKey();
    if (k == "\x1b") return 0;
    if (k == "r") Draw(false);
    if (k == "c") Draw(true);
  }
}
