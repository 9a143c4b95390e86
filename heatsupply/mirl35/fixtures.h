// The water fixtures shown before the flow of one fixture is asked: the
// user reads the flow (l/s), the use coefficient and the nominal bore (mm)
// off it; nothing is chosen from it.
#pragma once
#include <array>

namespace mirl35 {

struct Fixture {
  const char* name;   // UTF-8, padded to 37 characters on the screen
  const char* cells;  // UTF-8, the flow, coefficient and bore columns
};

inline constexpr std::array<Fixture, 17> kFixtures = {{
    {"Смеситель умывальника", "│  0.07   │  0.32  │ 15  │"},
    {"Смеситель мойки", "│  0.14   │  0.2   │ 15  │"},
    {"Смеситель душа", "│  0.1    │  0.42  │ 15  │"},
    {"Смеситель ванны", "│  0.2    │  0.28  │ 15  │"},
    {"Смеситель ножной ванны", "│  0.08   │  0.6   │ 15  │"},
    {"Душ в групповых установках", "│  0.2    │  0.5   │ 15  │"},
    {"Смеситель полудуша", "│  0.1    │  0.6   │ 15  │"},
    {"Кран раковины", "│  0.2    │  0.2   │ 15  │"},
    {"Кран мойки", "│  0.2    │  0.39  │15-20│"},
    {"Кран водоразборной колонки в мыльной", "│  0.4    │  0.7   │ 20  │"},
    {"Кран ванны в мыльной", "│  0.4    │  0.23  │ 20  │"},
    {"Смеситель контрастного микробассейна", "│  0.2    │  0.2   │ 15  │"},
    {"Кран оздоровительной ванны", "│  0.4    │  0.34  │ 20  │"},
    {"Смеситель оздоровительного душа", "│  0.5    │  0.9   │20-25│"},
    {"Смеситель детского бассейна с душем", "│  0.2    │  0.17  │ 15  │"},
    {"Посудомоечная машина", "│  0.3    │  1.0   │ 20  │"},
    {"Моечная ванна", "│  0.3    │  1.0   │ 20  │"},
}};

}  // namespace mirl35
