// Key 7: standby air heating. The room, the arrangement of the units, their
// count and height, the unit chosen from the catalogue, the result with its
// warnings and its print.
#include <functional>
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/heating_unit_selection.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"
#include "ventilation/mirl26/standby_heating.h"

namespace mirl26 {
namespace {

using platform::FreeFormat;
using platform::Locate;
using platform::PrintLn;
using platform::keys::KeyEnter;
using platform::keys::KeyEsc;

const std::string& Title1() {
  static const std::string s = "     ДЕЖУРНОЕ ОТОПЛЕНИЕ (воздушное), tв=+5 С"_cp;
  return s;
}
const std::string& Title2() {
  static const std::string s = "        (теплоноситель - вода)"_cp;
  return s;
}

// Clears the screen, so it must come before a screen's own lines. It takes three rows: after
// Titles(5) the next line falls on row 8, and the fixed rows of the edit fields count on that.
void Titles(int row) {
  platform::Cls();
  Locate(row, 1);
  PrintLn(Title1());
  PrintLn(Title2());
  PrintLn();
}

// Draws the lines with the values held, then edits them in place at column 58. The heat-loss label
// takes two rows, 14 and 15, so its field is on row 15 and row 14 is skipped.
void EditRoom(StandbyInput& in) {
  const std::string toutLabel = "Расчетная температура наружного воздуха, оС             "_cp;
  const std::string tinLabel = "Расчетная температура внутреннего воздуха, оС           "_cp;
  Titles(5);
  ShowLine("Длина  помещения, м                                     "_cp, in.A);
  ShowLine("Ширина помещения, м                                     "_cp, in.B);
  ShowLine("Высота помещения, м                                     "_cp, in.H);
  ShowLine(toutLabel, in.tout);
  ShowLine(tinLabel, in.tin);
  ShowLine("Допустимая подвижность воздуха в помещении, (0.5-0.7)м/с"_cp, in.vp);
  PrintLn("Расчетные  теплопотери  помещения  через  ограждения"_cp);
  ShowLine("с учетом инфильтрации, Вт                               "_cp, in.QL);
  frame::EditNumberField(8, 58, in.A);
  frame::EditNumberField(9, 58, in.B);
  frame::EditNumberField(10, 58, in.H);
  // The load divides by t_in − t_out: the two are asked again, both shown
  // with the values held, until the indoor temperature is the higher,
  // whichever of them was changed.
  for (;;) {
    frame::EditNumberField(11, 58, in.tout, frame::NonZero);
    const float tout = in.tout;
    // This test sees a typed value, while Enter keeps the old one past it. With outdoor 25 typed
    // and indoor 18 kept, the check below fails and both fields come up again.
    frame::EditNumberField(12, 58, in.tin, [tout](float x) { return x != 0 && x > tout; });
    if (in.tin > in.tout) break;
    BlankRow(11);
    BlankRow(12);
    ShowField(11, toutLabel, in.tout);
    ShowField(12, tinLabel, in.tin);
  }
  frame::EditNumberField(13, 58, in.vp);
  frame::EditNumberField(15, 58, in.QL);
}

// The arrangement: 1 or 2, kept by Enter; 0 on Esc.
int ChooseArrangement(const StandbyInput& in, int earlier) {
  Titles(5);
  PrintLn("Выберите расположение отопительных агрегатов:"_cp);
  PrintLn(" вдоль стены длиной"_cp + FreeFormat(in.B) + " м.   - 1"_cp);
  PrintLn(" вдоль стены длиной"_cp + FreeFormat(in.A) + " м.   - 2"_cp);
  PrintLn();
  platform::Color(10);
  PrintLn("<Esc> - выход; <Enter> - не менять"_cp);
  platform::Color(7);
  for (;;) {
    const std::string k = platform::InKey();
    if (k == KeyEsc) return 0;
    if (k == "1") return 1;
    if (k == "2") return 2;
    if (k == KeyEnter) return earlier;
  }
}

struct Layout {
  float W = 0, nw = 0, total = 0;
};

// Starts from the minimum layout and lets the user raise it; a count typed at or below the minimum
// leaves total and nw as UnitLayout gave them.
Layout EditCount(StandbyInput& in, int choice) {
  // The first argument is the depth the jets cross, the second the wall carrying the units. By
  // default choice 1 gives floor(12/27) + 1 = 1 unit per wall, and one row, as the 24 m depth is
  // under the 46.8 m row spacing.
  const UnitLayoutResult u = choice == 1 ? UnitLayout(in.A, in.B, in.H) : UnitLayout(in.B, in.A, in.H);
  Layout l{u.W, u.nw, u.n};
  Titles(5);
  // N starts at 0 and RecommendedHeight divides by it, so it is raised to the minimum before the
  // height is first shown.
  if (in.N < u.n) in.N = u.n;
  PrintLn("Отопительные агрегаты размещены вдоль стены длиной "_cp + FreeFormat(u.W) + "м.:"_cp);
  PrintLn("            минимальное общее количество агрегатов "_cp + FreeFormat(u.n) + "шт."_cp);
  UsingLine("           на одной стене в помещении размещен(о) ### агр."_cp, {u.nw});
  auto heightLine = [&] {
    BlankRow(11);
    UsingLine("Рекомендуемая высота установки агрегатов, ###.# м"_cp,
              {RecommendedHeight(in.H, u.W, in.N)});
  };
  heightLine();
  ShowLine("Введите необходимое количество агрегатов, шт.               "_cp, in.N);
  ShowLine("Высота установки агрегатов (центра приточного отверствия), м"_cp, in.hm);
  frame::EditNumberField(12, 62, in.N);
  // The height depends on N, so row 11 is drawn again after the edit: for a 12 m wall 9 m high one
  // unit gives 0.3·√108 + 2 = 5.1 m, two give 4.2 m.
  heightLine();
  const float H = in.H;
  frame::EditNumberField(13, 62, in.hm, [H](float x) { return x >= 2 && x <= H; });
  // Enter can keep a height from before the room was made lower; it is cut to the room height
  // here.
  if (in.hm > in.H) in.hm = in.H;
  if (in.N > u.n) {
    l.total = in.N;
    l.nw = UnitsPerWall(u.W, in.H);
    ShowField(14, "Число агрегатов размещенных на одной стене, шт"_cp, in.Nw);
    frame::EditNumberField(14, 48, in.Nw);
    // A typed count can raise the number per wall, not lower it below what the wall length asks
    // for. Nw itself stays in the input for the next pass.
    if (in.Nw > l.nw) l.nw = in.Nw;
  }
  return l;
}

// Lives across the passes of StandbyAirHeating. Until done is set the layout and checks are zeros,
// and PrintResult leaves the result lines out.
struct Outcome {
  Layout layout;
  float Qs = 0, Qreq = 0;
  StandbyChecks checks;
  bool done = false;
};

// Shared by screen and printer: line receives a finished string and sends it on, and print changes
// the wording of the per-wall line alone.
template <typename Line>
void ResultLines(const StandbyInput& in, const Outcome& o, Line line, bool print) {
  const Layout& l = o.layout;
  line("Высота установки агрегатов (центра приточного отверствия), м"_cp + FreeFormat(in.hm));
  line("Отопительные агрегаты размещены вдоль стены длиной "_cp + FreeFormat(l.W) + " м."_cp);
  line("Общее количество отопительных агрегатов            "_cp + FreeFormat(l.total) + " шт."_cp);
  if (print)
    line("Количество агрегатов установленных на одной стене, шт "_cp + FreeFormat(l.nw));
  else
    line("Количество агрегатов установленных на одной стене  "_cp + FreeFormat(l.nw) + " шт."_cp);
  line(platform::Using("Запас по теплопроизводительности ####%"_cp, {o.checks.margin}));
  line("Реальная теплопроизводительность одного агрегата, Вт"_cp + FreeFormat(o.Qreq));
  line(platform::Using("Cкорость  воздуха  в  рабочей  зоне,       ##.## м/с"_cp, {o.checks.vz}));
  line(platform::Using("Температура воздуха на выходе из агрегата, ###.# оС"_cp, {o.checks.to}));
}

void ShowResult(const StandbyInput& in, const Outcome& o) {
  Titles(2);
  ShowLine("Длина помещения, м                             "_cp, in.A);
  ShowLine("Ширина помещения, м                            "_cp, in.B);
  ShowLine("Высота помещения, м                            "_cp, in.H);
  ShowLine("Расчетная температура наружного воздуха, оС    "_cp, in.tout);
  ShowLine("Расчетная температура внутреннего воздуха, оС  "_cp, in.tin);
  ShowLine("Допустимая подвижность воздуха в помещении, м/с"_cp, in.vp);
  PrintLn();
  ResultLines(in, o, [](const std::string& s) { PrintLn(s); }, false);
  platform::Color(12);
  if (o.checks.vz > in.vp) PrintLn("Cкорость воздуха в рабочей зоне выше допустимой!"_cp);
  // With the default unit, to is 18 + 75121.95/1123.9 = 84.8 and tmax is 18 + 664/12 = 73.3, so
  // the line shows 11.5. Equality also warns, with 0.0.
  if (o.checks.to >= o.checks.tmax)
    UsingLine("Температура воздуха на выходе из агрегата на ###.# С выше допустимой!"_cp,
              {double(o.checks.to) - o.checks.tmax});
  platform::Color(7);
}

void PrintResult(const StandbyInput& in, const Outcome& o) {
  using platform::LPrintLn;
  LPrintLn();
  LPrintLn(Title1());
  LPrintLn(Title2());
  LPrintLn();
  PrintValue("Длина помещения, м"_cp, in.A);
  PrintValue("Ширина помещения, м"_cp, in.B);
  PrintValue("Высота помещения, м"_cp, in.H);
  PrintValue("Расчетная температура наружного воздуха, оС    "_cp, in.tout);
  PrintValue("Расчетная температура внутреннего воздуха, оС  "_cp, in.tin);
  PrintValue("Допустимая подвижность воздуха в помещении, м/с"_cp, in.vp);
  LPrintLn();
  // Esc at the arrangement still leads to the key line that offers printing, so there may be no
  // result yet.
  if (o.done) {
    ResultLines(in, o, [](const std::string& s) { LPrintLn(s); }, true);
    if (o.checks.to >= o.checks.tmax)
      PrintUsing("Температура воздуха на выходе из агрегата на ###.# С выше допустимой."_cp,
                 {double(o.checks.to) - o.checks.tmax});
  }
  LPrintLn();
}

}  // namespace

// The input, the outcome and the choice are declared outside the loop, so a new pass starts from
// the values held. Esc at the arrangement skips the calculation; Esc at the closing key line
// leaves the screen.
void StandbyAirHeating() {
  StandbyInput in;
  Outcome o;
  int choice = 1;  // on the first visit Enter keeps the first arrangement
  for (;;) {
    EditRoom(in);
    const int chosen = ChooseArrangement(in, choice);
    if (chosen != 0) {
      choice = chosen;
      o.layout = EditCount(in, choice);
      o.Qs = StandbyLoad(in);
      o.Qreq = RequiredUnitOutput(in, o.layout.total);
      // The selection needs Qreq, and CheckStandby reads the Qu, Lu, Fo and Vo handed over here,
      // so the three steps keep this order.
      HeatingUnitSelection(o.Qreq, in.Qu, in.Lu, in.Fo, in.Vo, Title1(), Title2());
      o.checks = CheckStandby(in, o.layout.W, o.layout.nw, o.layout.total, o.Qreq);
      o.done = true;
      ShowResult(in, o);
    }
    PrintLn();
    const std::string k = frame::ResultKeyLoop(
        "Для коректирования данных - <Enter>; для выхода - <Esc>; для печати - <P>"_cp,
        [&] { PrintResult(in, o); });
    if (k == KeyEsc) return;
  }
}

}  // namespace mirl26
