// Key 7: the plane-jet distributor ВПК.
#include <cmath>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/arith.h"
#include "platform/numbers.h"
#include "ventilation/mirl22/plane_jet.h"
#include "ventilation/mirl22/screens.h"
#include "ventilation/mirl22/shared/reference_screens.h"
#include "ventilation/mirl22/shared/report.h"

namespace mirl22 {
namespace {

using frame::PromptNumber;
using platform::PrintLn;

// Where the next round begins: at the first screen, or at the height with the first screen's
// entries kept.
enum class Resume { Start, Height };

// 2 passes, while 2.5 and 4 do not.
bool WholeCount(float n) { return n >= 1 && n <= 3 && std::floor(n) == n; }

// Fills the entries that stay in force while only the height and the distributor are corrected. It
// gives up at a bad count or flow before asking for temperatures; the later answers are taken as
// typed.
bool ConditionsScreen(PlaneJetInput& in) {
  platform::Cls();
  platform::Locate(5, 1);
  PrintLn("РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ ВПК "_cp);
  PrintLn();
  in.L = PromptNumber("Общий расход воздуха на все воздухораспределители, м3/час"_cp);
  in.N = PromptNumber("Количество воздухораспределителей (до 3), шт             "_cp);
  // The count picks a row of the interaction table: whole numbers 1 to 3.
  if (!WholeCount(in.N) || in.L <= 0) return false;
  in.t0 = PromptNumber("Температура приточного воздуха, С                        "_cp);
  WorkZoneAirReferenceScreen();
  in.tz = PromptNumber("Температура воздуха в рабочей зоне, С                    "_cp);
  in.tmax = PromptNumber("Максимально допустимая температура в рабочей зоне, С     "_cp);
  in.vn = PromptNumber("Подвижность воздуха в рабочей зоне, (0.2-0.5)м/с         "_cp);
  platform::Cls();
  platform::Locate(5, 1);
  // The reference text stands on a cleared screen directly above the prompt for K, so the user can
  // read the value off it.
  KReferenceScreen();
  in.K = PromptNumber("Введите коэффициент перехода к макс. подвижности воз-ха в р.з. (К)"_cp);
  return true;
}

// Asks for what a correction may change: height, spacing and the distributor's data. It starts
// without clearing the screen, so the caller must leave room for the first prompts.
bool HeightAndCatalogue(PlaneJetInput& in) {
  in.h = PromptNumber("Высота установки воздухораспределителя (обычно >2м), м"_cp);
  // Exactly 2 m is refused too: the path h - 2 would be zero, and CalculatePlaneJet divides by its
  // root.
  if (in.h <= 2) return false;
  // A single distributor has no neighbour, so the spacing is not asked for. The 100 only fills the
  // field, since CalculatePlaneJet does not use the spacing when N is 1.
  in.l = in.N > 1 ? PromptNumber("Расстояние между воздухораспределителями, м"_cp) : 100.0f;
  // The interaction of neighbours goes by the path over the spacing.
  if (in.l <= 0) return false;
  // Shown so that the user can find a row whose Lmin and Lmax enclose it. A total of 6000 over two
  // distributors gives 3000, which fits only the row with N 6, from 2300 to 4600.
  // CalculatePlaneJet works the share out again for itself.
  const float L1 = platform::Store(platform::Div(in.L, in.N));
  platform::Cls();
  PrintLn(Labelled("Количество воздуха на 1 воздухораспределитель, м3/час"_cp, L1));
  PrintLn();
  // The rows are for reading only; the calculation uses the figures typed below them. A changed
  // row therefore alters the advice on the screen, not the results.
  for (const char* row : {
           "│ Тип │ N │ Lmax │ Lmin │  Fo │  Bo  │  m   │  n   │ КМС │",
           "├─────┼───┼──────┼──────┼─────┼──────┼──────┼──────┼─────┤",
           "│ВПК-1│ 4 │ 2880 │ 1440 │ 0.1 │ 0.48 │ 0.24 │ 0.22 │ 1.7 │",
           "│ВПК-1│ 6 │ 4600 │ 2300 │ 0.16│ 0.51 │ 0.22 │ 0.2  │ 1.7 │",
           "│ВПК-1│ 8 │ 6040 │ 3020 │ 0.21│ 0.54 │ 0.22 │ 0.2  │ 1.7 │",
           "│ВПК-1│ 10│ 7480 │ 3740 │ 0.26│ 0.57 │ 0.21 │ 0.19 │ 1.7 │",
           "│ВПК-1│ 12│ 8920 │ 4460 │ 0.31│ 0.6  │ 0.21 │ 0.19 │ 1.7 │",
           "│ВПК-1│ 14│10360 │ 5180 │ 0.36│ 0.62 │ 0.2  │ 0.18 │ 1.7 │",
           "│ВПК-1│ 16│12100 │ 6050 │ 0.42│ 0.64 │ 0.2  │ 0.18 │ 1.7 │",
           "│ВПК-1│ 18│13520 │ 6760 │ 0.47│ 0.68 │ 0.19 │ 0.18 │ 2.0 │",
           "│ВПК-1│ 20│15000 │ 7500 │ 0.52│ 0.71 │ 0.18 │ 0.17 │ 2.0 │",
           "│ВПК-1│ 22│16400 │ 8200 │ 0.57│ 0.74 │ 0.18 │ 0.17 │ 2.0 │",
           "│ВПК-1│ 24│18100 │ 9050 │ 0.63│ 0.76 │ 0.18 │ 0.17 │ 2.0 │",
           "│ВПК-1│ 26│19600 │ 9800 │ 0.68│ 0.79 │ 0.18 │ 0.16 │ 2.0 │",
           "│ВПК-1│ 28│21000 │10500 │ 0.73│ 0.81 │ 0.18 │ 0.16 │ 2.0 │",
           "│ВПК-1│ 30│22400 │11200 │ 0.78│ 0.84 │ 0.17 │ 0.16 │ 2.0 │",
           "│ВПК-1│ 32│24000 │12000 │ 0.83│ 0.87 │ 0.17 │ 0.16 │ 2.0 │",
           "Выберите тип воздухораспределителя и задайте:",
       })
    PrintLn(platform::ToCp866(row));
  // The prompts follow the column order of the table, so a chosen row can be copied from left to
  // right. For the row with N 4 that is 0.1, 0.48, 0.24, 0.22 and 1.7.
  in.Fo = PromptNumber("  начальную площадь живого сечения (Fo), м2"_cp);
  in.Bo = PromptNumber("  ширину воздуховыпускной щели, (Bo)м      "_cp);
  in.m = PromptNumber("  коэффициент затухания скорости (m)       "_cp);
  in.n = PromptNumber("  коэффициент затухания температуры (n)    "_cp);
  in.zeta = PromptNumber("  коэффициент местного сопротивления (КМС) "_cp);
  // Fo, Bo and m end up in divisors, so zero would break the calculation. All five are asked for
  // before any is judged.
  return in.Fo > 0 && in.Bo > 0 && in.m > 0 && in.n > 0 && in.zeta > 0;
}

Report PlaneJetReport(const PlaneJetInput& in, const PlaneJetResult& r, bool colours) {
  // The screen marks the warnings in colour 12; the printed copy gets 7 for them.
  const int warn = colours ? 12 : 7;
  Report lines = {
      {"РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ ВПК "_cp},
      {""},
      {Labelled("Общий расход воздухана все воздухораспределители, м3/час"_cp, in.L)},
      {Labelled("Количество воздухораспределителей (до 3), шт      "_cp, in.N)},
      {Labelled("Количество в-ха на 1 воздухораспределитель, м3/час"_cp, r.L1)},
      {Labelled("Температура приточного воздуха, С    "_cp, in.t0)},
      {Labelled("Температура воздуха в рабочей зоне, С"_cp, in.tz)},
      {Labelled("Высота установки воздухораспределителя, м"_cp, in.h)},
      {Labelled("Начальная площадь живого сечения, м2"_cp, in.Fo)},
      {Labelled("Ширина воздуховыпускной щели, м     "_cp, in.Bo)},
      {Labelled("Коэффициент затухания скорости      "_cp, in.m)},
      {Labelled("Коэффициент затухания температуры   "_cp, in.n)},
      {Labelled("Коэффициент местного сопротивления  "_cp, in.zeta)},
      {""},
  };
  // An unmet condition does not hide the results: the warnings stand above the figures, and both
  // can appear together.
  if (r.velocityWarning) lines.push_back({"Условие по скорости не выполяется!"_cp, warn});
  if (r.temperatureWarning) lines.push_back({"Условие по температуре не выполняется!"_cp, warn});
  lines.push_back({Labelled("Скорость воздуха в воздухораспределителе, м/с"_cp, r.vo)});
  lines.push_back({platform::Using("Действительная скорость воздуха в рабочей зоне, ##.## м/сек"_cp, {r.vx})});
  lines.push_back({Labelled("Перепад температур воздуха в рабочей зоне, С "_cp, r.dTx)});
  lines.push_back({Labelled("Потери давления в воздухораспределителе, Па  "_cp, r.dP)});
  return lines;
}

}  // namespace

// Input and result live outside the loop, so a correction can start from the earlier entries. The
// closing prompt ends every round, whether it succeeded or not, and decides if there is another.
void PlaneJetCalculation() {
  PlaneJetInput in;
  PlaneJetResult result;
  Resume resume = Resume::Start;
  for (;;) {
    bool shown = false;
    try {
      // The conditions are asked for only when starting from the beginning. A refusal there skips
      // the height and the calculation, while accepted conditions go straight on to the height in
      // the same round.
      if (resume == Resume::Start && !ConditionsScreen(in)) {
        resume = Resume::Start;
      } else if (!HeightAndCatalogue(in)) {
        resume = Resume::Height;
      } else {
        // Set before calculating, so the next round returns to the height both after a result and
        // after a jet that falls short.
        resume = Resume::Height;
        result = CalculatePlaneJet(in);
        if (!result.reaches) {
          platform::Color(12);
          PrintLn("Струя приточного воздуха не достигает рабочей зоны"_cp);
          platform::Color(7);
        } else {
          platform::Cls();
          platform::Locate(2, 1);
          ShowReport(PlaneJetReport(in, result, true));
          shown = true;
        }
      }
    } catch (const platform::RunTimeError& e) {
      // A domain error sends the user back to the first screen, because the entry that caused it
      // may be one made there. Other errors go on to the caller.
      if (e.code != platform::kErrDomain) throw;
      platform::ClearArithmetic();
      platform::Color(7);
      resume = Resume::Start;
    }
    // Builds the lines anew without the warning colour and puts an empty line before and after
    // them.
    auto print = [&] {
      Report block = {{""}};
      for (const ReportLine& line : PlaneJetReport(in, result, false)) block.push_back(line);
      block.push_back({""});
      PrintReport(block);
    };
    // The print action is handed over only when a result stands on the screen, so an old result is
    // not printed after a refused entry.
    if (!ClosingPrompt(platform::ToCp866(kCorrectHint), shown ? std::function<void()>(print) : nullptr, true))
      return;
    // HeightAndCatalogue begins with a prompt and does not clear the screen itself;
    // ConditionsScreen does, so a full restart needs nothing here.
    if (resume == Resume::Height) {
      platform::Cls();
      platform::Locate(5, 1);
    }
  }
}

}  // namespace mirl22
