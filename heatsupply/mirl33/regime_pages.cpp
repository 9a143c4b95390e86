// Main-menu keys 5 to 7: the hourly regimes, their correction menu and their
// pages of twelve hours.
#include <string>

#include "heatsupply/mirl33/output_lines.h"
#include "heatsupply/mirl33/regime.h"
#include "heatsupply/mirl33/regime_screens.h"
#include "heatsupply/mirl33/screens.h"
#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl33 {
namespace {

void RegimeTitle(Scheme s) {
  if (s == Scheme::Sequential) {
    platform::PrintLn("РЕЖИМЫ РАБОТЫ ТЕПЛООБМЕННИКОВ СИСТЕМЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ, ПРИСОЕДИНЕННЫХ,"_cp);
    platform::PrintLn("ПО ДВУХСТУПЕНЧАТОЙ ПОСЛЕДОВАТЕЛЬНОЙ СХЕМЕ (за пределами расчетной области)."_cp);
    return;
  }
  platform::PrintLn("РЕЖИМЫ РАБОТЫ ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЯ СИСТЕМЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ,"_cp);
  if (s == Scheme::Parallel)
    platform::PrintLn("ПРИСОЕДИНЕННОГО ПО ПАРАЛЕЛЬНОЙ СХЕМЕ (за пределами расчетной области)."_cp);
  else
    platform::PrintLn("ПРИСОЕДИНЕННОГО ПО СМЕШАННОЙ СХЕМЕ (за пределами расчетной области)."_cp);
}

// Both forms take four lines, which Pages counts in its first table row. The eighth heading
// differs because HourRow::col9 holds the heating supply in the sequential scheme and the total
// network flow in the others.
void TableHeader(const Output& o, Scheme s) {
  if (s == Scheme::Sequential) {
    o.Line("───────┬────┬─────┬─────┬─────┬─────┬──────┬──────┬──────┬───────┬───────┬───-"_cp);
    o.Line(" Время │ tв │ tгв │ tпв │ t2  │ t2co│ Gгв  │ t1co │ Gco  │ dPтр  │  dPs  │ Vб "_cp);
    o.Line("час:час│ оС │ оС  │ oC  │ оС  │ оС  │кг/час│  oC  │кг/час│м.в.ст.│м.в.ст.│ %  "_cp);
    o.Line("───────┼────┼─────┼─────┼─────┼─────┼──────┼──────┼──────┼───────┼───────┼────"_cp);
    return;
  }
  o.Line("───────┬────┬─────┬─────┬─────┬─────┬──────┬──────┬──────┬───────┬───────┬───"_cp);
  o.Line(" Время │ tв │ tгв │ tпв │ t2  │ t2co│ Gгв  │ Gсети│ Gco  │ dPтр  │  dPs  │ Vб "_cp);
  o.Line("час:час│ оС │ оС  │ oC  │ оС  │ оС  │кг/час│кг/час│кг/час│м.в.ст.│м.в.ст.│ %  "_cp);
  o.Line("───────┼────┼─────┼─────┼─────┼─────┼──────┼──────┼──────┼───────┼───────┼───"_cp);
}

}  // namespace

// The table header of the parallel and mixed regimes, on the screen and on
// the printer.
void RegimeTableHeader() { TableHeader(kScreen, Scheme::Parallel); }
void PrintRegimeTableHeader() { TableHeader(kPrinter, Scheme::Parallel); }

namespace {

std::string PageTitle(Scheme s) {
  switch (s) {
    case Scheme::Parallel: return "       РЕЖИМЫ РАБОТЫ ПАРАЛЕЛЬНОЙ СХЕМЫ ТЕПЛООБМЕННИКОВ ТЕПЛОВОГО ПУНКТА"_cp;
    case Scheme::Mixed: return "     РАСЧЕТ РЕЖИМОВ СМЕШАННОЙ СХЕМЫ ТЕПЛООБМЕННИКОВ ТЕПЛОВОГО ПУНКТА"_cp;
    default: return "РЕЖИМЫ ДВУХСТУПЕНЧАТОЙ ПОСЛЕДОВАТЕЛЬНОЙ СХЕМЫ ТЕПЛООБМЕННИКОВ ТЕПЛОВОГО ПУНКТА"_cp;
  }
}

std::string Plain(float v) { return platform::FreeFormat(v); }

// The count is rows times sections: 2 rows of 6 in series are shown as 12, followed by the 2 and
// the 6.
void CountLine(const Output& o, const std::string& label, const StageData& d) {
  o.Line(label + Plain(platform::Store(static_cast<double>(d.rows) * d.sections)) + "шт."_cp + " (рядов"_cp +
         Plain(d.rows) + ", в ряду"_cp + Plain(d.sections) + "шт.)"_cp);
}

// The lines between the page title and the table header.
void HeaderLines(const Output& o, Scheme s, const RegimeInputs& in) {
  // The parallel scheme has one heater, and its data are kept in stage2, so stage1 is not shown.
  // This gives four lines against six for the two-stage schemes.
  if (s == Scheme::Parallel) {
    o.Line("Тип устанoвленных теплообменников: "_cp + Plain(in.stage2.type) + "ОСТ34-588-68"_cp);
    CountLine(o, "Общее количество теплообменников"_cp, in.stage2);
  } else {
    o.Line("Тип устанoвленных теплообменников I ст.: "_cp + Plain(in.stage1.type) + "ОСТ34-588-68"_cp);
    o.Line("Тип устанoвленных теплообменников II ст.: "_cp + Plain(in.stage2.type) + "ОСТ34-588-68"_cp);
    CountLine(o, "Общее количество теплообменников I ст."_cp, in.stage1);
    CountLine(o, "Общее количество теплообменников II ст."_cp, in.stage2);
  }
  o.Line("Объем баков-акумуляторов"_cp + Plain(in.Vmax) + "м3. Постоянная времени зданий"_cp + Plain(in.tau) +
         " час."_cp);
  if (s == Scheme::Parallel)
    o.Line("Температуры: наружного воздуха "_cp + Plain(in.tn) + "C, теплоносителя в т/с"_cp + Plain(in.T1) + "C");
  else
    o.Line("Температуры: наружного воздуха"_cp + Plain(in.tn) + "C, теплоносителя в т/с"_cp + Plain(in.T1) + "C");
}

// The thirteen values must stand in the order of the picture's fields; the first two share the
// time column. The sequential picture gives both pressure columns three decimals, the other one
// two.
void RowLine(const Output& o, Scheme s, const HourRow& r) {
  const char* picture =
      s == Scheme::Sequential
          ? " ##:## │##.#│###.#│###.#│###.#│###.#│####.#│####.#│####.#│###.###│###.###│###"
          : " ##:## │##.#│###.#│###.#│###.#│###.#│####.#│####.#│####.#│###.## │###.## │###";
  // The picture is chosen at run time from plain literals, so it is converted to the console's
  // code page here.
  o.Picture(platform::ToCp866(picture), {r.from, r.to, r.ti, r.tw, r.col5, r.col6, r.T2h, r.Gw, r.col9, r.G,
                                         r.dPt, r.dPheat, r.tank});
}

// The hours of one page to the screen or the printer; false when an hour
// found no regime (the message is then on the screen).
bool PageRows(const Output& o, Scheme s, const RegimeInputs& in, ProfileState& profiles, RegimeState& st) {
  // A day has two pages, starting at hours 1 and 13. After the second one the start is 25 and
  // wraps to 1, while the rest of the state runs on into the next day.
  if (st.firstHour > 13) st.firstHour = 1;
  for (int h = st.firstHour; h <= st.firstHour + 11; ++h) {
    HourRow row;
    // Each hour starts from the state the previous one left, so the hours must be computed in
    // order. When one fails, the rows before it have already been output.
    if (!RegimeHour(s, in, profiles.profile, profiles.day, h, st, row)) {
      CalculationImpossible();
      return false;
    }
    RowLine(o, s, row);
  }
  return true;
}

// The pages of a calculation; returns to the regime menu.
void Pages(Scheme s, const RegimeInputs& in, ProfileState& profiles, RegimeState& st) {
  // The first row under the table header. The parallel page has a title, a blank line, four data
  // lines and four header lines, which makes row 11; the two-stage page has no blank line but six
  // data lines, which makes row 12.
  const int firstRow = s == Scheme::Parallel ? 11 : 12;
  platform::Cls();
  kScreen.Line(PageTitle(s));
  if (s == Scheme::Parallel) kScreen.Line();
  HeaderLines(kScreen, s, in);
  TableHeader(kScreen, s);
  for (;;) {
    // Later pages are written over the rows of the earlier one; the title and the header stay on
    // the screen.
    platform::Locate(firstRow, 1);
    // Applies the same wrap as PageRows and keeps the result, because both the next page and a
    // printout of this one are counted from it.
    const int pageStart = st.firstHour > 13 ? 1 : st.firstHour;
    if (!PageRows(kScreen, s, in, profiles, st)) {
      frame::ContinuePrompt(""_cp);
      return;
    }
    st.firstHour = pageStart + 12;
    if (s == Scheme::Parallel) platform::PrintLn();
    const std::string hint = s == Scheme::Parallel
                                 ? "Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <Р>"_cp
                                 : "Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <P>"_cp;
    // Set by the print callback and read after the key loop. Once a printout has failed, further
    // print requests do nothing.
    bool failed = false;
    const auto print = [&] {
      if (failed) return;
      kPrinter.Line();
      kPrinter.Line(PageTitle(s));
      kPrinter.Line();
      HeaderLines(kPrinter, s, in);
      if (s == Scheme::Parallel) kPrinter.Line();
      TableHeader(kPrinter, s);
      // The same hours again, computed on from the state reached.
      st.firstHour = pageStart;
      // The hours are recomputed, not copied from the screen. The state has already moved on by
      // twelve hours, so the printed figures can differ from those displayed.
      failed = !PageRows(kPrinter, s, in, profiles, st);
      // Puts the start of the next page back, so that it is the same whether or not this page was
      // printed.
      st.firstHour = pageStart + 12;
    };
    const std::string key = frame::ResultKeyLoop(hint, print, {}, false);
    // Any other key that ends the loop leads to the next twelve hours.
    if (key == platform::keys::KeyEsc || failed) return;
  }
}

// Runs one scheme from its menu until Esc. The inputs and the state are local, so each entry
// begins with the starting values and corrections do not pass between schemes. The profiles belong
// to the caller, and a chosen day or an own schedule outlives the call.
void Regime(Scheme s, ProfileState& profiles) {
  RegimeInputs in;
  RegimeState st;  // the base values are taken after each correction and at key 6
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    RegimeTitle(s);
    RegimeMenu();
    std::string k;
    do k = platform::WaitKey();
    while (k != platform::keys::KeyEsc && !(k.size() == 1 && k[0] >= '1' && k[0] <= '6'));
    bool recompute = true;
    // Esc becomes 0; the wait above lets through only Esc and the digits 1 to 6.
    switch (k == platform::keys::KeyEsc ? 0 : k[0] - '0') {
      case 0: return;
      case 1: ClimateScreen(in); break;
      case 2: HeatingScreen(in); break;
      case 3: HotWaterScreen(in, profiles); break;
      case 4:
        if (s == Scheme::Parallel) {
          platform::Cls();
          platform::Locate(5, 1);
          HeaterScreen(in.stage2);
        } else {
          platform::Cls();
          // The stage name takes row 4, which leaves the heading of HeaterScreen on row 5, where
          // its field rows expect it.
          platform::Locate(4, 1);
          platform::PrintLn("Первая ступень"_cp);
          HeaterScreen(in.stage1);
          platform::Cls();
          platform::Locate(4, 1);
          platform::PrintLn("Вторая ступень"_cp);
          HeaterScreen(in.stage2);
        }
        break;
      case 5:
        HeatNetworkScreen(in);
        // For the parallel scheme the base values wait for key 6, which takes them in any case.
        recompute = s != Scheme::Parallel;
        break;
      case 6: {
        // The order matters: BaseValues runs only on data that passed the test, because the
        // relative load is raised to a power and must not be negative.
        const bool ok = RegimeInputsValid(in) && BaseValues(s, in, st);
        if (!ok) {
          platform::Locate(17, 1);
          frame::ContinuePrompt("Расчет невозможен! Измение исходные данные."_cp);
          // Goes back to the menu past the recomputation below, with the inputs kept for
          // correction.
          continue;
        }
        StartFirstPage(in, st);
        Pages(s, in, profiles, st);
        continue;
      }
    }
    // The result is not looked at here, since key 6 takes the base values again and reports a
    // failure.
    if (recompute && RegimeInputsValid(in)) BaseValues(s, in, st);
  }
}

}  // namespace

void RegimeParallel(ProfileState& profiles) { Regime(Scheme::Parallel, profiles); }
void RegimeMixed(ProfileState& profiles) { Regime(Scheme::Mixed, profiles); }
void RegimeSequential(ProfileState& profiles) { Regime(Scheme::Sequential, profiles); }

}  // namespace mirl33
