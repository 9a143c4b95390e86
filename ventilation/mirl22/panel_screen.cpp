// Key 8: the design dialogue of perforated ceiling panels.
#include <cmath>
#include <utility>

#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ventilation/mirl22/panels.h"
#include "ventilation/mirl22/screens.h"
#include "ventilation/mirl22/shared/reference_screens.h"
#include "ventilation/mirl22/shared/report.h"

namespace mirl22 {
namespace {

using frame::PromptNumber;
using platform::FreeFormat;
using platform::PrintLn;

// Colour 12 holds for this line only; going back to 7 keeps the prompts that follow in the normal
// colour.
void Warn(std::string_view text) {
  platform::Color(12);
  PrintLn(text);
  platform::Color(7);
}

// Four hole diameters: 5 mm holes give a pitch of 20 mm, which lies inside the range of 2 to 16
// diameters that DesignLoop accepts.
void RecommendedPitch(float d) {
  PrintLn(Labelled("Рекомендуемое расстояние между отверствиями, мм"_cp, platform::Store(4.0 * d)));
}

// The hole diameter and pitch asked again; false when either is refused.
bool AskPerforationAgain(PanelInput& in) {
  // Both values are overwritten even when refused; the sheet thickness keeps its first entry.
  in.d = PromptNumber("Диаметр отверствий (2-10), мм"_cp);
  RecommendedPitch(in.d);
  in.s = PromptNumber("Введите расстояние между отверствиями, мм"_cp);
  return in.s > 0 && in.d > 0;
}

// Steps R to 5: panels, perforation, height, flow, temperatures. false: a
// refused entry (to the closing prompt).
bool PanelsAndConditions(PanelInput& in) {
  // Only panels larger in total than the ceiling are asked again; any other bad entry leaves the
  // function.
  for (;;) {
    PrintLn("Введите размеры одной перфорированной панели:"_cp);
    in.a = PromptNumber("  длина,  м"_cp);
    in.b = PromptNumber("  ширина, м"_cp);
    // Keeps a >= b, which the formulas rely on when they take b as the narrow side. Typing 0.5 by
    // 2 stores a = 2 and b = 0.5.
    if (in.a < in.b) std::swap(in.a, in.b);
    if (in.a <= 0 || in.b <= 0) return false;
    in.N = PromptNumber("Общее количество панелей, шт"_cp);
    // The count picks a row of the interaction table: whole panels only.
    if (in.N < 1 || std::floor(in.N) != in.N || in.N > 32767) return false;
    // A full ceiling is allowed: ten panels of 2 by 1 m just fit one of 5 by 4 m. The ceiling
    // itself is not asked again here.
    if (double(in.N) * in.a * in.b > double(in.A) * in.B) {
      Warn("Общая площадь панелей больше площади потолка?!"_cp);
      continue;
    }
    break;
  }
  in.d = PromptNumber("Диаметр отверствий (2-10мм), мм"_cp);
  in.th = PromptNumber("Толщина материала перфорированной панели, мм"_cp);
  RecommendedPitch(in.d);
  in.s = PromptNumber("Введите расстояние между отверствиями, мм"_cp);
  // The diameter and the pitch become divisors in Holes and OutletCoefficient, so zero has to stop
  // here.
  if (in.s <= 0 || in.th <= 0 || in.d <= 0) return false;
  in.h = PromptNumber("Высота установки панели (>2м), м"_cp);
  in.L = PromptNumber("Общий расход воздуха, м3/час"_cp);
  if (in.L <= 0 || in.h <= 0) return false;
  // A low panel is a warning, not a refusal. At 1.8 m the jet path h - 2 becomes -0.2 m, and
  // CalculatePanels then places the zone in the formation section.
  if (in.h < 2) Warn("Панели установлены очень низко!"_cp);
  PrintLn("Разность температур приточного воздуха и воздуха рабочей зоны не должна"_cp);
  // Dense needs only the ceiling, the panel sizes and the count, all known by now. The figures
  // shown must stay equal to those of DeltaTMax, which DesignLoop enforces.
  PrintLn(Dense(in) ? "превышать 5 С"_cp : "превышать 15 С"_cp);
  in.t0 = PromptNumber("Температура приточного воздуха, С"_cp);
  WorkZoneAirReferenceScreen();
  in.tz = PromptNumber("Температура воздуха рабочей зоны, С"_cp);
  return true;
}

// How a design round ends: Done leads to the result screen, Refused to the closing prompt, and
// BackToPanels to new panel entries under the same ceiling.
enum class Design { Done, Refused, BackToPanels };

// Steps 6 to 9: the hole velocity and the supply temperature corrected until
// both hold, then the coefficients.
Design DesignLoop(PanelInput& in, HoleFlow& holes, PanelResult& result) {
  // Computed once because the loop changes only the perforation, the flow and the supply
  // temperature, and the limit depends on none of them.
  const float dTmax = DeltaTMax(in);
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    PrintLn("ВЫПОЛНЯЕМ ПРОЦЕС ПРОЕКТИРОВАНИЯ ПЕРФОРИРОВАННЫХ ПАНЕЛЕЙ"_cp);
    PrintLn();
    holes = Holes(in);
    if (holes.nh <= 0) {
      // A pitch as wide as the panel leaves no holes to blow through.
      Warn("Расстояние между отверстиями больше размеров панели!"_cp);
      if (!AskPerforationAgain(in)) return Design::Refused;
      continue;
    }
    // The pitch range matters only when the air leaves the holes faster than 4 m/s. With 5 mm
    // holes the pitch must then lie strictly between 10 and 80 mm.
    const bool normalPitch = 2 * in.d < in.s && in.s < 16 * in.d;
    // For dense panels CalculatePanels takes roots of the pitch coefficient and divides by it, so
    // it must be positive. At s / d = 20 the polynomial gives about -0.05, and the pitch is
    // refused even at a low velocity.
    const bool pitchUsable = !Dense(in) || PitchCoefficient(platform::Store(platform::Div(in.s, in.d))) > 0;
    if (!(holes.vo <= 4 || normalPitch) || !pitchUsable) {
      // A pitch so wide that the pitch coefficient is no longer positive is
      // asked again as well.
      if (!(holes.vo <= 4 || normalPitch))
        PrintLn(Labelled("Скорость воздуха в отверствиях "_cp, holes.vo) + ">4 м/сек"_cp);
      if (!AskPerforationAgain(in)) return Design::Refused;
      continue;
    }
    // A supply at least as warm as the zone passes at once; only cooling is limited. With a limit
    // of 15, a zone at 22 °C accepts a supply of 7 °C but not of 6 °C.
    if (!(in.t0 >= in.tz || in.tz - in.t0 <= dTmax)) {
      Warn("Температура приточного воздуха очень низкая!"_cp);
      PrintLn(Labelled("Минимально возможное значение, С"_cp, platform::Store(double(in.tz) - dTmax)));
      float t1;
      // A supply as warm as the zone would need an endless flow.
      do t1 = PromptNumber("Введите новое значение температуры притока, С"_cp);
      while (t1 >= in.tz);
      // Keeps the product of flow and temperature difference, and with it the cooling. In a zone
      // at 22 °C, raising the supply from 2 to 12 °C halves the difference, so 1000 m3/h becomes
      // 2000. This must come before t0 is replaced, because it needs the old difference.
      in.L = platform::Store(platform::Div(double(in.tz) - in.t0, double(in.tz) - t1) * in.L);
      in.t0 = t1;
      PrintLn(Labelled("Cкоректированный расход приточного воздуха, м3/час "_cp, in.L));
      const float L2 = PromptNumber("Введите значение расхода приточного воздуха, м3/час"_cp);
      // Zero or a negative entry keeps the corrected flow just shown.
      if (L2 > 0) in.L = L2;
      if (in.L <= 0) return Design::Refused;
      // The new flow changes the hole velocity, so the perforation is checked again from the top,
      // and a new temperature that is still too low is asked for once more.
      continue;
    }
    result = CalculatePanels(in, holes);
    // This must be tested before any other field of the result is used, since CalculatePanels
    // returns early and leaves the later ones at their defaults.
    if (!result.reaches) {
      PrintLn("Струя приточного воздуха не достигает рабочей зоны"_cp);
      return Design::BackToPanels;
    }
    return Design::Done;
  }
}

// The main section is returned after the switch, so a string comes back on every path.
std::string ZoneText(JetSection s) {
  switch (s) {
    case JetSection::Formation: return "участка формирования струи."_cp;
    case JetSection::Initial: return "начального участока струи."_cp;
    case JetSection::Main: break;
  }
  return "oсновного участока струи."_cp;
}

// Builds the same lines for screen and paper; the flag changes only the padding of two labels. The
// sizes come out in their stored order, longer side first, whatever order they were typed in.
Report PanelReport(const PanelInput& in, const PanelResult& r, bool printed) {
  const auto pair = [](float x, float y) { return FreeFormat(x) + "*" + FreeFormat(y) + "м"_cp; };
  return {
      {"ПОДАЧА ВОЗДУХА ПЕРФОРИРОВАННЫМИ ПАНЕЛЯМИ"_cp},
      {""},
      {Labelled("Расход воздуха, м3/час"_cp, in.L)},
      {Labelled("Толщина материала перфорированной панели, мм"_cp, in.th)},
      {Labelled("Диаметр воздуховыпускных отверствий, мм"_cp, in.d)},
      {Labelled("Расстояние между отверствиями, мм"_cp, in.s)},
      {"Pазмеры одной перфорированной панели:"_cp + pair(in.a, in.b)},
      {Labelled("Общее количество панелей, шт"_cp, in.N)},
      {"Pазмеры потолка:"_cp + pair(in.A, in.B)},
      {Labelled(printed ? "Высота установки панели, м  "_cp : "Высота установки панели, м         "_cp, in.h)},
      {Labelled(printed ? "Температура приточного воздуха, С"_cp : "Температура приточного воздуха, С  "_cp, in.t0)},
      {Labelled("Температура воздуха рабочей зоны, С"_cp, in.tz)},
      {""},
      {"Рабочая зона находится в пределах "_cp + ZoneText(r.section)},
      {Labelled("Коеффициент стеснения        "_cp, r.Kc)},
      {Labelled("Коеффициент неизотермичности "_cp, r.Kn)},
      {Labelled("Коеффициент взаимодействия   "_cp, r.Ki)},
      {Labelled("Максимальная скорость воздуха в рабочей зоне, м/с"_cp, r.v)},
      {"Максимальная избыточная разность температур воздуха в пределах рабочей"_cp},
      {Labelled("зоны, С"_cp, r.dT)},
      {Labelled("Потери давления в перфорированных панелях, Па"_cp, r.dP)},
  };
}

// The whole dialogue once; true when the result screen stands.
bool PanelDialogue(PanelInput& in, PanelResult& result) {
  platform::Cls();
  platform::Locate(5, 1);
  PrintLn("ПОДАЧА ВОЗДУХА ПЕРФОРИРОВАННЫМИ ПАНЕЛЯМИ"_cp);
  PrintLn();
  PrintLn("Введите размеры потолка:"_cp);
  in.A = PromptNumber("  длина,  м"_cp);
  in.B = PromptNumber("  ширина, м"_cp);
  // The longer side becomes A, so the strip formulas can set the panel width b against the ceiling
  // width B.
  if (in.A < in.B) std::swap(in.A, in.B);
  if (in.A <= 0 || in.B <= 0) return false;
  HoleFlow holes;
  // Repeats only for a jet that falls short. The ceiling sizes stay, while everything
  // PanelsAndConditions asks for is entered anew.
  for (;;) {
    if (!PanelsAndConditions(in)) return false;
    Design d = DesignLoop(in, holes, result);
    if (d == Design::Refused) return false;
    if (d == Design::Done) break;
  }
  platform::Cls();
  platform::Locate(2, 1);
  ShowReport(PanelReport(in, result, false));
  return true;
}

}  // namespace

// Input and result are created anew in each round, so Enter at the closing prompt starts again
// from the ceiling sizes and carries nothing over.
void PerforatedPanelCalculation() {
  for (;;) {
    PanelInput in;
    PanelResult result;
    bool shown = false;
    try {
      shown = PanelDialogue(in, result);
    } catch (const platform::RunTimeError& e) {
      // Only a domain error is absorbed, and the round then ends at the closing prompt without a
      // result. Other run-time errors go on to the caller. The colour is set back to 7 whatever
      // was in force at the throw.
      if (e.code != platform::kErrDomain) throw;
      platform::ClearArithmetic();
      platform::Color(7);
    }
    // Captures by reference, which holds because the closing prompt is called while this round's
    // input and result still exist. Without a shown result the prompt gets no print action.
    auto print = [&] {
      Report block = {{""}};
      for (const ReportLine& line : PanelReport(in, result, true)) block.push_back(line);
      block.push_back({""});
      PrintReport(block);
    };
    if (!ClosingPrompt("Для продолжения нажмите <Enter>; для печати -<P>; для выхода -<Esc>."_cp,
                       shown ? std::function<void()>(print) : nullptr, false))
      return;
  }
}

}  // namespace mirl22
