// Key 2: the raised temperature graph that also serves two-stage sequential
// hot-water heaters.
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
  static const std::string title = "РАСЧЕТ ПАРАМЕТРОВ ПОВЫШЕННОГО ТЕМПЕРАТУРНОГО ГРАФИКА"_cp;
  return title;
}

// Unlike the heating graph, the supply shown here is the raised T1cr, which lies above or below 70
// °C by delta - delta2.
void CutoffLines(const Output& out, const Raised& s) {
  out.Line("Параметры в точке 'срезки' температурного графика:"_cp);
  out.Picture(" температура наружного воздуха, ###.# С"_cp, {s.cutoff.tcut});
  out.Picture(" температура теплоносителя в подающем трубопроводе, ###.# С"_cp, {s.T1cr});
  out.Picture(" температура теплоносителя в обратном трубопроводе, ###.# С"_cp, {s.T2cr});
}

// Asks everything after the network temperatures; false when a check fails.
bool AskRest(GraphInput& in, RaisedInput& r) {
  r.th = frame::PromptNumber("Температура горячей воды, С (40-60)"_cp);
  r.tc = frame::PromptNumber("Температура холодной воды, С (5-15)"_cp);
  // Each group is checked as soon as it is complete, so a wrong answer stops the questions there
  // and the later fields keep their zeros.
  if (!RaisedWaterValid(r)) return false;
  in.to = frame::PromptNumber("Раcчетная температура наружного воздуха, С      "_cp);
  in.ti = frame::PromptNumber("Рачетная температура внутреннего воздуха, С (18)"_cp);
  if (!RaisedClimateValid(in)) return false;
  r.Qo = frame::PromptNumber("Расчетный расход теплоты на отопление, кВт            "_cp);
  r.Qh = frame::PromptNumber("Расчетный расход теплоты на горячее водоснабжение, кВт"_cp);
  // The loads come last; Qo must be positive because RaisedCutoff divides by it.
  return RaisedLoadsValid(r);
}

void Show(const GraphInput& in, const RaisedInput& r, const Raised& s) {
  platform::Cls();
  platform::Locate(1, 1);
  platform::PrintLn(Title());
  CutoffLines(kScreen, s);
  GraphTableHeader(kScreen);
  // The screen uses 3 °C steps and the printout 1 °C, both from the cut-off already found.
  GraphTableRows(kScreen, RaisedGraphRows(in, r, s, 3));
}

void Print(const GraphInput& in, const RaisedInput& r, const Raised& s) {
  kPrinter.Line();
  kPrinter.Line(Title());
  PrintGraphInputs(in);
  kPrinter.Line();
  CutoffLines(kPrinter, s);
  kPrinter.Line();
  GraphTableHeader(kPrinter);
  GraphTableRows(kPrinter, RaisedGraphRows(in, r, s, 1));
  kPrinter.Line();
}

}  // namespace

// One pass asks, calculates, shows and waits for a key; Esc leaves and Enter begins again with
// empty inputs. The result is shown, and printing enabled, only when the cut-off was found and the
// raised return stays above the cold water.
void RaisedGraph() {
  for (;;) {
    platform::Cls();
    platform::Locate(5, 5);
    platform::PrintLn(Title());
    platform::PrintLn();
    GraphInput in;
    RaisedInput r;
    AskGraphNetworkTemperatures(in);
    bool shown = false;
    Raised s;
    // The order matters: AskRest puts its prompts on the screen only when the network temperatures
    // are valid.
    if (NetworkTemperaturesValid(in) && AskRest(in, r)) {
      s = RaisedCutoff(in, r);
      // This must be tested before possible, because the raised values are derived from the
      // cut-off and mean nothing when the search for it failed.
      if (!s.cutoff.solved) {
        CalculationImpossible(kScreen);
      } else if (!s.possible) {
        // The cut-off exists here, but the return lowered by delta2 would not be above the cold
        // water.
        platform::PrintLn("Расчет графика невозможен! Измените исходные данные."_cp);
        platform::PrintLn();
      } else {
        Show(in, r, s);
        shown = true;
      }
    }
    // Captures by reference, so the printout uses the same inputs and cut-off values as the table
    // on the screen.
    const auto print = [&] { Print(in, r, s); };
    const std::string key =
        frame::ResultKeyLoop("Для продолжения нажмите <Enter>, для выхода - <Esc>, для печати - <P>"_cp,
                             shown ? std::function<void()>(print) : nullptr, {}, kGraphHintLineEnd);
    if (key == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl34
