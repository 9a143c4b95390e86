// Key 2: aeration of a two-span workshop. The outdoor screen, the data of
// both spans and of the opening between them, the calculation, the result
// table and the correction menu under it.
#include <cmath>
#include <string>

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl27/schemes.h"
#include "ventilation/mirl27/screens.h"
#include "ventilation/mirl27/span_form.h"
#include "ventilation/mirl27/two_span.h"

namespace mirl27 {
namespace {

// How a calculation ended. After BadTemperatures Run shows no result table, while NoSolution shows
// the last values with a message.
enum class Stop { None, NoSolution, BadTemperatures };

// Keeps the data of both spans and their opening through the whole session. The screens edit this
// state in place and Calculate writes its results into it, so a correction starts from the values
// of the last calculation.
class TwoSpan {
 public:
  // The opening's coefficient muo is still 0 after this. Run calls OpeningScreen, which derives
  // it, before the first calculation.
  TwoSpan() {
    for (SpanData& span : s_.span) FinishSpanEntry(span, s_.te);
  }
  void Run();

 private:
  void OutdoorScreen();
  void OpeningScreen();
  void NeutralZoneScreen(int i);
  Stop Calculate(bool newEstimates);
  bool SpanMessage(int i, const SpanIteration& it);
  void ShowResults(Stop stop);
  void CorrectionMenu();

  TwoSpanState s_;
};

void TwoSpan::OutdoorScreen() {
  platform::Cls();
  platform::Locate(5, 5);
  platform::PrintLn("РАСЧЕТ ПЛОЩАДЕЙ АЭРАЦИОННЫХ ПРОЕМОВ 2-x ПРОЛЕТНОГО ЦЕХА"_cp);
  platform::Locate(8, 1);
  TwoSpanScheme();
  ShowField(20, "Температура наружного воздуха, С"_cp, s_.te);
  frame::EditNumberField(20, 34, s_.te, frame::Positive, 7);
}

void TwoSpan::OpeningScreen() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Введите характеристики проема между 1-м и 2-м пролетами"_cp);
  ShowField(7, "Площадь сечения проема, м2"_cp, s_.A);
  ShowField(8, "Средняя   высота  цеха , м"_cp, s_.H);
  ShowField(9, "Средняя   длина   цеха , м"_cp, s_.Ls);
  platform::Color(10);
  frame::EditNumberField(7, 28, s_.A);
  frame::EditNumberField(8, 28, s_.H);
  frame::EditNumberField(9, 28, s_.Ls);
  platform::Color(7);
  // Depends on all three fields, so it is derived after the last of them.
  s_.muo = OpeningDischarge(s_.A, s_.H, s_.Ls);
}

// Takes an index from 0, while the texts count the spans from 1.
void TwoSpan::NeutralZoneScreen(int i) {
  SpanData& span = s_.span[i];
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn(i == 0 ? "Изменение высоты нейтральной зоны 1-го цеха!"_cp
                           : "Изменение высоты нейтральной зоны 2-го цеха!"_cp);
  ShowField(7, "Высота нейтральной зоны, м"_cp, span.hn);
  platform::Color(10);
  // The height must lie strictly between the two opening heights: with h1 = 2 and h2 = 10, a value
  // of 6 passes and 10 is refused.
  frame::EditNumberField(7, 28, span.hn, [&span](float h) { return span.h1 < h && h < span.h2; });
  platform::Color(7);
}

// The message of a span iteration that must have new data for span i; the
// span's data are asked again. True when the calculation must start again.
bool TwoSpan::SpanMessage(int i, const SpanIteration& it) {
  const std::string n = platform::FreeFormat(i + 1);
  switch (it.outcome) {
    case SpanOutcome::EnlargeLower:
    case SpanOutcome::EnlargeUpper:
      platform::Color(12);
      platform::PrintLn((it.outcome == SpanOutcome::EnlargeLower
                             ? "Необходимо увеличить площадь НИЖНИХ аэрационных проемов "_cp
                             : "Необходимо увеличить площадь ВЕРХНИХ аэрационных проемов "_cp) +
                        n + "-го пролета!"_cp);
      platform::PrintLn();
      break;
    case SpanOutcome::EnlargeAll:
      ColouredLine(12, "Необходимо увеличить площадь ВСЕХ аэрационных проемов!"_cp);
      // The areas found by the iteration are shown as a guide for the new input.
      ShowLine("Требуемая площадь нижних проемов, м2 "_cp, it.F1);
      ShowLine("Требуемая площадь верхних проемов, м2"_cp, it.F2);
      platform::PrintLn();
      break;
    // The remaining outcomes need no new data. Calculate deals with them before it calls this
    // method.
    default:
      return false;
  }
  platform::Color(10);
  // Holds the message on the screen until Enter, before the entry form of the span follows.
  frame::ContinuePrompt("Для продолжения нажмите <Enter>"_cp);
  platform::Color(7);
  SpanEntry(i + 1, s_.span[i], s_.te);
  return true;
}

// Iterates each span, then lets them exchange air, twice over. When a span needs larger openings
// its data are asked again and everything starts afresh, so the outer loop ends with a settled
// result or a stop. The exchange also closes the second pass, so the flows shown are worked out
// after the areas F1 and F2.
Stop TwoSpan::Calculate(bool newEstimates) {
  for (;;) {
    if (newEstimates) {
      // Flows left from an earlier calculation belong to the old data, so the exchange is cleared
      // together with the neutral zones.
      s_.Gx1 = s_.Gx2 = 0;
      for (SpanData& span : s_.span) span.hn = StartEstimate(span);
    }
    bool restart = false;
    for (int pass = 0; pass < 2 && !restart; ++pass) {
      for (int i = 0; i < 2 && !restart; ++i) {
        SpanData& span = s_.span[i];
        // The search starts from the stored height, which is either the estimate, the result of
        // earlier work or the value typed under key 5 or 6.
        const SpanIteration it = IterateSpan(span, s_.te, span.hn);
        if (it.outcome == SpanOutcome::BadTemperatures) {
          // Run skips the result table after this stop, so the message stays visible above the
          // menu.
          platform::Cls();
          platform::Locate(5, 1);
          ColouredLine(12, "Неверно заданы температуры воздуха!"_cp);
          return Stop::BadTemperatures;
        }
        if (it.outcome == SpanOutcome::NoSolution) return Stop::NoSolution;
        if (it.outcome == SpanOutcome::Settled) {
          span.F1 = it.F1;
          span.F2 = it.F2;
        } else {
          // The flag ends both loops: with new data for span 1, span 2 is not iterated until the
          // estimates have been renewed.
          restart = SpanMessage(i, it);
        }
      }
      // Leaves before the exchange, which would otherwise use a span that has not settled.
      if (restart) break;
      ExchangeTwoSpans(s_);
      HeatBalanceTwoSpans(s_);
    }
    if (!restart) return Stop::None;
    // New data for a span: new start estimates, no exchange yet.
    newEstimates = true;
  }
}

void Row(std::string_view picture, double a, double b) {
  platform::PrintLn(platform::Using(picture, {a, b}));
}

void TwoSpan::ShowResults(Stop stop) {
  const SpanData& a = s_.span[0];
  const SpanData& b = s_.span[1];
  platform::Cls();
  platform::Locate(3, 1);
  platform::Color(7);
  platform::PrintLn("       РЕЗУЛЬТАТЫ РАСЧЕТА АЕРАЦИИ 2-х ПРОЛЕТНОГО ЦЕХА"_cp);
  platform::PrintLn();
  platform::PrintLn("Результаты вычислений по пролетам              │   1   │   2   │"_cp);
  platform::PrintLn("───────────────────────────────────────────────┼───────┼───────┤"_cp);
  Row("Высота нейтральной зоны, м                     │  ##.# │  ##.# │"_cp, a.hn, b.hn);
  Row("Температура воздуха рабочей зоны, С            │ ###.# │ ###.# │"_cp, a.tw, b.tw);
  Row("Температура   воздуха  уходящего, С            │ ###.# │ ###.# │"_cp, a.tu, b.tu);
  Row("Площадь открытых створок нижних проемов, м2    │ ###.# │ ###.# │"_cp, std::fabs(a.F1), std::fabs(b.F1));
  Row("Площадь открытых створок верхних проемов, м2   │ ###.# │ ###.# │"_cp, std::fabs(a.F2), std::fabs(b.F2));
  Row("Приток в нижнюю зону, кг/час                   │#######│#######│"_cp, a.Gs, b.Gs);
  Row("Вытяжка из верхней зоны, кг/час                │#######│#######│"_cp, a.Ge, b.Ge);
  Row("Вытяжка из нижней зоны, кг/час                 │#######│#######│"_cp, a.Gl, b.Gl);
  // Gx2 is -Gx1, so at most one of the two lines appears, with the amount under the span that
  // receives the air. With Gx1 = 500 it stands in the first column and the arrow points there from
  // the second. No flow prints no line.
  if (s_.Gx1 > 0)
    platform::PrintLn(platform::Using("Приток через проем между цехами, кг/час        │#######│<--    │"_cp, {s_.Gx1}));
  if (s_.Gx2 > 0)
    platform::PrintLn(platform::Using("Приток через проем между цехами, кг/час        │    -->│#######│"_cp, {s_.Gx2}));
  if (stop == Stop::NoSolution) {
    // The iteration stopped: the table holds the last values, not a result.
    ColouredLine(12, "К сожалению окончательного решения найти не удалось!"_cp);
    // The remarks below judge the sign of the upper exhaust, so they are left out when the values
    // are not a result.
    return;
  }
  platform::Color(12);
  // A negative upper exhaust means that air comes in at the top instead of leaving there.
  if (a.Ge < 0) platform::PrintLn("В первом цехе нет нейтральной зоны!"_cp);
  if (b.Ge < 0) platform::PrintLn("Во втором цехе нет нейтральной зоны!"_cp);
  platform::Color(7);
}

// Prints the choices and reads nothing. The digits have to agree with the switch in Run.
void TwoSpan::CorrectionMenu() {
  platform::Locate(17, 1);
  platform::Color(13);
  platform::PrintLn("Коректирование исходных данных:       | Изменение высоты нейтральной зоны:"_cp);
  platform::PrintLn(" по первому цеху                  - 1 |   первого цеха               - 5"_cp);
  platform::PrintLn(" по второму цеху                  - 2 |   второго цеха               - 6"_cp);
  platform::PrintLn(" по проему между цехами           - 3 |"_cp);
  platform::PrintLn(" по температуре наружного воздуха - 4 |"_cp);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn("Выход - <Esc>;"_cp);
  platform::Color(7);
}

void TwoSpan::Run() {
  OutdoorScreen();
  SpanEntry(1, s_.span[0], s_.te);
  SpanEntry(2, s_.span[1], s_.te);
  OpeningScreen();
  bool newEstimates = true;
  for (;;) {
    const Stop stop = Calculate(newEstimates);
    // Drawing the table would clear the message Calculate has just written about the temperatures.
    if (stop != Stop::BadTemperatures) ShowResults(stop);
    CorrectionMenu();
    for (;;) {
      const std::string key = platform::InKey();
      if (key == platform::keys::KeyEsc) return;
      // The length test keeps empty strings and longer key codes away from key[0].
      if (key.size() != 1 || key[0] < '1' || key[0] > '6') continue;
      // A height typed under 5 or 6 must survive, so new estimates are made after keys 1 to 4.
      // Calculate still makes them on its own once a span's data had to be asked again.
      newEstimates = key[0] <= '4';
      switch (key[0]) {
        case '1': SpanEntry(1, s_.span[0], s_.te); break;
        case '2': SpanEntry(2, s_.span[1], s_.te); break;
        case '3': OpeningScreen(); break;
        case '4': OutdoorScreen(); break;
        case '5': NeutralZoneScreen(0); break;
        case '6': NeutralZoneScreen(1); break;
      }
      // Leaves the key loop, so the outer loop calculates with the corrected data.
      break;
    }
  }
}

}  // namespace

// The state lives as long as this call: leaving with Esc drops the input, and the next call starts
// from the defaults.
void TwoSpanAeration() {
  TwoSpan t;
  t.Run();
}

}  // namespace mirl27
