// Key 2: the duct with supply holes of variable area. Input screen with its
// drawing, the two coefficient screens, the table of holes and its print.
#include <cmath>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/hole_duct.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"

namespace mirl26 {
namespace {

using platform::Locate;
using platform::Print;
using platform::PrintLn;

// Both places that draw row 20 take the label from here, so the redrawn row has the same text and
// width as the first one.
const std::string& CountLabel() {
  static const std::string s = "Количество приточных отверствий, шт"_cp;
  return s;
}

// Draws the whole form with the current values, then edits the fields from top to bottom. The
// count is asked after length, height and width because its limit is computed from them.
void EditInputs(HoleDuctInput& in) {
  platform::Cls();
  Locate(3, 1);
  PrintLn("ПРЯМОУГОЛЬНЫЙ ВОЗДУХОВОД ПОСТОЯННОГО СЕЧЕНИЯ С ПРИТОЧНЫМИ ОТВЕРСТВИЯМИ"_cp);
  PrintLn("                      ПЕРЕМЕННОЙ ПЛОЩАДИ"_cp);
  PrintLn("В общественных зданиях при допустимости разной скорости истечения (h>4м)."_cp);
  PrintLn();
  PrintLn("                      ┼─── ┌══════════════════════════════════════╗"_cp);
  PrintLn("                    h │    │   ┌┐      ┌─┐      ┌──┐        ┌───┐ ║"_cp);
  PrintLn("              L ────> │    │   └┘      └─┘      └──┘        └───┘ ║"_cp);
  PrintLn("                      ┼─── └──────────────────────────────────────╜"_cp);
  PrintLn("                           │                  l                   │"_cp);
  PrintLn("                           ┼──────────────────────────────────────┼"_cp);
  ShowField(15, "Расход воздуха, (L) м3/час         "_cp, in.L);
  ShowField(16, "Температура приточного воздуха, С  "_cp, in.t);
  ShowField(17, "Длина воздуховода, (l) м           "_cp, in.l);
  ShowField(18, "Высота воздуховода, (h) м          "_cp, in.h);
  ShowField(19, "Ширина воздуховода, м              "_cp, in.b);
  ShowField(20, CountLabel(), in.n);
  ShowField(21, "Максимальная скорость воздуха в приточном отверствии, м/с"_cp, in.vmax);

  frame::EditNumberField(15, 37, in.L);
  frame::EditNumberField(16, 37, in.t, frame::NonZero);
  frame::EditNumberField(17, 37, in.l);
  frame::EditNumberField(18, 37, in.h);
  frame::EditNumberField(19, 37, in.b);
  // The geometry limits the count: a count above it is cut to it, so the
  // count shown is the count calculated with.
  const float ngeo = GeometricHoleLimit(in.h, in.b, in.l);
  // With a limit of 10, a count of 12 kept from an earlier pass becomes 10, and row 20 is redrawn
  // before the operator reaches it.
  if (in.n > ngeo) {
    in.n = ngeo;
    BlankRow(20);
    ShowField(20, CountLabel(), in.n);
  }
  // The edit works on a copy: in.n changes when the field reports success, and then takes the
  // whole part, so 7.6 is stored as 7.
  float x = in.n;
  if (frame::EditNumberField(20, 37, x, [ngeo](float v) { return v > 1 && std::floor(v) < ngeo; }))
    in.n = std::floor(x);
  frame::EditNumberField(21, 59, in.vmax);
}

void PrintHoleTable(const HoleDuctResult& r) {
  // Index 0 holds no hole, so the rows start at 1. A and V have the same length because
  // CalculateHoleDuct sizes V from A, which lets one index serve both.
  for (size_t i = 1; i < r.A.size(); ++i)
    PrintUsing(" ###  │  #.#####  │  ##.###  │"_cp, {double(i), r.A[i], r.V[i]});
}

void PrintResult(const HoleDuctInput& in, const HoleDuctResult& r) {
  using platform::LPrintLn;
  LPrintLn();
  LPrintLn("ВОЗДУХОВОД РАВНОМЕРНОЙ РАЗДАЧИ С ПРИТОЧНЫМИ ОТВЕРСТВИЯМИ ПЕРЕМЕННОЙ ПЛОЩАДИ"_cp);
  LPrintLn("         (Нумерация отверствий начиная с конца воздуховода)"_cp);
  LPrintLn();
  PrintValue("Kоеффициент еквивалентной шероховатости"_cp, in.ke);
  PrintValue("Расход воздуха, м3/час"_cp, in.L);
  PrintValue("Температура приточного воздуха, С"_cp, in.t);
  PrintValue("Kоеффициент расхода отверствия   "_cp, in.mu);
  PrintValue("Длина воздуховода,  м"_cp, in.l);
  PrintValue("Высота воздуховода, м"_cp, in.h);
  PrintValue("Ширина воздуховода, м"_cp, in.b);
  LPrintLn();
  LPrintLn(" N отв│   F, м2   │  V, м/с  │"_cp);
  LPrintLn("──────┼───────────┼──────────┤"_cp);
  PrintHoleTable(r);
  PrintValue("Общие потери давления в воздуховоде, Па"_cp, r.dP);
  PrintValue("Расстояние между центрами приточных отверствий, м"_cp, r.s);
  LPrintLn();
}

// Fills the right-hand block first, from column 32, then returns to row 4 and prints the table
// down the left side. The table rows are 30 characters wide, so they pass the block without
// overwriting it; wider columns would need the block moved as well.
void ShowResult(const HoleDuctInput& in, const HoleDuctResult& r) {
  platform::Cls();
  PrintLn("ВОЗДУХОВОД РАВНОМЕРНОЙ РАЗДАЧИ С ПРИТОЧНЫМИ ОТВЕРСТВИЯМИ ПЕРЕМЕННОЙ ПЛОЩАДИ"_cp);
  PrintLn("         (Нумерация отверствий начиная с конца воздуховода)"_cp);
  PrintLn();
  UsingAt(6, 32, "Ширина воздуховода,  #.## м"_cp, {in.b});
  UsingAt(7, 32, "Kоэффициент эквивалентной шероховатости ##.##"_cp, {in.ke});
  UsingAt(8, 32, "Расход воздуха,             ######.# м3/час"_cp, {in.L});
  UsingAt(9, 32, "Температура приточного воздуха, ##.# С"_cp, {in.t});
  UsingAt(10, 32, "Kоэффициент расхода отверствия #.##"_cp, {in.mu});
  UsingAt(11, 32, "Общие потери давления в воздуховоде, ####.# Па"_cp, {r.dP});
  UsingAt(12, 32, "Mежду центрами приточных отверствий,  ##.## м"_cp, {r.s});
  // Exact comparison of floats works here: when the friction limit cuts the count, n is a copy of
  // nFr. The message also appears when the requested count happens to equal the limit.
  if (r.n == r.nFr) {
    platform::Color(11);
    Locate(13, 32);
    Print("Принято максимальное кол-во приточных отверствий!"_cp);
  }
  platform::Color(7);
  Locate(4, 1);
  // The two heading lines of the table also carry the duct length and height on their right, so
  // these stand on rows 4 and 5, just above the block that starts on row 6.
  UsingLine(" N отв│   F, м2   │  V, м/с  │ Длина воздуховода, ###.## м"_cp, {in.l});
  UsingLine("──────┼───────────┼──────────┤ Высота воздуховода,  #.## м"_cp, {in.h});
  for (size_t i = 1; i < r.A.size(); ++i)
    UsingLine(" ###  │  #.#####  │  ##.###  │"_cp, {double(i), r.A[i], r.V[i]});
  // A short table ends beside the block: three holes fill rows 6 to 8 and leave the cursor on row
  // 9. Moving it to row 13 keeps the text that follows from being written across the block.
  if (platform::CsrLin() < 13) Locate(13, 1);
  PrintLn();
}

}  // namespace

void HoleDuctCalculation() {
  // Declared outside the loop, so a new round starts from the values entered in the last one,
  // coefficients included.
  HoleDuctInput in;
  for (;;) {
    EditInputs(in);
    RoughnessScreen(in.ke);
    DischargeCoefficientScreen(in.mu);
    HoleDuctResult r = CalculateHoleDuct(in);
    // The count may have been cut to the friction limit; writing it back makes the next input form
    // start from the count really used.
    in.n = r.n;
    std::function<void()> print;
    if (r.stopped) {
      // Nothing complete to print: P is passed over.
      platform::Color(12);
      PrintLn("Увеличте эквивалентный диаметер воздуховода!"_cp);
      platform::Color(7);
    } else {
      ShowResult(in, r);
      // The lambda refers to in and r instead of copying them. Both live until the end of this
      // pass, and the key loop that receives the lambda is called within it.
      print = [&] { PrintResult(in, r); };
    }
    if (frame::ResultKeyLoop(ContinueHint(), print) == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl26
