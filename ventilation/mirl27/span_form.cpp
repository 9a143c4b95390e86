/*
 * Asks for one span's temperatures, flows, heights, areas and coefficients at the console and
 * writes each accepted entry straight into the caller's SpanData. The form prints the stored
 * values, reads the fields in order, and shows a reference table before each coefficient. The
 * resulting pressure distribution decides whether the form ends or starts again with the values
 * just entered. SpanEntry prepares the screen before the form and calls FinishSpanEntry on the
 * edited data after it.
 */
#include "ventilation/mirl27/span_form.h"

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl27/screens.h"

namespace mirl27 {
namespace {

// The КМС shown for a discharge coefficient: 1/μ², 0 for μ = 0.
float Resistance(float mu) { return mu == 0 ? 0.0f : float(platform::Div(1.0, double(mu) * mu)); }

// The user works in the resistance while mu is what is stored: 4 typed here becomes 1/√4 = 0.5.
// When the edit returns false, mu is left alone and not recomputed from the shown value.
void EditResistance(int row, std::string_view label, float& mu) {
  ShowField(row, label, Resistance(mu));
  float xi = Resistance(mu);
  platform::Color(10);
  if (frame::EditNumberField(row, 52, xi)) mu = platform::Div(1.0, platform::Sqrt(xi));
  platform::Color(7);
}

}  // namespace

float SpanDataForm(int n, SpanData& s, float te) {
  for (;;) {
    platform::Print("Ввод и коректирование данных по "_cp);
    platform::Print(platform::FreeFormat(n));
    platform::PrintLn("-му пролету"_cp);
    ShowField(7, "Температура воздуха рабочей зоны, С"_cp, s.tw);
    ShowField(8, "Температура   воздуха  уходящего, С"_cp, s.tu);
    ShowField(9, "Расход воздуха через  нижние фрамуги, кг/час"_cp, s.G1);
    ShowField(10, "Расход воздуха через верхние фрамуги, кг/час"_cp, s.G2);
    ShowField(11, "Высота центра приточных проемов, м"_cp, s.h1);
    ShowField(12, "Высота центра  вытяжных проемов, м"_cp, s.h2);
    ShowField(13, "Мах площадь сечения  нижних фрагмуг, м2"_cp, s.F1max);
    ShowField(14, "Мах площадь сечения верхних фрагмуг, м2"_cp, s.F2max);

    platform::Color(10);
    frame::EditNumberField(7, 37, s.tw, Temperature);
    frame::EditNumberField(8, 37, s.tu, Temperature);
    frame::EditNumberField(9, 46, s.G1);
    frame::EditNumberField(10, 46, s.G2);
    frame::EditNumberField(11, 36, s.h1);
    frame::EditNumberField(12, 36, s.h2);
    if (s.h2 == s.h1) {
      // No head between equal heights: the calculation asks for this span
      // again through its message.
      platform::Color(7);
      return HeatTerm(s, te);
    }
    frame::EditNumberField(13, 41, s.F1max);
    frame::EditNumberField(14, 41, s.F2max);
    platform::Color(7);

    // Each table clears the screen, so it has to come before its field. The tables end on rows 13
    // and 15, which leaves rows 15 and 17 free for the two entries.
    LowerOpeningResistanceTable();
    EditResistance(15, "Коэффициент местного сопротивления нижнего проема "_cp, s.mu1);
    UpperOpeningResistanceTable();
    EditResistance(17, "Коэффициент местного сопротивления верхнего проема"_cp, s.mu2);

    const float k = PressureDistribution(s.F1max, s.F2max, s.G1, s.G2, s.mu1, s.mu2);
    if (k > 0.02f && k < 0.95f) return HeatTerm(s, te);

    platform::Cls();
    platform::Locate(5, 1);
    ShowLine("Ориентировочный коэффициент распределения давления "_cp, k);
    platform::PrintLn();
    // The range test has already failed here, so a k below 0.95 means one of at most 0.02.
    ColouredLine(12, k >= 0.95f ? "Необходимо уменьшить площадь верхних аэрационных проемов!"_cp
                                : "Необходимо уменьшить площадь нижних аэрационных проемов!"_cp);
    platform::PrintLn();
    platform::Color(10);
    frame::ContinuePrompt("Для продолжения нажмите <Enter>"_cp);
    platform::Color(7);
    platform::Cls();
    // The heading is printed at the cursor, so the next round needs row 5 again.
    platform::Locate(5, 1);
  }
}

void SpanEntry(int n, SpanData& s, float te) {
  platform::Cls();
  platform::Locate(5, 1);
  SpanDataForm(n, s, te);
  FinishSpanEntry(s, te);
}

}  // namespace mirl27
