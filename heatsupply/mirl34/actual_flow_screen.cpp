// Key 3: the actual network flow and indoor temperature of a building from
// the network temperatures measured at its inlet.
#include <functional>
#include <string>

#include "heatsupply/mirl34/actual_flow.h"
#include "heatsupply/mirl34/graph_point.h"
#include "heatsupply/mirl34/output_lines.h"
#include "heatsupply/mirl34/screens.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl34 {
namespace {

void TitleLines(const Output& out) {
  out.Line("Определение фактических расходов теплоносителя в тепловой сети перед абонентом"_cp);
  out.Line("                    по измеренным температурам теплоносителя."_cp);
}

// Heads the input dialogue, both at the start and after each pass clears the screen.
void TitleAtRow5() {
  platform::Locate(5, 1);
  TitleLines(kScreen);
  platform::PrintLn();
}

// Supply and return that the temperature graph gives for the actual outdoor temperature, shown
// beside the measured pair.
struct GraphValues {
  float T1g = 0;
  float T2g = 0;
};

// Serves both the screen and the printer, so the two cannot differ in wording or order. The inputs
// and the graph values must be complete before the call.
void InputLines(const Output& out, const FlowInput& in, const GraphValues& g) {
  out.Value("Расчетная температура сетевой воды в подающем трубопроводе, С (95-150)"_cp, in.T1D);
  out.Line("Расчетная температура теплоносителя системы отопления:"_cp);
  out.Value("    в подающем трубопроводе, С "_cp, in.t1D);
  out.Value("    в обратном трубопроводе, С "_cp, in.T2D);
  out.Value("Расчетная отопительная тепловая нагрузка здания, кВт"_cp, in.Qo);
  out.Value("Раcчетная температура наружного воздуха, С     "_cp, in.toD);
  out.Value("Раcчетная температура внутреннего воздуха, С   "_cp, in.tiD);
  out.Value("Расчетная температура в подающем трубопроводе т/с, С "_cp, g.T1g);
  out.Value("Расчетная температура в обратном трубопроводе т/с, С "_cp, g.T2g);
  out.Value("Действительная температура наружного воздуха, С      "_cp, in.tn);
  out.Value("Измеренная температура в подающем трубопроводе т/с, С"_cp, in.T1m);
  out.Value("Измеренная температура в обратном трубопроводе т/с, С"_cp, in.T2m);
}

// The three result lines; measured temperatures without a solution show the
// message in place of the actual flow and indoor temperature.
void ResultLines(const Output& out, const FlowResult& r) {
  out.Picture("Расчетный расход теплоносителя,      ###.## тон/час"_cp, {r.GD});
  if (!r.solved) {
    CalculationImpossible(out);
    return;
  }
  out.Picture("Действительный расход теплоносителя, ###.## тон/час"_cp, {r.G});
  out.Picture("Действительная температура внутреннего воздуха, ###.# С"_cp, {r.ti});
}

// Starts at row 2, not at row 5 like the dialogue: the title, 12 input lines, up to three result
// lines and the blanks between them then end by row 20, leaving room below for the key prompt.
void Show(const FlowInput& in, const GraphValues& g, const FlowResult& r) {
  platform::Cls();
  platform::Locate(2, 1);
  TitleLines(kScreen);
  platform::PrintLn();
  InputLines(kScreen, in, g);
  platform::PrintLn();
  ResultLines(kScreen, r);
}

void Print(const FlowInput& in, const GraphValues& g, const FlowResult& r) {
  kPrinter.Line();
  TitleLines(kPrinter);
  kPrinter.Line();
  InputLines(kPrinter, in, g);
  kPrinter.Line();
  ResultLines(kPrinter, r);
  kPrinter.Line();
}

}  // namespace

// Asks for the design and climate values once and returns at once if either check fails. It then
// repeats the load, the measurements and the result until Esc.
void ActualFlow() {
  platform::Cls();
  TitleAtRow5();
  FlowInput in;
  in.T1D = frame::PromptNumber("Расчетная температура сетевой воды в подающем трубопроводе, С (95-150)"_cp);
  platform::PrintLn("Расчетная температура теплоносителя системы отопления:"_cp);
  in.t1D = frame::PromptNumber(" в подающем трубопроводе, С (95-105)"_cp);
  in.T2D = frame::PromptNumber(" в обратном трубопроводе, С (70)    "_cp);
  if (!FlowDesignValid(in)) return;
  in.toD = frame::PromptNumber("Раcчетная температура наружного воздуха, С       "_cp);
  in.tn = frame::PromptNumber("Действительная температура наружного воздуха, С  "_cp);
  in.tiD = frame::PromptNumber("Раcчетная температура внутреннего воздуха, С (18)"_cp);
  // Must pass before the loop: it guarantees an indoor design temperature above the outdoor one,
  // and the building model divides by that difference.
  if (!FlowClimateValid(in)) return;
  for (;;) {
    // The design and climate values stay; the load and the measurements are
    // asked again at every pass.
    bool shown = false;
    // Fresh in each pass, so a pass that stops early keeps nothing from the one before.
    GraphValues g;
    FlowResult r;
    in.Qo = frame::PromptNumber("Расчетная отопительная тепловая нагрузка здания, кВт"_cp);
    // A load of zero or below skips to the key prompt. It would give a design flow of zero or
    // below, where the flow search cannot start.
    if (in.Qo > 0) {
      // The fourth argument is the mean heating system temperature: 95 and 70 give 82.5. The graph
      // values are shown before the measured ones are asked for, so the user can compare them
      // while typing.
      GraphPoint(in.tiD, in.tn, in.toD, (in.t1D + in.T2D) / 2, in.T1D, in.T2D, g.T1g, g.T2g);
      kScreen.Value("Расчетная температура в подающем трубопроводе т/с, С "_cp, g.T1g);
      kScreen.Value("Расчетная температура в обратном трубопроводе т/с, С "_cp, g.T2g);
      in.T1m = frame::PromptNumber("Измеренная температура в подающем трубопроводе т/с, С"_cp);
      in.T2m = frame::PromptNumber("Измеренная температура в обратном трубопроводе т/с, С"_cp);
      // Equal measured temperatures would put a zero in the divisor of the flow search.
      if (FlowMeasuredValid(in)) {
        // Calls the overload that takes the inputs and computes, not this screen function. The
        // result is shown even when unsolved; the design flow then appears with a message, and
        // this page can be printed too.
        r = mirl34::ActualFlow(in);
        Show(in, g, r);
        shown = true;
      }
    }
    platform::PrintLn();
    // Captures by reference, which holds because the key loop below runs while this pass's values
    // still exist.
    const auto print = [&] { Print(in, g, r); };
    // Without a shown result the print handler is an empty function, as there is no page to print.
    const std::string key =
        frame::ResultKeyLoop("Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <P>"_cp,
                             shown ? std::function<void()>(print) : nullptr);
    // Esc is the only way out of the loop; another returned key clears the screen and starts a new
    // pass with the same design and climate values.
    if (key == platform::keys::KeyEsc) return;
    platform::Cls();
    TitleAtRow5();
  }
}

}  // namespace mirl34
