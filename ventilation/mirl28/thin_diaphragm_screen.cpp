#include "ventilation/mirl28/screens.h"

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl28/diaphragms.h"

namespace mirl28 {

namespace {

// Asks again until the value passes the test.
float Ask(const std::string& prompt, bool (*ok)(float)) {
  for (;;) {
    const float v = frame::PromptNumber(prompt);
    if (ok(v)) return v;
  }
}

}  // namespace

void ThinDiaphragmCalculator() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("     Расчет тонкой диафрагмы"_cp);
  platform::PrintLn();
  // A duct and a flow are needed to size anything; a loss cannot be negative.
  const float d =
      static_cast<float>(Ask("Диаметр воздуховода, мм"_cp, [](float v) { return v > 0; }) / 1000.0);
  const float l = Ask("Расход воздуха, м3/час"_cp, [](float v) { return v > 0; });
  const float dp = Ask("Необходимые потери давления, Па"_cp, [](float v) { return v >= 0; });
  const ThinDiaphragm result = ThinDiaphragmFor(d, l, dp);
  platform::PrintLn();
  platform::PrintLn("Внутренний диаметр диафрагмы, мм"_cp + platform::FreeFormat(result.innerDiameter * 1000.0));
  platform::PrintLn("Скорость воздуха во внутреннем сечении диафрагм, м/сек"_cp + platform::FreeFormat(result.innerVelocity));
  platform::PrintLn();
  frame::ContinuePrompt("Для продолжения нажмите любую клавишу"_cp, true);
}

}  // namespace mirl28
