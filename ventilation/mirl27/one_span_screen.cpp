// Key 1: aeration of a one-span workshop. The form, the КМС over their
// tables, then the result (or the message why there is none) with the keys:
// Enter back to the form, the arrows move the neutral zone, Esc the menu.
#include <algorithm>
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl27/one_span.h"
#include "ventilation/mirl27/screens.h"

namespace mirl27 {
namespace {

using platform::keys::KeyDown;
using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::keys::KeyUp;

void EditForm(OneSpanInput& v) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("РАСЧЕТ ПЛОЩАДЕЙ АЭРАЦИОННЫХ ПРОЁМОВ 1-нопролётного ЦЕХА"_cp);
  ShowField(7, "Температура  воздуха   наружного (приточного), С  "_cp, v.te);
  ShowField(8, "Температура воздуха рабочей зоны, С               "_cp, v.tw);
  ShowField(9, "Температура воздуха уходящего (верхней зоны), С   "_cp, v.tu);
  ShowField(10, "Расход воздуха через  нижние фрамуги, кг/час      "_cp, v.G1);
  ShowField(11, "Расход воздуха через верхние фрамуги, кг/час      "_cp, v.G2);
  ShowField(12, "Высота центра приточных проемов (нижней зоны), м  "_cp, v.h1);
  ShowField(13, "Высота центра вытяжных проемов (верхней зоны), м  "_cp, v.h2);
  ShowField(14, "Максимальная площадь  сечения нижних фрамуг, м2   "_cp, v.F1max);
  ShowField(15, "Максимальная площадь сечения верхних фрамуг, м2   "_cp, v.F2max);
  ShowField(16, "Коэффициент местного сопротивления нижнего  проема"_cp, v.xi1);
  ShowField(17, "Коэффициент местного сопротивления верхнего проема"_cp, v.xi2);

  platform::Color(10);
  frame::EditNumberField(7, 52, v.te, Temperature);
  frame::EditNumberField(8, 52, v.tw, Temperature);
  frame::EditNumberField(9, 52, v.tu, Temperature);
  frame::EditNumberField(10, 52, v.G1);
  frame::EditNumberField(11, 52, v.G2);
  frame::EditNumberField(12, 52, v.h1);
  frame::EditNumberField(13, 52, v.h2);
  // Equal heights leave no thermal head; the calculation will say so.
  if (v.h2 == v.h1) platform::Beep();
  frame::EditNumberField(14, 52, v.F1max);
  frame::EditNumberField(15, 52, v.F2max);
  platform::Color(7);

  LowerOpeningResistanceTable();
  ShowField(15, "Коэффициент местного сопротивления нижнего проема"_cp, v.xi1);
  platform::Color(10);
  frame::EditNumberField(15, 51, v.xi1);
  platform::Color(7);

  UpperOpeningResistanceTable();
  ShowField(17, "Коэффициент местного сопротивления верхнего проема"_cp, v.xi2);
  platform::Color(10);
  frame::EditNumberField(17, 52, v.xi2);
  platform::Color(7);
}

std::string Message(SpanOutcome outcome) {
  switch (outcome) {
    case SpanOutcome::EnlargeLower:
      return "Необходимо увеличить площадь открытых нижних аэрационных проемов!"_cp;
    case SpanOutcome::EnlargeUpper:
      return "Необходимо увеличить площадь открытых верхних аэрационных проемов!"_cp;
    case SpanOutcome::EnlargeAll:
      return "Необходимо увеличить площадь открытых аэрационных проемов!"_cp;
    case SpanOutcome::NoSolution:
      return "Окончательного решения найти не удалось!"_cp;
    case SpanOutcome::BadTemperatures:
      return "Неверно заданы температуры воздуха!"_cp;
    case SpanOutcome::Settled:
      break;
  }
  return {};
}

void Line(std::string_view picture, double value) { platform::PrintLn(platform::Using(picture, {value})); }

void ShowResult(const OneSpanInput& v, const OneSpanResult& r) {
  platform::Color(7);
  platform::Cls();
  platform::Locate(3, 1);
  platform::PrintLn("РЕЗУЛЬТАТ РАСЧЕТОВ АЭРАЦИИ 1-нопролётного ЦЕХА"_cp);
  platform::PrintLn();
  Line("Температура   воздуха  наружного,                 ###.# С"_cp, v.te);
  Line("Температура воздуха рабочей зоны,                 ###.# С"_cp, v.tw);
  Line("Температура  воздуха   уходящего,                 ###.# С"_cp, v.tu);
  Line("Расход воздуха  через нижние фрамуги,           ####### кг/час"_cp, v.G1);
  Line("Расход воздуха через верхние фрамуги,           ####### кг/час"_cp, v.G2);
  Line("Высота центра приточных проемов,                   ##.# м"_cp, v.h1);
  Line("Высота центра  вытяжных проемов,                   ##.# м"_cp, v.h2);
  Line("Коэффициент местного  сопротивления нижнего проема ##.#"_cp, v.xi1);
  Line("Коэффициент местного сопротивления верхнего проема ##.#"_cp, v.xi2);
  platform::PrintLn();
  Line("Коэффициент распределения давления           #.##"_cp, r.pressureCoefficient);
  Line("Высота нейтральной зоны,                     ##.# м"_cp, r.it.hw);
  Line("Площадь открытых створок приточных проемов, ###.# м2"_cp, r.it.F1);
  Line("Скорость воздуха в приточных проемах,        ##.# м/сек"_cp, r.w1);
  Line("Площадь открытых створок вытяжных проемов,  ###.# м2"_cp, r.it.F2);
  Line("Скорость воздуха в вытяжных проемах,         ##.# м/сек"_cp, r.w2);
}

void BlankRows(int first, int last) {
  for (int row = first; row <= last; ++row) {
    platform::Locate(row, 1);
    platform::Print(std::string(80, ' '));
  }
}

// The key hint from row 22 and, under it in colour 12, the message that took
// the place of the results. The rows below the results are cleared first, so
// nothing of an earlier message stays.
void ShowTail(const std::string& message) {
  BlankRows(21, 24);
  platform::Locate(21, 1);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn("Для продолжения - <Enter>, выход - <Esc>, hнз - <стрелки>"_cp);
  if (!message.empty()) {
    platform::Color(12);
    platform::Print(message);
  }
  platform::Color(7);
}

// The rows of the result screen that hold what the iteration found, from
// the pressure coefficient to the upper velocity.
constexpr int kFirstFoundRow = 15, kLastFoundRow = 20;

// The iteration from hn; the result screen or the message. resultShown says
// whether the result screen is up: a message after an arrow key blanks the
// neutral zone and areas found before, so they are not taken for the new
// ones. Returns the neutral zone where the iteration ended.
float Calculate(const OneSpanInput& v, float hn, bool& resultShown) {
  const OneSpanResult r = SolveOneSpan(v, hn);
  if (r.it.outcome == SpanOutcome::Settled) {
    ShowResult(v, r);
    ShowTail({});
    resultShown = true;
  } else {
    if (resultShown) BlankRows(kFirstFoundRow, kLastFoundRow);
    resultShown = false;
    ShowTail(Message(r.it.outcome));
  }
  return r.it.hw;
}

}  // namespace

void OneSpanAeration() {
  OneSpanInput v;
  for (;;) {
    EditForm(v);
    const OneSpanStart start = StartOneSpan(v);
    float hn = start.hn;
    bool resultShown = false;
    if (start.outcome != SpanOutcome::Settled)
      ShowTail(Message(start.outcome));
    else
      hn = Calculate(v, hn, resultShown);
    for (;;) {
      const std::string key = frame::ResultKeyLoop("", nullptr, {KeyUp, KeyDown});
      if (key == KeyEsc) return;
      if (key == KeyEnter) break;
      if (key == KeyUp)
        hn = std::min(double(hn) + 0.1f, double(v.h2));
      else
        hn = std::max(double(hn) - 0.1f, double(v.h1));
      hn = Calculate(v, hn, resultShown);
    }
  }
}

}  // namespace mirl27
