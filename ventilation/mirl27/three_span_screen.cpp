// Key 3: aeration of a three-span workshop. The outdoor screen, the data of
// the outer spans and of the middle span with both openings, the
// calculation, the result table and the correction menu under it.
#include <cmath>
#include <string>

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl27/schemes.h"
#include "ventilation/mirl27/screens.h"
#include "ventilation/mirl27/span_form.h"
#include "ventilation/mirl27/three_span.h"

namespace mirl27 {
namespace {

// How a calculation ended. NoSolution is reported under the result table, while BadTemperatures
// has already been reported by IterateOuter when it gets there.
enum class Stop { None, NoSolution, BadTemperatures };

// Thrown when an area dialog is answered with no area or coefficient: the
// three-span calculation is left for the menu.
struct LeaveCalculation {};

// Holds one state for the whole session. The screens edit it in place, so a correction from the
// menu changes its own fields and keeps the other input, and Run then calculates again from the
// same state.
class ThreeSpan {
 public:
  // The coefficients mu12 and mu23 start at 0 in the state, so they are derived here from the
  // default opening areas and workshop size. MiddleEntry derives them again after each edit.
  ThreeSpan() {
    FinishSpanEntry(s_.span1, s_.te);
    FinishSpanEntry(s_.span3, s_.te);
    s_.mu12 = OpeningDischarge(s_.A12, s_.H, s_.Ls);
    s_.mu23 = OpeningDischarge(s_.A23, s_.H, s_.Ls);
  }
  void Run();

 private:
  void OutdoorScreen();
  void MiddleEntry();
  void HotData();
  void NeutralZoneScreen(int key);
  Stop Calculate();
  Stop IterateOuter(int n, SpanData& span);
  void AreaDialog(int n, SpanData& span);
  void ShowResults(Stop stop);
  void CorrectionMenu();

  ThreeSpanState s_;
};

void ThreeSpan::OutdoorScreen() {
  platform::Cls();
  platform::Locate(5, 5);
  platform::PrintLn("РАСЧЕТ ПЛОЩАДЕЙ АЭРАЦИОННЫХ ПРОЕМОВ 3-x ПРОЛЕТНОГО ЦЕХА"_cp);
  platform::Locate(7, 1);
  ThreeSpanScheme();
  ShowField(19, "Температура наружного воздуха, С"_cp, s_.te);
  frame::EditNumberField(19, 34, s_.te);
}

// A label and value on the cursor's row, cleared first; the row.
int LabelRow(std::string_view label, float value) {
  const int row = platform::CsrLin();
  // The row is blanked over 80 columns so that a shorter text leaves no tail of an older one.
  // Printing moves the cursor, hence the second Locate before the label.
  platform::Locate(row, 1);
  platform::Print(std::string(80, ' '));
  platform::Locate(row, 1);
  ShowLine(label, value);
  return row;
}

// Draws all three rows first and edits them afterwards, each relative to the row LabelRow returned
// for the first. The working-zone temperature is edited before the leaving one because the test of
// the latter compares with it.
void ThreeSpan::HotData() {
  MiddleSpan& m = s_.m;
  platform::Locate(7, 23);
  platform::PrintLn("горячий"_cp);
  const std::string twLabel = "Температура воздуха рабочей зоны, С"_cp;
  const std::string tuLabel = "Температура  уходящего  воздуха,  С"_cp;
  const int row = LabelRow(twLabel, m.tw);
  LabelRow(tuLabel, m.tu);
  LabelRow("Расход воздуха через верхние фрамуги, кг/час"_cp, m.Ge);
  platform::Color(10);
  // The field column is the label's length plus 2: 35 characters give column 37, and the 44 of the
  // exhaust label give 46. A changed label needs its column moved too.
  frame::EditNumberField(row, 37, m.tw);
  // The leaving air must be warmer than the working zone: a middle span
  // without that difference has no heat balance, so the field is asked until
  // it holds such a temperature.
  for (;;) {
    frame::EditNumberField(row + 1, 37, m.tu, [&m](float t) { return t > m.tw; });
    // The stored value is checked as well as the typed one, since tw may just have been raised
    // past it: a tu of 24 left standing under a tw of 25 is asked again.
    if (m.tu > m.tw) break;
    platform::Color(7);
    platform::Locate(row + 1, 1);
    LabelRow(tuLabel, m.tu);
    platform::Color(10);
  }
  frame::EditNumberField(row + 2, 46, m.Ge);
  platform::Color(7);
  // MiddleEntry goes on printing at the cursor, so it is put on the row under the three fields.
  platform::Locate(row + 3, 1);
}

// Asks for the middle span and both openings in one run. The hot or cold choice comes early
// because it decides which later questions appear, and the lower exhaust comes last because it
// follows from the other flows.
void ThreeSpan::MiddleEntry() {
  MiddleSpan& m = s_.m;
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Введите параметры характеризующие 2-й пролет"_cp);
  ShowField(7, "Максимальная площадь сечения верхних фрамуг, м2"_cp, m.F2max);
  platform::Color(10);
  frame::EditNumberField(7, 49, m.F2max);
  platform::Color(7);

  UpperOpeningResistanceTable();
  ShowField(17, "Коэффициент местного сопротивления верхнего проема"_cp, m.xi);
  platform::Color(10);
  frame::EditNumberField(17, 52, m.xi);
  platform::Color(7);
  // The calculation uses mu and not xi, so it has to follow every edit of xi: 4 gives 0.5.
  m.mu = platform::Div(1.0, platform::Sqrt(m.xi));

  platform::Cls();
  ShowField(5, "Высота центра верхних проемов, м"_cp, m.h2);
  platform::Color(10);
  frame::EditNumberField(5, 34, m.h2);
  platform::Color(7);
  platform::Locate(7, 1);
  platform::PrintLn("Выберите тип пролета:"_cp);
  // The current type is shown in colour 13, which tells the user what Enter will keep.
  platform::Color(m.hot ? 7 : 13);
  platform::PrintLn("                      'холодный' - 1"_cp);
  platform::Color(m.hot ? 13 : 7);
  platform::PrintLn("                      'горячий'  - 2"_cp);
  platform::Color(7);
  platform::PrintLn("<Enter> - не менять"_cp);
  // Polls until 1, 2 or Enter arrives. Other keys, Esc included, are ignored, so the form can't be
  // left here.
  for (;;) {
    const std::string key = platform::InKey();
    if (key == "1") m.hot = false;
    else if (key == "2") m.hot = true;
    else if (key != platform::keys::KeyEnter) continue;
    break;
  }
  // The choice is made: the list gives way to the rest of the form.
  for (int row = 8; row <= 24; ++row) {
    platform::Locate(row, 1);
    platform::Print(std::string(80, ' '));
  }
  if (m.hot) {
    HotData();
  } else {
    platform::Locate(7, 23);
    platform::PrintLn("холодный"_cp);
  }

  platform::PrintLn("Введите характеристики проема между 1-м и 2-м пролетами"_cp);
  platform::PrintLn("                                                   ");
  int row = LabelRow("Площадь сечения проема, м2"_cp, s_.A12);
  platform::Color(10);
  frame::EditNumberField(row, 28, s_.A12);
  platform::Color(7);
  // The opening's height and flow are asked for a hot span alone: ColdExchange doesn't use the
  // height and computes the flow itself.
  if (m.hot) {
    s_.hc12 = frame::PromptNumber("Высота центра проема, м"_cp);
    // The sign is turned because Gx1 counts air into span 1: a typed supply of 1000 is stored as
    // -1000, air leaving span 1 for the middle.
    s_.Gx1 = -frame::PromptNumber("Расход приточного воздуха через проем, кг/час"_cp);
  }
  row = LabelRow("Средняя высота цеха, м"_cp, s_.H);
  LabelRow("Средняя  длина цеха, м"_cp, s_.Ls);
  platform::Color(10);
  frame::EditNumberField(row, 24, s_.H);
  frame::EditNumberField(row + 1, 24, s_.Ls);
  platform::Color(7);
  // Has to wait for H and Ls, which are asked once and serve both openings. The second coefficient
  // is derived below from the same two values and its own area.
  s_.mu12 = OpeningDischarge(s_.A12, s_.H, s_.Ls);

  platform::PrintLn();
  platform::PrintLn("Введите характеристики проема между 2-м и 3-м пролетами"_cp);
  platform::PrintLn();
  row = LabelRow("Площадь сечения проема, м2"_cp, s_.A23);
  platform::Color(10);
  frame::EditNumberField(row, 28, s_.A23);
  platform::Color(7);
  if (m.hot) {
    s_.hc23 = frame::PromptNumber("Высота центра проема, м"_cp);
    s_.Gx3 = -frame::PromptNumber("Расход приточного воздуха через проем, кг/час"_cp);
  }
  s_.mu23 = OpeningDischarge(s_.A23, s_.H, s_.Ls);

  // Closes the middle span's air balance: with Gx1 = -1000, Gx3 = -1500 and Ge = 500 the lower
  // exhaust is 2000. For a hot span this is final. For a cold one it is the value offered for
  // editing, and after a finished calculation it gives back the last Gl, because ColdExchange set
  // Ge from the same balance.
  m.Gl = -(double(s_.Gx1) + s_.Gx3 + m.Ge);
  if (!m.hot) {
    row = LabelRow("Pасход воздуха для вытяжки из нижней зоны, кг/м3"_cp, m.Gl);
    platform::Color(10);
    frame::EditNumberField(row, 50, m.Gl);
    platform::Color(7);
  }
}

// Takes the menu digit, 5 to 7. Key 6 on a cold span edits the lantern area instead of a height,
// because ColdExchange works from F2max and doesn't read the middle neutral zone.
void ThreeSpan::NeutralZoneScreen(int key) {
  platform::Cls();
  platform::Locate(5, 1);
  if (key == 6 && !s_.m.hot) {
    platform::PrintLn("Изменение площади аэрационного проема верхней зоны 2-го цеха!"_cp);
    ShowField(7, "Площадь аэрационного проема, м2"_cp, s_.m.F2max);
    platform::Color(10);
    frame::EditNumberField(7, 33, s_.m.F2max);
    platform::Color(7);
    return;
  }
  // The pointer and the test are chosen by key, so one field at the end serves all three spans.
  float* hn = &s_.m.hn;
  frame::FieldTest test;
  if (key == 6) {
    platform::PrintLn("Изменение высоты нейтральной зоны 2-го цеха!"_cp);
    const double least = (double(s_.span1.hn) + s_.span3.hn) / 2;
    const float hb = OpeningsCentre(s_), h2 = s_.m.h2;
    // The limits are captured by value because the test is used after this block has ended. With
    // outer zones at 5 and 7, hb = 4 and h2 = 10, a height of 6 passes, 5.9 is too low and 10 is
    // refused.
    test = [least, hb, h2](float h) { return h >= least && hb < h && h < h2; };
  } else {
    SpanData& span = key == 5 ? s_.span1 : s_.span3;
    platform::PrintLn(key == 5 ? "Изменение высоты нейтральной зоны 1-го цеха!"_cp
                               : "Изменение высоты нейтральной зоны 3-го цеха!"_cp);
    hn = &span.hn;
    const float h1 = span.h1, h2 = span.h2;
    // Both ends are excluded: at h1 the head hn - h1 that drives the exchange with a cold middle
    // span would be zero.
    test = [h1, h2](float h) { return h1 < h && h < h2; };
  }
  ShowField(7, "Высота нейтральной зоны, м"_cp, *hn);
  platform::Color(10);
  frame::EditNumberField(7, 28, *hn, test);
  platform::Color(7);
}

// Replaces the areas and coefficients of one outer span and leaves its other data alone. A zero or
// negative answer throws through IterateOuter, Calculate and Run, so it ends the whole session and
// not just this dialog.
void ThreeSpan::AreaDialog(int n, SpanData& span) {
  ShowLine("Пролет номер "_cp, n);
  const float F1max = frame::PromptNumber("Мах площадь сечения нижних фрагмуг, м2 "_cp);
  const float F2max = frame::PromptNumber("Мах площадь сечения верхних фрагмуг, м2"_cp);
  // No area (or a negative one) leaves the calculation.
  if (F1max <= 0 || F2max <= 0) throw LeaveCalculation{};
  span.F1max = F1max;
  span.F2max = F2max;
  LowerOpeningResistanceTable();
  const float xi1 = frame::PromptNumber("Коэффициент местного сопротивления нижнего проема "_cp);
  UpperOpeningResistanceTable();
  const float xi2 = frame::PromptNumber("Коэффициент местного сопротивления верхнего проема"_cp);
  // Checked before the roots below, which need a positive number to divide by.
  if (xi1 <= 0 || xi2 <= 0) throw LeaveCalculation{};
  span.mu1 = platform::Div(1.0, platform::Sqrt(xi1));
  span.mu2 = platform::Div(1.0, platform::Sqrt(xi2));
}

// Repeats the iteration of one outer span until it settles or can't go on, asking for larger areas
// in between. The number n, 1 or 3, serves the messages and is not an index.
Stop ThreeSpan::IterateOuter(int n, SpanData& span) {
  // Starting from the stored height is what gives a neutral zone typed under keys 5 and 7 its
  // effect.
  float hw = span.hn;
  const std::string number = platform::FreeFormat(n);
  for (;;) {
    const SpanIteration it = IterateSpan(span, s_.te, hw);
    switch (it.outcome) {
      case SpanOutcome::Settled:
        // The areas are stored on success alone. After another outcome the result table shows
        // those of an earlier iteration.
        span.F1 = it.F1;
        span.F2 = it.F2;
        return Stop::None;
      case SpanOutcome::NoSolution:
        return Stop::NoSolution;
      case SpanOutcome::BadTemperatures:
        platform::Color(12);
        // ShowResults clears the screen soon after, so the message has to wait for Enter here.
        frame::ContinuePrompt("Не коректные температуры воздуха! <Enter>"_cp, true);
        platform::Color(7);
        return Stop::BadTemperatures;
      case SpanOutcome::EnlargeLower:
      case SpanOutcome::EnlargeUpper:
        ColouredLine(12, (it.outcome == SpanOutcome::EnlargeLower
                              ? "Необходимо увеличить площадь нижних аерационных проемов "_cp
                              : "Необходимо увеличить площадь верхних аерационных проемов "_cp) +
                             number + "-го пролета"_cp);
        ShowLine("Текущее значение площади нижних проемов, м2 "_cp, span.F1max);
        ShowLine("Текущее значение площади верхних проемов, м2"_cp, span.F2max);
        AreaDialog(n, span);
        // The neutral zone alone decided this message: start again from the
        // estimate of the new areas, or the same message would come back.
        hw = StartEstimate(span);
        break;
      case SpanOutcome::EnlargeAll:
        ColouredLine(12, "Необходимо увеличить площадь аерационных проемов!"_cp);
        AreaDialog(n, span);
        // Unlike the two cases above, the search goes on from the height the iteration had
        // reached.
        hw = it.hw;
        break;
    }
  }
}

// Runs outer spans, exchange and heat balance twice, so that the second iteration of the outer
// spans follows an exchange already worked out. The number of passes is fixed and there is no
// convergence test between them. A stop returns at once and leaves the later steps of that pass
// undone.
Stop ThreeSpan::Calculate() {
  for (int pass = 0; pass < 2; ++pass) {
    Stop stop = IterateOuter(1, s_.span1);
    if (stop == Stop::None) stop = IterateOuter(3, s_.span3);
    if (stop != Stop::None) return stop;
    if (s_.m.hot) {
      // HotExchange does no console work itself: it calls this when the needed upper area exceeds
      // the limit, and the answer becomes the new F2max.
      const bool settled = HotExchange(s_, [] {
        platform::PrintLn("Необходимо увеличить площадь верхних проемов 2-го пролета"_cp);
        return frame::PromptNumber("");
      });
      if (!settled) return Stop::NoSolution;
    } else {
      ColdExchange(s_);
    }
    HeatBalanceThreeSpans(s_);
  }
  return Stop::None;
}

void Row(std::string_view picture, double a, double b, double c) {
  platform::PrintLn(platform::Using(picture, {a, b, c}));
}

void ThreeSpan::ShowResults(Stop stop) {
  const SpanData& a = s_.span1;
  const SpanData& c = s_.span3;
  const MiddleSpan& m = s_.m;
  platform::Cls();
  platform::Locate(3, 10);
  platform::PrintLn("РЕЗУЛЬТАТ РАСЧЕТА АЕРАЦИИ 3-х ПРОЛЕТНОГО ЦЕХА"_cp);
  platform::PrintLn("────────────────────────────────────────────┬────────┬────────┬────────┐"_cp);
  platform::PrintLn("Результаты вычислений по пролетам           │    1   │    2   │    3   │"_cp);
  platform::PrintLn("────────────────────────────────────────────┼────────┼────────┼────────┤"_cp);
  // A cold middle span has no temperatures of its own, so both rows show the outdoor one for it.
  Row("Температура воздуха в верхней зоне, С       │   ##.# │   ##.# │   ##.# │"_cp, a.tu, m.hot ? m.tu : s_.te, c.tu);
  Row("Температура воздуха в рабочей зоне, С       │   ##.# │   ##.# │   ##.# │"_cp, a.tw, m.hot ? m.tw : s_.te, c.tw);
  Row("Высота нейтральной зоны, м                  │   ##.# │   ##.# │   ##.# │"_cp, a.hn, m.hn, c.hn);
  // The middle span has no lower openings, so its column gives the sum of the two openings between
  // the spans: 10 and 10 show as 20.
  Row("Площадь открытых створок нижних проемов, м2 │  ###.# │  ###.# │  ###.# │"_cp, std::fabs(a.F1),
      double(s_.A12) + s_.A23, std::fabs(c.F1));
  // A cold span shows the full F2max because its exchange is computed with that area. F2 is worked
  // out for a hot span.
  Row("Площадь открытых створок верхних проемов, м2│  ###.# │  ###.# │  ###.# │"_cp, a.F2, m.hot ? m.F2 : m.F2max, c.F2);
  Row("Приток в нижнюю зону, кг/час                │########│########│########│"_cp, a.Gs, 0, c.Gs);
  Row("Вытяжка из верхней зоны, кг/час             │########│########│########│"_cp, a.Ge, m.Ge, c.Ge);
  Row("Вытяжка из нижней зоны, кг/час              │########│########│########│"_cp, a.Gl, m.Gl, c.Gl);
  // What the outer spans gain the middle one loses: 1000 and 500 show as -1500 in its column.
  Row("Приток через проем между цехами, кг/час     │########│########│########│"_cp, s_.Gx1,
      -(double(s_.Gx1) + s_.Gx3), s_.Gx3);
  // A calculation that stopped shows the last values, marked as no result.
  if (stop == Stop::NoSolution) ColouredLine(12, "Окончательного решения найти не удалось!"_cp);
}

void ThreeSpan::CorrectionMenu() {
  // The table ends on row 15 and the message about a missing solution follows on row 16, so the
  // menu starts clear of both.
  platform::Locate(18, 1);
  platform::Color(13);
  platform::PrintLn("Коректирование исходных данных:         Изменение высоты нейтральной зоны:"_cp);
  platform::PrintLn(" по первому цеху                 - 1     первого цеха                       - 5"_cp);
  platform::PrintLn(" по второму цеху                 - 2     второго цеха (или площади проёмов) - 6"_cp);
  platform::PrintLn(" по третьему цеху                - 3     третьего цеха                      - 7"_cp);
  platform::PrintLn(" температуры наружного воздуха   - 4"_cp);
  platform::Color(10);
  platform::PrintLn();
  platform::Print("Выход - <Esc>, "_cp);
  platform::Color(7);
}

// All data are entered once before the first calculation. After that each accepted key opens one
// screen and leads to a full recalculation, until Esc.
void ThreeSpan::Run() {
  OutdoorScreen();
  SpanEntry(1, s_.span1, s_.te);
  SpanEntry(3, s_.span3, s_.te);
  MiddleEntry();
  bool newEstimates = true;
  for (;;) {
    if (newEstimates) StartThreeSpans(s_);
    const Stop stop = Calculate();
    ShowResults(stop);
    CorrectionMenu();
    for (;;) {
      const std::string key = platform::InKey();
      if (key == platform::keys::KeyEsc) return;
      // The length is tested first, so an empty string or a longer key code never reaches the
      // comparison of key[0].
      if (key.size() != 1 || key[0] < '1' || key[0] > '7') continue;
      // Keys 1 to 4 change input data and need new start estimates. After 5 to 7 StartThreeSpans
      // is skipped, as it would overwrite the height just typed.
      newEstimates = key[0] <= '4';
      switch (key[0]) {
        case '1': SpanEntry(1, s_.span1, s_.te); break;
        case '2': MiddleEntry(); break;
        case '3': SpanEntry(3, s_.span3, s_.te); break;
        case '4': OutdoorScreen(); break;
        default: NeutralZoneScreen(key[0] - '0'); break;
      }
      // Leaves the key loop and so starts the next calculation. The breaks inside the switch leave
      // the switch alone.
      break;
    }
  }
}

}  // namespace

// Each call starts from the default data, and leaving drops what was entered. Exceptions other
// than LeaveCalculation pass on to the caller.
void ThreeSpanAeration() {
  try {
    ThreeSpan t;
    t.Run();
  } catch (const LeaveCalculation&) {
  }
}

}  // namespace mirl27
