// The dialogue, catalogue and results of a swirled-jet distributor.
#include "ventilation/mirl221/swirl_jet_screen.h"

#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ventilation/mirl22/shared/reference_screens.h"
#include "ventilation/mirl22/shared/report.h"
#include "ventilation/mirl221/swirl_jet.h"
#include "ventilation/mirl221/swirl_jet_types.h"

namespace mirl221 {
namespace {

using frame::PromptNumber;
using mirl22::Labelled;
using mirl22::Report;
using platform::PrintLn;

// Where the next pass of the loop begins. Input asks for everything again, Height keeps the typed
// conditions and asks from the installation height on.
enum class Resume { Input, Height };

// Asks for the conditions in order and returns false at the first check that fails, so later
// questions are skipped and their fields keep the values they had.
bool ConditionsScreen(SwirlJetInput& in) {
  const SwirlJetType& type = SwirlJetTypes(in.type);
  platform::Cls();
  platform::Locate(5, 1);
  PrintLn("РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ "_cp + type.name);
  PrintLn(type.description);
  PrintLn();
  in.L = PromptNumber("Общий расход воздуха на все воздухораспределители, м3/час"_cp);
  in.N = PromptNumber("Количество воздухораспределителей, шт"_cp);
  // Checked before the other questions because N divides L later on, and without a flow there is
  // no jet to calculate.
  if (in.N <= 0 || in.L <= 0) return false;
  in.t0 = PromptNumber("Температура приточного воздуха, С    "_cp);
  mirl22::WorkZoneAirReferenceScreen(mirl22::ReferenceVariant::Mirl221);
  in.tz = PromptNumber("Температура воздуха в рабочей зоне, С"_cp);
  // Supply air cooler than the zone is limited from below, other supply air from above.
  // CalculateSwirlJet makes the same comparison when it picks the factor for the allowed
  // difference, so the two must stay in step.
  in.tlim = PromptNumber(in.tz > in.t0 ? "Минимальная допустимая температура в рабочей зоне, С"_cp
                                       : "Максимальная допустимая температура в рабочей зоне, С"_cp);
  in.vn = PromptNumber("Подвижность воздуха в рабочей зоне, (0.2-0.5)м/с"_cp);
  if (in.vn <= 0) return false;
  platform::Cls();
  platform::Locate(5, 1);
  mirl22::KReferenceScreen(mirl22::ReferenceVariant::Mirl221);
  in.K = PromptNumber("Введите коэффициент перехода к макс. подвижности воз-ха в р.з. (К)"_cp);
  in.hz = PromptNumber("Высота рабочей зоны (обычно 2м), м"_cp);
  return in.hz > 0 && in.K > 0;
}

// Second half of the dialogue, which can be repeated alone because it takes N, L and hz from the
// earlier answers. Returns false when no free area is given.
bool HeightAndCatalogue(SwirlJetInput& in) {
  const SwirlJetType& type = SwirlJetTypes(in.type);
  in.h = PromptNumber("Высота установки воздухораспределителя (выше раб.зоны), м"_cp);
  // The path height h - hz is a divisor in the calculation, so it must be above zero. A height of
  // 2 over a zone of 2 becomes 2.1.
  if (in.h <= in.hz) in.h = platform::Store(double(in.hz) + 0.1f);
  // A single distributor has no neighbour, so the question is skipped and 100 m is stored.
  in.l = in.N > 1 ? PromptNumber("Горизонтальное расстояние между воздухораспределителями, м"_cp) : 100.0f;
  platform::Cls();
  PrintLn(Labelled("Количество в-ха на 1 воздухораспределитель, м3/час"_cp,
                   platform::Store(platform::Div(in.L, in.N))));
  PrintLn();
  for (const std::string& line : SwirlCatalogueHeader()) PrintLn(line);
  for (const std::string& line : type.rows) PrintLn(line);
  PrintLn();
  PrintLn("Выберите тип воздухораспределителя и задайте eго площадь живого"_cp);
  in.F = PromptNumber("сечения, м2"_cp);
  if (in.F <= 0) return false;
  if (type.Adjustable()) in.r = PromptNumber("Введите степень регулировки воздухораспределителя (1-0), "_cp);
  return true;
}

// Builds the same report for screen and paper. The printed flag selects the wording of some lines
// and drops the highlight colour.
Report Results(const SwirlJetInput& in, const SwirlJetResult& r, bool printed) {
  const SwirlJetType& type = SwirlJetTypes(in.type);
  const int warn = printed ? 7 : 12;
  Report lines = {
      {"РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ "_cp + type.name},
      {""},
      {Labelled("Общий расход воздуха на все воздухораспределители, м3/час"_cp, in.L)},
      {Labelled("Количество воздухораспределителей, шт"_cp, in.N)},
      {Labelled(printed ? "Количество в-ха на 1 воздухораспределитель, м3/час"_cp
                        : "Количество воздуха на 1 воздухораспределитель, м3/час"_cp, r.L1)},
      {Labelled("Температура приточного воздуха, С    "_cp, in.t0)},
      {Labelled("Температура воздуха в рабочей зоне, С"_cp, in.tz)},
      {Labelled("Высота установки воздухораспределителя, м"_cp, in.h)},
      {Labelled("Площадь живого сечения, м2"_cp, in.F)},
      {Labelled("Коэффициент затухания скорости      "_cp, r.c.m)},
      {Labelled("Коэффициент затухания температуры   "_cp, r.c.n)},
      {Labelled("Коэффициент местного сопротивления  "_cp, r.c.zeta)},
      {""},
  };
  if (r.velocityWarning) lines.push_back({"Условие по скорости не выполяется!"_cp, warn});
  if (printed)
    lines.push_back({Labelled("Скорость воздуха на выходе из воздухораспределителя, м/с"_cp, r.vo)});
  else
    lines.push_back({platform::Using("Cкорость воздуха на выходе из воздухораспределителя, ##.## м/с"_cp, {r.vo})});
  lines.push_back({"(Рекомендуемый диапазон скоростей "_cp + type.velocity + "м/с )"_cp});
  lines.push_back({platform::Using("Cкорость воздуха на входе в рабочую зону, ##.## м/сек"_cp, {r.v})});
  lines.push_back({Labelled("Перепад температур воздуха в рабочей зоне, С   "_cp, r.dT)});
  if (r.dT == 0 && !printed) lines.push_back({"Приточная струя не достигает рабочей зоны!"_cp, 12});
  if (r.temperatureWarning) lines.push_back({"Условие по температуре не выполняется!"_cp, warn});
  lines.push_back({Labelled("Потери давления в воздухораспределителе, Па    "_cp, r.dP)});
  return lines;
}

}  // namespace

void SwirlJetCalculation(int type) {
  SwirlJetInput in;
  in.type = type;
  SwirlJetResult result;
  // in and result live outside the loop, so a pass that starts at the height still has the earlier
  // answers.
  Resume resume = Resume::Input;
  for (;;) {
    // Set once a report is on the screen, so that printing is offered for a result of this pass
    // and not for a stale one.
    bool shown = false;
    try {
      // When resuming at the height the first test short-circuits and the conditions are not
      // asked. Rejected conditions still lead to the closing prompt, and Enter there starts the
      // inputs again.
      if (resume == Resume::Input && !ConditionsScreen(in)) {
        resume = Resume::Input;
      } else if (!HeightAndCatalogue(in)) {
        resume = Resume::Height;
      } else {
        resume = Resume::Height;
        result = CalculateSwirlJet(in);
        platform::Cls();
        platform::Locate(2, 1);
        mirl22::ShowReport(Results(in, result, false));
        shown = true;
      }
    } catch (const platform::RunTimeError& e) {
      // A domain error means the typed values cannot be calculated, so the pending state is
      // cleared, the normal colour restored and the inputs asked afresh. Other errors go on to the
      // caller.
      if (e.code != platform::kErrDomain) throw;
      platform::ClearArithmetic();
      platform::Color(7);
      resume = Resume::Input;
    }
    // Captures by reference, which holds because the prompt runs within the same pass, while in
    // and result are alive.
    auto print = [&] {
      Report block = {{""}};
      for (const mirl22::ReportLine& line : Results(in, result, true)) block.push_back(line);
      block.push_back({""});
      mirl22::PrintReport(block);
    };
    if (!mirl22::ClosingPrompt(
            "Для коректирования нажмите - <Enter>; для печати - <P>; для выхода - <Esc>."_cp,
            shown ? std::function<void()>(print) : nullptr, true))
      return;
    // HeightAndCatalogue does not clear the screen before its first question, while
    // ConditionsScreen does, so the clearing is done here for the height alone.
    if (resume == Resume::Height) {
      platform::Cls();
      platform::Locate(5, 1);
    }
  }
}

}  // namespace mirl221
