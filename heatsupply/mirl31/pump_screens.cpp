/*
 * Lets the user look at and replace the pump curves stored in the table. The rows are walked from
 * the top: each booster met on the way gets a question, and the walk ends at the first heat
 * source. A Y leads to PumpCurveInput, which fits a curve through three measured points and
 * overwrites the row's coefficients.
 */
#include "heatsupply/mirl31/pump_screens.h"

#include "heatsupply/mirl31/columns.h"
#include "heatsupply/mirl31/pump_chart.h"
#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "common/network/three_point_fit.h"

namespace mirl31 {

void WaitForEnter() {
  platform::PrintLn();
  platform::Print("Для продолжения работы нажмите <Enter>"_cp);
  platform::LineInput(true);
}

void PumpCurveInput(HeatNetwork& net, int row) {
  static const char* const kPrompts[3] = {
      "Введите значения dP1(кПа), G1(кг/с)",
      "Введите значения dP2(кПа), G2(кг/с)",
      "Введите значения dP3(кПа), G3(кг/с)",
  };
  platform::PrintLn();
  network::CurvePoint p[3];
  for (int k = 0; k < 3; ++k) {
    const std::vector<float> v = frame::PromptNumbers(platform::ToCp866(kPrompts[k]), 2);
    // The user types pressure first, but a curve point holds the flow first and the pressure in
    // Pa: 250 kPa and 30 kg/s become {30, 250000}.
    p[k] = {v[1], platform::Store(v[0] * 1000.0)};
  }
  // Two points at the same flow do not determine a curve. The row keeps its old coefficients, and
  // the method returns without asking again.
  if (!network::DistinctAbscissae(p[0], p[1], p[2])) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Не выполнено условие G1><G2><G3. Повторите ввод"_cp);
    WaitForEnter();
    return;
  }
  const network::CurveCoefficients k = network::FitThreePointCurve(p[0], p[1], p[2]);
  net.table(row, PumpC) = k.c;
  net.table(row, PumpB) = k.b;
  net.table(row, PumpA) = k.a;
  // Shown from the table, so the user sees the coefficients just stored.
  PumpCurveChart(net.table, row);
}

namespace {

enum class Answer { Yes, No };

// One pump's screen: Y or N answers it, G shows the chart and the screen again.
Answer PumpQuestion(const network::SectionTable& t, int row, const std::string& title,
                    const std::string& question) {
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(title + platform::FreeFormat(row));
    platform::PrintLn();
    platform::PrintLn(question);
    platform::PrintLn("Просмотр графика - G"_cp);
    for (;;) {
      const std::string key = platform::InKey();
      if (frame::IsLetter(key, 'N')) return Answer::No;
      if (frame::IsLetter(key, 'Y')) return Answer::Yes;
      if (frame::IsLetter(key, 'G')) {
        PumpCurveChart(t, row);
        // Leaves only the key loop; the outer loop then redraws the question, which the chart has
        // wiped from the screen.
        break;
      }
    }
  }
}

}  // namespace

void PumpCharacteristicsScreen(HeatNetwork& net) {
  const network::SectionTable& t = net.table;
  platform::Cls();
  platform::Locate(5, 1);
  for (int i = 1; i <= net.RowCount(); ++i) {
    if (IsEmpty(t, i)) continue;
    if (IsBooster(t, i)) {
      if (PumpQuestion(t, i, "Повысительный насос на участке N"_cp,
                       "Будем коректировать? Y-да / N-нет"_cp) == Answer::Yes)
        PumpCurveInput(net, i);
    } else if (IsSource(t, i)) {
      if (PumpQuestion(t, i, "Источник теплоты на участке N"_cp,
                       "Будем коректировать?  Y-да / N-нет"_cp) == Answer::Yes)
        PumpCurveInput(net, i);
      // Returns whatever the answer was, so the message below the loop appears only when the table
      // has no source row. Boosters in rows after the source are not asked about.
      return;
    }
  }
  platform::Color(4);
  platform::PrintLn("Не введена строка насосов. Её шифр Nа=0, Nв>0."_cp);
  // Back to the normal text colour before the prompt, so that red stays limited to the message.
  platform::Color(7);
  frame::ContinuePrompt("Для возврата в главное меню нажмите Enter."_cp);
}

}  // namespace mirl31
