// Key 4: the heat saved by regulation in the cut-off period of the graph.
#include <functional>
#include <string>

#include "heatsupply/mirl34/cutoff_saving.h"
#include "heatsupply/mirl34/output_lines.h"
#include "heatsupply/mirl34/screens.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl34 {
namespace {

void TitleLines(const Output& out) {
  out.Line("Расчет экономии теплоты при использовании средств регулирования в период"_cp);
  out.Line("       'срезки' температурного графика (на територии Украины)."_cp);
}

// Both the prompts and the result page start from this title, so their first line after it falls
// on row 8.
void TitleAtRow5() {
  platform::Cls();
  platform::Locate(5, 1);
  TitleLines(kScreen);
  platform::PrintLn();
}

// The design values; the printout labels the outdoor temperature without the
// screen's padding.
void InputLines(const Output& out, const SavingInput& in) {
  if (out.printer)
    out.Value("Расчетная температура наружного воздуха, С"_cp, in.toD);
  else
    out.Value("Расчетная температура наружного воздуха, С          "_cp, in.toD);
  out.Value("Средняя за отопительный сезон температура наружного воздуха, С"_cp, in.tav);
  out.Value("Расчетная температура внутреннего воздуха зданий, С "_cp, in.tiD);
  out.Line("Расчетные параметры теплоносителя в тепловой сети:"_cp);
  out.Value("    в подающем трубопроводе, С "_cp, in.T1D);
  out.Value("    в обратном трубопроводе, С "_cp, in.T2D);
  out.Value("То же в подающем трубопроводе системы отопления зданий, C"_cp, in.t1D);
}

void SavingLine(const Output& out, const SavingResult& r) {
  out.Picture("Экономия составляет ###.# % годового расхода теплоты на отопление."_cp, {r.E});
}

// The climate pair is checked before the network prompts, so a bad pair ends the questions after
// two answers: -23 and -30 fail because the seasonal mean must lie above the design temperature.
bool Ask(SavingInput& in) {
  in.toD = frame::PromptNumber("Расчетная температура наружного воздуха, С"_cp);
  in.tav = frame::PromptNumber("Средняя за отопительный сезон температура наружного воздуха, С"_cp);
  if (!SavingClimateValid(in)) return false;
  in.tiD = frame::PromptNumber("Расчетная температура внутреннего воздуха зданий, С (18)"_cp);
  platform::PrintLn("Расчетные параметры теплоносителя в тепловой сети:"_cp);
  in.T1D = frame::PromptNumber(" в подающем трубопроводе, С(110-150)"_cp);
  in.T2D = frame::PromptNumber(" в обратном трубопроводе, С(70)     "_cp);
  in.t1D = frame::PromptNumber("То же в подающем трубопроводе системы отопления зданий, C(95)"_cp);
  return SavingNetworkValid(in);
}

// Runs only after a solved calculation, since the screen passes it on only then. The printout is
// 14 lines, of which the design values take seven.
void Print(const SavingInput& in, const SavingResult& r) {
  kPrinter.Line();
  TitleLines(kPrinter);
  kPrinter.Line();
  InputLines(kPrinter, in);
  kPrinter.Line();
  SavingLine(kPrinter, r);
  kPrinter.Line();
}

}  // namespace

// Each pass asks for all six values again, as the input and result are created inside the loop. A
// failed check shows no message and goes straight to the key hint, while a failed search is
// reported first.
void CutoffSaving() {
  for (;;) {
    TitleAtRow5();
    SavingInput in;
    SavingResult r;
    bool shown = false;
    if (Ask(in)) {
      r = mirl34::CutoffSaving(in);
      if (r.solved) {
        // The prompts are cleared and the same values are listed again above the result.
        TitleAtRow5();
        InputLines(kScreen, in);
        platform::PrintLn();
        SavingLine(kScreen, r);
        shown = true;
      } else {
        CalculationImpossible(kScreen);
      }
    }
    platform::PrintLn();
    // The lambda holds references to this pass's input and result, which stay alive until the key
    // loop below has returned.
    const auto print = [&] { Print(in, r); };
    // An empty function instead of the print action means that P prints nothing when no result is
    // shown.
    const std::string key =
        frame::ResultKeyLoop("Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <P>"_cp,
                             shown ? std::function<void()>(print) : nullptr);
    // Any other key that ends the key loop starts a new calculation.
    if (key == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl34
