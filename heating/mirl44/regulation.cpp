// The regulation choices (R on screens K, 1, 3, 5 and 6).
#include <string>
#include <vector>

#include "heating/mirl44/mirl44.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl44 {

namespace {

// One list of choices as data. The position of an option is its digit and also the number stored,
// so reordering options changes what stored values mean.
struct Choice {
  const char* title;
  int titleColumn;
  std::vector<const char*> options;  // option i is chosen by the digit i
  const char* exitLine;
  int exitColour;
};

// Shows the options, the one in force in colour 11; a listed digit chooses
// that option, Esc leaves it as it was.
void Choose(const Choice& choice, float& inForce) {
  platform::Cls();
  platform::Locate(5, choice.titleColumn);
  platform::PrintLn(platform::ToCp866(choice.title));
  platform::PrintLn();
  for (std::size_t i = 0; i < choice.options.size(); ++i) {
    // The stored float is compared with the position; a value that matches no option leaves the
    // whole list in colour 7.
    platform::Color(inForce == static_cast<float>(i) ? 11 : 7);
    platform::PrintLn(platform::ToCp866(choice.options[i]));
  }
  platform::Color(7);
  platform::PrintLn();
  platform::Color(choice.exitColour);
  platform::PrintLn(platform::ToCp866(choice.exitLine));
  platform::Color(7);
  for (;;) {
    const std::string key = platform::WaitKey();
    if (key == platform::keys::KeyEsc) return;
    // The upper bound follows the length of the list: with two options '0' and '1' are taken, and
    // '2' is passed over and the wait goes on. Longer key strings fail the size test.
    if (key.size() == 1 && key[0] >= '0' && key[0] < '0' + static_cast<int>(choice.options.size())) {
      inForce = static_cast<float>(key[0] - '0');
      return;
    }
  }
}

}  // namespace

// Hands Choose a reference to the value in force, so the choice is written in place: a table cell
// for K, 3 and 6, a member for 1 and 5.
void Mirl44::Regulation(char key) {
  switch (key) {
    case 'K':
      Choose({"ВЫБЕРИТЕ СПОСОБ РЕГУЛИРОВАНИЯ РАСХОДА ТОПЛИВА", 10,
              {"Ручное двухпозиционное регулирование                        - 0",
               "Ручное пропорциональное регулирование                       - 1"},
              "Выход - <Esc>", 10},
             table(17, 4));
      break;
    case '1':
      // Works on the copy that RunScreen took from table(18, 2), so the table cell stays as it
      // was.
      Choose({"   ВЫБЕРИТЕ СПОСОБ РЕГУЛИРОВАНИЯ В КОТЕЛЬНОЙ", 10,
              {"Регулирование отсутствует                                   - 0",
               "Ручное управление байпасной линией                          - 1"},
              "Выход - <Esc>", 10},
             boilerHouseChoice_);
      break;
    case '3':
      // With a single option the digit 0 is the one choice; it sets the cell to 0, while Esc keeps
      // what was there.
      Choose({"ВЫБЕРИТЕ СПОСОБ РЕГУЛИРОВАНИЯ В ЦЕНТРАЛЬНОМ ТЕПЛОВОМ ПУНКТЕ", 1,
              {"Регулирование отсутствует                                 - 0"}, "Выход - Esc", 7},
             table(21, 3));
      break;
    case '5':
      Choose({"ВЫБЕРИТЕ СПОСОБ МЕСТНОГО РЕГУЛИРОВАНИЯ В ИНДИВИДУАЛЬНОМ ТЕПЛОВОМ ПУНКТЕ", 1,
              {"Регулирование отсутствует                                 - 0"}, "Выход - <Esc>", 10},
             inletChoice_);
      break;
    case '6':
      Choose({"      ВЫБЕРИТЕ СПОСОБ ИНДИВИДУАЛЬНОГО РЕГУЛИРОВАНИЯ", 1,
              {"Регулирование отсутствует                                 - 0",
               "Ручное регулирование                                      - 1"},
              "Выход - <Esc>", 10},
             table(25, 1));
      break;
    default:
      break;
  }
}

}  // namespace mirl44
