// The two reference tables of local resistance coefficients (КМС) of
// aeration openings, and the small printing helpers of the screens.
#include <iterator>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl27/screens.h"

namespace mirl27 {
namespace {

void PrintTable(const char* const* lines, int count) {
  platform::Cls();
  platform::Locate(3, 1);
  for (int i = 0; i < count; ++i) platform::PrintLn(platform::ToCp866(lines[i]));
  platform::PrintLn();
}

const char* const kWindowSashes[] = {
    "│       Створка        │ h/b │Значения  КМС при угле открытия створки│",
    "│                      │     │  15   │  30   │  45   │  60   │  90   │",
    "├──────────────────────┼─────┼───────┼───────┼───────┼───────┼───────┤",
    "│Одинарная верхне-     │  0  │ 30.8  │  9.2  │  5.2  │  3.5  │  2.6  │",
    "│подвесная             │ 0.5 │ 20.6  │  6.9  │   4   │  3.2  │  2.6  │",
    "│                      │  1  │  16   │  5.7  │  3.7  │  3.1  │  2.6  │",
    "│Одинарная средне-     │  0  │  59   │  13.6 │  6.6  │  3.2  │  2.7  │",
    "│подвесная             │  1  │ 45.3  │  11.1 │  5.2  │  3.2  │  2.4  │",
    "│Двойная верхне-       │ 0.5 │ 30.8  │  9.8  │  5.2  │  3.5  │  2.4  │",
    "│подвесная             │  1  │ 14.8  │  4.9  │  3.8  │  3.0  │  2.4  │",
    "│Аерационные ворота    │     │       │       │       │       │  2.4  │",
};

const char* const kLanterns[] = {
    "│       Створка        │ h  │Значения КМС при угле открытия створки│",
    "│                      │ м  │   35    │   55    │   70    │   90   │",
    "├──────────────────────┼────┼─────────┼─────────┼─────────┼────────┤",
    "│П-образный фонарь со  │<1.5│   9.4   │   4.6   │   3.5   │   3.1  │",
    "│cтворками на вертикаль│ >2 │   7.6   │   3.7   │   2.8   │   2.5  │",
    "│ной оси               │    │         │         │         │        │",
    "│То же с ветрозащитными│<1.5│  15.2   │   7.4   │   5.6   │   5    │",
    "│панелями              │ >2 │  12.2   │   5.9   │   4.5   │   4    │",
    "│П-образный фонарь с   │    │         │         │         │        │",
    "│верхнеподвесными      │    │         │         │         │        │",
    "│створками             │    │   8.9   │   5.9   │   3.8   │   3.4  │",
    "│То же с ветрозащитными│    │         │         │         │        │",
    "│панелями              │    │  11.5   │   7.1   │   5.9   │   5.3  │",
};

}  // namespace

// Window sashes (the lower openings), by the sash ratio h/b and the opening
// angle.
void LowerOpeningResistanceTable() { PrintTable(kWindowSashes, std::size(kWindowSashes)); }

// П-shaped lanterns (the upper openings), by the sash height and the angle.
void UpperOpeningResistanceTable() { PrintTable(kLanterns, std::size(kLanterns)); }

void ShowField(int row, std::string_view label, float value) {
  platform::Locate(row, 1);
  platform::Print(label);
  frame::ShowValue(value);
}

void ShowLine(std::string_view label, float value) {
  platform::Print(label);
  frame::ShowValue(value);
  platform::PrintLn();
}

void ColouredLine(int colour, std::string_view text) {
  platform::Color(colour);
  platform::PrintLn(text);
  platform::Color(7);
}

// 0 keeps the old value, as every temperature field does; -273 and below
// would make the air density infinite or negative.
bool Temperature(float t) { return t != 0 && t > -273; }

}  // namespace mirl27
