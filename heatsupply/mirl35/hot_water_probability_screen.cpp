// Key 6: the design second and hourly flows of hot water from the
// probability that the fixtures are in use.
#include "heatsupply/mirl35/fixtures.h"
#include "heatsupply/mirl35/hot_water_flow.h"
#include "heatsupply/mirl35/report.h"
#include "heatsupply/mirl35/screens.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl35 {
namespace {

// Pads by bytes, which match screen columns because CP866 holds one byte per character; UTF-8 text
// would come out short. A string already at or over the width comes back uncut and would push the
// next column right.
std::string Padded(std::string cp866, std::size_t width) {
  if (cp866.size() < width) cp866.append(width - cp866.size(), ' ');
  return cp866;
}

// One row of the fixture table in the columns of its header.
std::string FixtureRow(const Fixture& f) { return Padded(platform::ToCp866(f.name), 37) + platform::ToCp866(f.cells); }

// The rule under the header runs 37 dashes to its first divider, the width FixtureRow pads names
// to, so the two must change together. The screen is not cleared again before the next two
// prompts, which are answered with the table in view.
void ShowFixtureTable() {
  platform::Cls();
  platform::PrintLn("      Водоразборные приборы          │ Расход  │Значение│ Dy  │"_cp);
  platform::PrintLn("                                     │воды, л/с│коеф-та │ мм. │"_cp);
  platform::PrintLn("─────────────────────────────────────┼─────────┼────────┼─────┤"_cp);
  for (const Fixture& f : kFixtures) platform::PrintLn(FixtureRow(f));
  platform::PrintLn();
}

}  // namespace

// Asks in stages, entering the next one when the values so far are positive. A refused value drops
// straight to the closing hint with nothing computed.
void HotWaterByProbability(const ProbabilityTableNP& tableNP, const ProbabilityTablePN& tablePN) {
  const std::vector<std::string> title = {
      "    ОПРЕДЕЛЕНИЕ РАСХОДОВ ГОРЯЧЕЙ ВОДЫ С УЧЕТОМ ВЕРОЯТНОСТИ ИСПОЛЬЗОВАНИЯ "_cp,
      "                        ВОДОРАЗБОРНЫХ ПРИБОРОВ"_cp};
  do {
    ShowTitle(title);
    // Inputs, report and flag are made anew on each pass, so a refused entry cannot show or print
    // the previous pass's figures.
    HotWaterFlowInput in;
    Report r;
    bool computed = false;
    in.U = frame::PromptNumber("Количество потребителей горячей воды, чел"_cp);
    if (in.U > 0) {
      ShowConsumerHelp("help5.txt", "Норма расхода воды потребителем в час наибольшего водопотребления, л?"_cp);
      platform::Locate(5, 1);
      in.qhr = frame::PromptNumber("Норма расхода воды потребителем в час наибольшего водопотребления, л"_cp);
      in.N = frame::PromptNumber("Общее кол-во водоразборных приборов, шт"_cp);
      if (in.qhr > 0 && in.N > 0) {
        ShowFixtureTable();
        in.q0 = frame::PromptNumber("Расход горячей воды одним водоразборным прибором, л/с "_cp);
        in.k = frame::PromptNumber("Коеффициент использования водоразборного прибора "_cp);
        // Together with the tests above, this gives HotWaterFlow the positive inputs it needs, as
        // it divides by N * q0 * 3600. With U = 100, qhr = 10, N = 50 and q0 = 0.2, P = 1000 /
        // 36000, about 0.028; that is not above 0.1, so the N·P table is used.
        if (in.k <= 1 && in.k > 0 && in.q0 > 0) {
          const HotWaterFlowResult flow = HotWaterFlow(in, tableNP, tablePN);
          r.title = title;
          r.inputs = {{"Количество потребителей горячей воды, чел             "_cp, in.U,
                       "Количество потребителей горячей воды, чел"_cp},
                      {"Норма расхода воды потребителем в час наибольшего водопотребления, л"_cp, in.qhr, ""},
                      {"Общее кол-во водоразборных приборов, шт               "_cp, in.N,
                       "Общее кол-во водоразборных приборов, шт"_cp},
                      {"Расход горячей воды одним водоразборным прибором, л/с "_cp, in.q0, ""},
                      {"Коеффициент использования водоразборного прибора      "_cp, in.k,
                       "Коеффициент использования водоразборного прибора "_cp}};
          // Filled even when no coefficient was found; the flows are then 0, and the warning set
          // below makes the report skip these lines.
          r.results = {{"Секундный расход горячей воды, л/с              "_cp, flow.q,
                        "Секундный расход горячей воды, л/с"_cp},
                       {"Максимальный часовой расход горячей воды, м3/час"_cp, flow.qh, ""}};
          // An N·P beyond the table has no coefficient: the flows are not
          // shown at all rather than computed from a coefficient of 0.
          if (!flow.found)
            r.warning = LabelledValue("Нет табличного значения вероятности соответствующей NP="_cp, flow.NP);
          ShowReport(r);
          computed = true;
        }
      }
    }
    if (!ContinueOrLeave("Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>"_cp,
                         computed ? &r : nullptr))
      return;
  } while (true);
}

}  // namespace mirl35
