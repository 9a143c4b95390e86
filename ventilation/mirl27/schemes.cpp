// The schemes of the two- and three-span workshops on their outdoor screens:
// lanterns with the upper-zone exhaust (Lвз), the neutral zones (hнз), the
// supply through the lower openings (Lпр) and the openings between spans.
#include <iterator>

#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl27/schemes.h"

namespace mirl27 {
namespace {

const char* const kTwoSpanScheme[] = {
    R"(              ┌─────┐    tн     ┌─────┐   )",
    R"(         Lвз  │     │           │     │  Lвз)",
    R"(          <─  /     \           /     \  ─>)",
    R"(        ┌─────┘     └─────┬─────┘     └─────┐ )",
    R"(        │       tвз       │  hнз    tвз     │ )",
    R"(        │ hнз             │-----------------│ )",
    R"(        │-----------------│                 │ )",
    R"(   Lпр  │                 │                 │ Lпр )",
    R"(     ─> /       tрз       ─>                \ <─)",
    R"(────────┴───────────────────────────────────┴────────)",
    R"(                I цех             II цех   )",
};

const char* const kThreeSpanScheme[] = {
    R"(              ┌─────┐    tз     ┌─────┐           ┌─────┐ )",
    R"(         Lвз  │     │           │     │           │     │ Lвз)",
    R"(          <─  /     \           /     \           /     \ ─>)",
    R"(        ┌─────┘     └─────┬─────┘     └─────┬─────┘     └──────┐    )",
    R"(        │                 │  hнз            │                  │ )",
    R"(        │ hнз             │-----------------│   hнз            │  )",
    R"(        │-----------------│                 │------------------│  )",
    R"(   Lпр  │                 │                 │                  │  Lпр )",
    R"(     ─> /                 ─>               <─                  \ <─)",
    R"(────────┴──────────────────────────────────────────────────────┴────────)",
    R"(               I цех            II цех            III цех)",
};

// The lines are stored in the source encoding and converted one by one while printing. The count
// is passed separately because an array handed over as a pointer loses its size.
void PrintLines(const char* const* lines, int count) {
  for (int i = 0; i < count; ++i) platform::PrintLn(platform::ToCp866(lines[i]));
}

}  // namespace

// The row count comes from the array, but a row added there also moves whatever the caller prints
// below.
void TwoSpanScheme() { PrintLines(kTwoSpanScheme, std::size(kTwoSpanScheme)); }
void ThreeSpanScheme() { PrintLines(kThreeSpanScheme, std::size(kThreeSpanScheme)); }

}  // namespace mirl27
