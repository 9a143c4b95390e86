// Key 1: the heating temperature graph with its cut-off point.
#include <vector>

#include "heatsupply/mirl34/graph_table.h"
#include "heatsupply/mirl34/screens.h"
#include "heatsupply/mirl34/temperature_graphs.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl34 {
namespace {

const std::string& Title() {
  static const std::string title = "РАСЧЕТ ПАРАМЕТРОВ ОТОПИТЕЛЬНОГО ГРАФИКА"_cp;
  return title;
}

// The wide form pads the outdoor temperature so that its digits stand under one another with the
// two lines below.
void CutoffLines(const Output& out, const Cutoff& c, bool wide) {
  out.Line("Параметры в точке 'срезки' температурного графика:"_cp);
  if (wide)
    out.Picture(" температура наружного воздуха,                     ###.# С"_cp, {c.tcut});
  else
    out.Picture(" температура наружного воздуха, ###.# С"_cp, {c.tcut});
  // The supply comes from the constant, not from the search, because the cut-off is defined as the
  // point where the supply has this value.
  out.Picture(" температура теплоносителя в подающем трубопроводе, ###.# С"_cp, {kCutoffSupply});
  out.Picture(" температура теплоносителя в обратном трубопроводе, ###.# С"_cp, {c.T2cut});
}

void Show(const GraphInput& in, const Cutoff& c) {
  platform::Cls();
  platform::Locate(1, 10);
  platform::PrintLn(Title());
  CutoffLines(kScreen, c, true);
  GraphTableHeader(kScreen);
  // Steps of 3 °C keep the table short: from -23 with an indoor 18 it has 11 rows, the last at 7
  // °C.
  GraphTableRows(kScreen, HeatingGraphRows(in, 3));
}

void Print(const GraphInput& in, const Cutoff& c) {
  kPrinter.Line();
  kPrinter.Line(Title());
  kPrinter.Line();
  PrintGraphInputs(in);
  CutoffLines(kPrinter, c, false);
  kPrinter.Line();
  GraphTableTop(kPrinter);
  GraphTableHeader(kPrinter);
  // The rows are calculated again at 1 °C steps, so the same case from -23 to 8 gives 32 rows on
  // paper.
  GraphTableRows(kPrinter, HeatingGraphRows(in, 1));
  kPrinter.Line();
}

}  // namespace

// Asks, calculates and waits for a key until Esc. The climate prompts come only after the network
// temperatures have passed their check; a failed check leads to the key hint without a message.
void HeatingGraph() {
  for (;;) {
    platform::Cls();
    platform::Locate(5, 10);
    platform::PrintLn(Title());
    platform::PrintLn();
    GraphInput in;
    AskGraphNetworkTemperatures(in);
    bool shown = false;
    // Declared outside the checks because the print action below refers to it on every path.
    Cutoff c;
    if (NetworkTemperaturesValid(in)) {
      in.to = frame::PromptNumber("Раcчетная температура наружного воздуха, С       "_cp);
      in.ti = frame::PromptNumber("Раcчетная температура внутреннего воздуха, С (18)"_cp);
      if (HeatingClimateValid(in)) {
        c = HeatingCutoff(in);
        // An unsolved cut-off also suppresses the table, although the rows themselves do not
        // depend on it.
        if (c.solved) {
          Show(in, c);
          shown = true;
        } else {
          CalculationImpossible(kScreen);
        }
      }
    }
    // Without a result there is nothing to print.
    const auto print = [&] { Print(in, c); };
    const std::string key =
        frame::ResultKeyLoop("Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>"_cp,
                             shown ? std::function<void()>(print) : nullptr, {}, kGraphHintLineEnd);
    // Enter leads back to the top, where all design values are asked afresh.
    if (key == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl34
