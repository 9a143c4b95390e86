/*
 * Holds the parts that the two graph screens share: the table, the prompts for the network
 * temperatures and the printed list of design values. The table functions write to whichever
 * output they are given, while the prompts use the screen and PrintGraphInputs the printer.
 */
#include "heatsupply/mirl34/graph_table.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"

namespace mirl34 {

// The heating graph's printout draws this line; the raised graph's starts with the header.
void GraphTableTop(const Output& out) {
  out.Line("──────────────────┬──────────────────────────┬──────────────────────────┐"_cp);
}

void GraphTableHeader(const Output& out) {
  out.Line("Tемпература наруж-│Tемпература теплоносителя │Tемпература теплоносителя │"_cp);
  out.Line("ного воздуха, С   │в подающем трубопроводе, C│в обратном трубопроводе, C│"_cp);
  out.Line("──────────────────┼──────────────────────────┼──────────────────────────┤"_cp);
}

void GraphTableRows(const Output& out, const std::vector<GraphRow>& rows) {
  // The column bars must stay in line with those of the header. The string is built once, on the
  // first call.
  static const std::string picture =
      "      ###.#       │          ###.#           │           ###.#          │"_cp;
  for (const GraphRow& row : rows) out.Picture(picture, {row.tn, row.T1, row.T2});
}

// The answers are stored unchecked; both screens pass them to NetworkTemperaturesValid next.
void AskGraphNetworkTemperatures(GraphInput& in) {
  in.T1D = frame::PromptNumber("Расчетная температура сетевой воды в подающем трубопроводе, С (95-150)"_cp);
  platform::PrintLn("Расчетная температура теплоносителя системы отопления:"_cp);
  in.t1 = frame::PromptNumber(" в подающем трубопроводе, С (95-105)"_cp);
  in.t2 = frame::PromptNumber(" в обратном трубопроводе, С (70)    "_cp);
}

void PrintGraphInputs(const GraphInput& in) {
  kPrinter.Value("Расчетная температура сетевой воды в подающем трубопроводе, С"_cp, in.T1D);
  kPrinter.Line("Расчетная температура теплоносителя системы отопления:"_cp);
  kPrinter.Value("   в подающем трубопроводе, С"_cp, in.t1);
  kPrinter.Value("   в обратном трубопроводе, С"_cp, in.t2);
  kPrinter.Value("Раcчетная температура наружного воздуха, С  "_cp, in.to);
  kPrinter.Value("Раcчетная температура внутреннего воздуха, С"_cp, in.ti);
}

}  // namespace mirl34
