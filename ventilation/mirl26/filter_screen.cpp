// Key 1: air filters. The group menu, the two lists of filter types, the
// input screen, the result and its print.
#include <functional>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/filter.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"
#include "ventilation/mirl26/tables.h"

namespace mirl26 {
namespace {

using platform::Locate;
using platform::PrintLn;
using platform::keys::KeyEsc;

// Sets the exit hint apart with a blank line and colour 10, then goes back to colour 7 so that the
// text printed afterwards is not coloured.
void ExitLine(const std::string& text) {
  PrintLn();
  platform::Color(10);
  PrintLn(text);
  platform::Color(7);
}

// Polls until a key arrives, so callers get a string that is not empty and may read k[0].
std::string Key() {
  for (;;) {
    std::string k = platform::InKey();
    if (!k.empty()) return k;
  }
}

// Group 1: rows 0..4. False on Esc.
bool ChooseGroup1(FilterInput& in) {
  platform::Cls();
  Locate(5, 1);
  PrintLn("Волокнистые сухие панельные и рулонные, самоочищающиеся, двухзонные:"_cp);
  PrintLn();
  PrintLn("Панельные ФР-(3-5), материал ФРНК             - 1"_cp);
  PrintLn("Панельные ФР-5, материал ИФП                  - 2"_cp);
  PrintLn("Рулонные ФРС,материал ФРПМ                    - 3"_cp);
  PrintLn("Масляные самоочищающиеся КД, КДМ, Кт, КтЦ, ФС - 4"_cp);
  PrintLn("Двухзонные промывные агрегатные ФЭК           - 5"_cp);
  ExitLine("<Esc> - отмена"_cp);
  for (;;) {
    const std::string k = Key();
    if (k == KeyEsc) return false;
    if (k.size() == 1 && k[0] >= '1' && k[0] <= '5') {
      // The key maps straight to the table row: key 3 gives row 2. The size test before it keeps
      // longer key strings from being taken for a digit by their first character.
      in.row = k[0] - '1';
      // Only row 3 takes its capacity from the oil mass. The other keys leave kind alone and rely
      // on ChooseFilter having set it to Plain.
      if (k == "4") in.kind = FilterKind::Oil;
      return true;
    }
  }
}

// Group 2: rows 5..11. False on Esc.
bool ChooseGroup2(FilterInput& in) {
  platform::Cls();
  Locate(5, 1);
  PrintLn("      Kарманные и ячейковые, cухие и масляные:"_cp);
  PrintLn();
  PrintLn("Волокнистые сухие, карманные ФяКП         - 1"_cp);
  PrintLn("Волокнистые сухие, ячейковые ФяЛ-1, ФяЛ-2 - 2"_cp);
  PrintLn("Сетчатые ФяВБ                             - 3"_cp);
  PrintLn("Сетчатые ФяПБ                             - 4"_cp);
  PrintLn("Масляные ячейковые ФяУК, ФяУБ             - 5"_cp);
  PrintLn("Масляные ячейковые ФяРБ                   - 6"_cp);
  PrintLn("Масляные ячейковые ФяВ                    - 7"_cp);
  ExitLine("<Esc> - отмена"_cp);
  for (;;) {
    const std::string k = Key();
    if (k == KeyEsc) return false;
    if (k.size() == 1 && k[0] >= '1' && k[0] <= '7') {
      // This group follows the five rows of the first one, so key 3 gives row 7.
      in.row = 5 + (k[0] - '1');
      // Keys 2 and 7, rows 6 and 11, stay Plain: for them the user enters the working area itself
      // instead of a number of cells.
      if (k != "2" && k != "7") in.kind = FilterKind::Cells;
      return true;
    }
  }
}

// The group menu and a type of it. False when the user leaves the
// calculation.
bool ChooseFilter(FilterInput& in) {
  // The outer loop redraws the menu and the inner one waits for a key that means something, so
  // other keys do not repaint the screen.
  for (;;) {
    platform::Cls();
    Locate(5, 10);
    PrintLn("РАСЧЕТ  ВОЗДУШНЫХ  ФИЛЬТРОВ"_cp);
    PrintLn();
    // Needed on each return to the menu, because the input is reused between calculations and the
    // group lists set kind only for oil and cell filters. Without it a panel filter chosen after a
    // cell filter would still be asked for its cells.
    in.kind = FilterKind::Plain;
    PrintLn("Волокнистые сухие панельные, рулонные, самоочищающиеся, двухзонные - 1"_cp);
    PrintLn("Карманные и ячейковые                                              - 2"_cp);
    ExitLine("<Esc> - выход"_cp);
    for (;;) {
      const std::string k = Key();
      if (k == KeyEsc) return false;
      if (k == "1") {
        if (ChooseGroup1(in)) return true;
        // Leaves only the key loop, so Esc in a group list comes back to the group menu and not
        // out of the calculation.
        break;
      }
      if (k == "2") {
        if (ChooseGroup2(in)) return true;
        break;
      }
    }
  }
}

// ShowLine writes from the cursor down while the edits use fixed rows, so the two must agree: the
// filter name is on row 5 and the five values fill rows 7 to 11. Row 11 holds the number of cells
// or the area, depending on the kind.
void EditInputs(FilterInput& in) {
  platform::Cls();
  Locate(5, 1);
  PrintLn("Принят к установке фильтр "_cp + FilterName(in.row));
  PrintLn();
  const bool cells = in.kind == FilterKind::Cells;
  ShowLine("Расход воздуха, м3/час                  "_cp, in.L);
  ShowLine("Начальное пылесодержание воздуха, мг/м3 "_cp, in.c0);
  ShowLine("Число часов работы фильтра в сутки, час "_cp, in.H);
  ShowLine("Конечная пылеёмкость, в % от номинальной"_cp, in.p);
  if (cells)
    ShowLine("Введите кол-во ячеек, шт                "_cp, in.N);
  else
    ShowLine("Площадь рабочего сечения, м2            "_cp, in.A);
  frame::EditNumberField(7, 42, in.L);
  frame::EditNumberField(8, 42, in.c0);
  frame::EditNumberField(9, 42, in.H);
  frame::EditNumberField(10, 42, in.p);
  // The calculation works with the area alone, so the cells are turned into one here: 6 cells give
  // 1.32 m2. That area stays in the input and is what a later filter without cells is offered.
  if (cells) {
    frame::EditNumberField(11, 42, in.N);
    // The area follows the cells shown, typed or kept.
    in.A = CellArea(in.N);
  } else {
    frame::EditNumberField(11, 42, in.A);
  }
  // Asked afresh on each pass, with no earlier value shown. A mass of zero or less leaves no dust
  // capacity, and then no result is displayed.
  if (in.kind == FilterKind::Oil)
    in.Moil = frame::PromptNumber("Введите массу масла в резервуаре фильтра, кг"_cp);
}

// Passes label and value pairs to the callback in one order for both the screen and the print. The
// screen labels are padded to a common width so the values line up; the printed ones are not
// padded.
template <typename Line>
void ResultLines(const FilterInput& in, const FilterResult& r, Line line, bool print) {
  auto label = [print](const char* screen, const char* printed) {
    return platform::ToCp866(print ? printed : screen);
  };
  line(label("Расход воздуха, м3/час                  ", "Расход воздуха, м3/час"), in.L);
  line(label("Начальное пылесодержание воздуха, мг/м3 ", "Начальное пылесодержание воздуха, мг/м3"), in.c0);
  line(label("Число часов работы фильтра в сутки, час ", "Число часов работы фильтра в сутки, час"), in.H);
  line(label("Площадь рабочего сечения, м2            ", "Площадь рабочего сечения, м2"), in.A);
  line(label("Конечная пылеёмкость, в % от номинальной", "Конечная пылеёмкость, в % от номинальной"), in.p);
  if (in.kind == FilterKind::Oil)
    line(label("Масса масла в резервуаре фильтра, кг    ", "Масса масла в резервуаре фильтра, кг"), in.Moil);
  // An empty label stands for a blank line; both callbacks test for it, and the zero is not shown.
  // A new callback must do the same.
  line("", 0);
  line(label("Начальное сопротивление фильтра, Па     ", "Начальное сопротивление фильтра, Па"), r.P0);
  line(label("Конечное сопротивление фильтра, Па      ", "Конечное сопротивление фильтра, Па"), r.P1);
  // Row 2, the roll filter under key 3 of the first group, is shown without its dust load and
  // service days.
  if (in.row != 2) {
    line(label("Пылеемкость фильтра, гр/м2              ", "Пылеемкость фильтра, гр/м2"), r.m);
    line(label("Продолжительность работы фильтра, сут   ", "Продолжительность работы фильтра, сут"), r.days);
  }
  // The efficiency is held as a fraction, so 0.9 is shown as 90.
  line(label("Эффективность очистки, %                ", "Эффективность очистки, %"), float(100.0 * r.eta));
  line(label("Конечное пылесодержание воздуха, мг/м3  ", "Конечное пылесодержание воздуха, мг/м3"), r.c1);
}

void ShowResult(const FilterInput& in, const FilterResult& r) {
  platform::Cls();
  Locate(5, 1);
  PrintLn("     РАСЧЕТ  ВОЗДУШНЫХ  ФИЛЬТРОВ"_cp);
  PrintLn("Принят к установке фильтр "_cp + FilterName(in.row));
  PrintLn();
  ResultLines(in, r, [](const std::string& l, float v) {
    if (l.empty()) PrintLn(); else ShowLine(l, v);
  }, false);
}

void PrintResult(const FilterInput& in, const FilterResult& r) {
  using platform::LPrintLn;
  LPrintLn();
  LPrintLn("     РАСЧЕТ  ВОЗДУШНЫХ  ФИЛЬТРОВ"_cp);
  LPrintLn("Принят к установке фильтр "_cp + FilterName(in.row));
  LPrintLn();
  ResultLines(in, r, [](const std::string& l, float v) {
    if (l.empty()) LPrintLn(); else PrintValue(l, v);
  }, true);
  LPrintLn();
}

}  // namespace

// Runs choice, inputs and result until Esc is pressed at the group menu or at the result; another
// key returned from the result leads back to the group menu. The input is declared outside the
// loop, so flow, dust content, hours and area are offered again for the next filter.
void FilterCalculation() {
  FilterInput in;
  for (;;) {
    if (!ChooseFilter(in)) return;
    EditInputs(in);
    FilterResult r = CalculateFilter(in);
    // Stays empty when nothing was calculated, so the key loop gets no print function and the
    // input screen remains in view.
    std::function<void()> print;
    if (r.calculated) {
      ShowResult(in, r);
      // Holds references to in and r, which is sound because the key loop runs before this pass
      // ends.
      print = [&] { PrintResult(in, r); };
    }
    PrintLn();
    if (frame::ResultKeyLoop(ContinueHint(), print) == KeyEsc) return;
  }
}

}  // namespace mirl26
