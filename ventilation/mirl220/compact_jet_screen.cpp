// The dialogue, catalogue, adjustable table and results of a compact jet.
#include "ventilation/mirl220/compact_jet_screen.h"

#include <cmath>

#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl22/shared/reference_screens.h"
#include "ventilation/mirl22/shared/report.h"
#include "ventilation/mirl220/compact_jet.h"
#include "ventilation/mirl220/compact_jet_types.h"

namespace mirl220 {
namespace {

using frame::PromptNumber;
using mirl22::Labelled;
using mirl22::Report;
using platform::FreeFormat;
using platform::Print;
using platform::PrintLn;

// The screen the next pass of the calculation opens with. Catalogue keeps the room's conditions
// and asks again only from the free area on.
enum class Resume { Input, Catalogue };

// Asks for the conditions in groups and returns false at the first group with an unusable value,
// so the remaining questions are not put. Answers go straight into in, while st changes only when
// everything has passed and AfterConditions runs.
bool InputScreen(CompactJetInput& in, CompactJetState& st) {
  const CompactJetType& type = CompactJetTypes(in.type);
  platform::Cls();
  platform::Locate(5, 1);
  PrintLn("РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ:  "_cp + type.name);
  PrintLn(" " + type.description);
  PrintLn();
  in.Lr = PromptNumber("Общий расход воздуха подаваемого на один ряд в.р., м3/час"_cp);
  in.N = PromptNumber("Количество воздухораспределителей в одном ряду, шт       "_cp);
  // N divides both the flow and the width in AfterConditions, so zero must not get past this
  // point.
  if (in.N <= 0 || in.Lr <= 0) return false;
  in.Lz = PromptNumber("Длина зоны помещения обслуживаемая одним в.р., м         "_cp);
  in.Wr = PromptNumber("Ширина помещения обслущиваемого одним рядом в.р., м      "_cp);
  in.H = PromptNumber("Высота помещения, м                   "_cp);
  if (in.Lz <= 0 || in.Wr <= 0 || in.H <= 0) return false;
  in.t0 = PromptNumber("Температура приточного воздуха, оС    "_cp);
  mirl22::WorkZoneAirReferenceScreen(mirl22::ReferenceVariant::Mirl220);
  in.tz = PromptNumber("Температура воздуха в рабочей зоне, оС             "_cp);
  in.tmin = PromptNumber("Минимальная температура воздуха в рабочей зоне, оС "_cp);
  in.tmax = PromptNumber("Максимальная температура воздуха в рабочей зоне, оС"_cp);
  in.vn = PromptNumber("Подвижность воздуха в рабочей зоне, м/с            "_cp);
  if (in.vn <= 0 || in.tmin <= 0) return false;
  mirl22::KReferenceScreen(mirl22::ReferenceVariant::Mirl220);
  in.K = PromptNumber("Коеффициент перехода к макс. подвижности воздуха в обратном потоке"_cp);
  in.xw = PromptNumber("Горизонтальное расстояние от в.р. до рабочего места, м            "_cp);
  if (in.xw <= 0 || in.K <= 0) return false;
  Print("Высота установки воздухораспределителя ("_cp + type.height);
  in.h = PromptNumber("м), м"_cp);
  in.hz = PromptNumber("Высота рабочей зоны (обычно 2 м), м"_cp);
  // Zero or a negative answer means the usual height of 2 m.
  if (in.hz <= 0) in.hz = 2;
  // A room no higher than the working zone leaves no room for a jet (and
  // the stratification would divide by zero).
  if (in.h <= 0 || in.H <= in.hz) return false;
  // H > hz holds here, so both bounds can be met: with hz = 2 and H = 5, an h of 1.5 becomes 2 and
  // an h of 6 becomes 5.
  if (in.h < in.hz) in.h = in.hz;
  if (in.h > in.H) in.h = in.H;
  // After the clamps h is at least hz, so type 4 always ends up exactly at hz. The rise in
  // Recalculate is then 0. The table keys leave this height alone for the same type.
  if (in.type == 4 && in.h > in.hz) in.h = in.hz;
  AfterConditions(in, st);
  return true;
}

// Shows the catalogue with the flow per distributor, then takes the free area and the tilt. It
// relies on L1, Az and Lz from an accepted InputScreen, and returns false before AfterFreeArea
// could divide by an area of zero.
bool CatalogueScreen(CompactJetInput& in, CompactJetState& st) {
  const CompactJetType& type = CompactJetTypes(in.type);
  platform::Cls();
  platform::Locate(2, 1);
  PrintLn("Параметры воздухораспределителя "_cp);
  PrintLn();
  for (const std::string& line : type.catalogue) PrintLn(line);
  PrintLn();
  PrintLn(Labelled("Расход воздуха на один воздухораcпределитель, м3/чаc"_cp, st.L1));
  in.F = PromptNumber("Задайте площадь воздухораспределителя, м2           "_cp);
  if (type.grilleGroups) {
    const float g = PromptNumber("и количество решоток в группе, шт"_cp);
    if (g <= 0) return false;
    // The area was given per grille, and the formulas need that of the whole group: 0.032 m2 in a
    // group of 2 gives 0.064.
    in.F = platform::Store(double(in.F) * g);
  }
  if (in.F <= 0) return false;
  AfterFreeArea(in, st);
  // A jet longer than the zone is only a warning; the calculation goes on, and the report repeats
  // the message.
  if (st.lj > in.Lz) {
    platform::Color(12);
    PrintLn("Длина приточной струи "_cp + FreeFormat(st.lj) + " м больше длины (зоны) помещения!"_cp);
  }
  platform::Color(7);
  PrintLn("Рекомендуемая скорость выхода воздуха "_cp + type.velocity + "м/с. По расчету,"_cp +
          platform::Using("###.## м/с"_cp, {st.vo}));
  // The answer is not checked here, since Recalculate brings it within the type's limits before
  // the table is drawn.
  in.tilt = PromptNumber("Задайте угол наклона (от "_cp + FreeFormat(type.tiltMin) + "(вверх) до +"_cp +
                         FreeFormat(type.tiltMax) + "(вниз)), град"_cp);
  return true;
}

// Leaves its colour set, so whoever prints after the last cell has to choose a colour again.
void Cell(int colour, const std::string& text) {
  platform::Color(colour);
  Print(text);
}

// Redraws the table after each accepted key until Enter. Enter returns without touching the input,
// so in and st still belong together and match the last table shown.
void TableScreen(CompactJetInput& in, CompactJetState& st) {
  for (;;) {
    // Also limits the key steps below: for type 1 at 35 degrees, Down makes 36 and this call turns
    // it back into 35.
    Recalculate(in, st);
    float direct = 0;
    std::vector<CompactRow> rows = CompactJetTable(in, st, direct);
    platform::Color(7);
    platform::Cls();
    PrintLn("──────┬─────────┬───────┐"_cp);
    PrintLn(platform::Using(" X, м │  V, м/с │ dT, С │  Высота установки воздухораспределителя, ##.# м"_cp, {in.h}));
    PrintLn(platform::Using("──────┼─────────┼───────┤  Угол наклона воздухораспределителя,     ### град"_cp, {in.tilt}));
    for (const CompactRow& r : rows) {
      Cell(r.xColour, platform::Using(" ##.# │"_cp, {r.x}));
      Cell(r.vColour, platform::Using("  ##.##  │"_cp, {r.v}));
      Cell(r.dTColour, platform::Using("###.## │"_cp, {r.dT}));
      PrintLn();
    }
    platform::Color(10);
    Print("Для продолжения- <Enter>;изменение наклона- стрелки;изменение высоты- PgUp/Dn"_cp);
    platform::Color(7);
    mirl22::JetTableLegend();
    // Waits here through keys that change nothing, so the table is not recalculated and redrawn
    // for them.
    for (bool changed = false; !changed;) {
      using namespace platform::keys;
      const std::string key = platform::WaitKey();
      changed = true;
      // For type 4 both height keys fall through to the last branch and count as no change.
      if (key == KeyPgUp && in.type != 4) in.h = platform::Store(double(in.h) + 0.1f);
      else if (key == KeyPgDn && in.type != 4) in.h = platform::Store(double(in.h) - 0.1f);
      else if (key == KeyUp) in.tilt = platform::Store(double(in.tilt) - 1);
      else if (key == KeyDown) in.tilt = platform::Store(double(in.tilt) + 1);
      else if (key == KeyEnter) return;
      else changed = false;
    }
  }
}

// Builds the report for both the screen and the printer. With printed set, some labels lose their
// padding and the warnings take the normal colour 7 instead of 12.
Report Results(const CompactJetInput& in, const CompactJetState& st, const mirl22::JetPoint& p, bool printed) {
  const CompactJetType& type = CompactJetTypes(in.type);
  const int warn = printed ? 7 : 12;
  Report r = {
      {"РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ: "_cp + type.name},
      {""},
      {Labelled("Общий расход воздуха подаваемого на один ряд в.р., м3/час"_cp, in.Lr)},
      {Labelled(printed ? "Количество воздухораспределителей в одном ряду, шт"_cp
                        : "Количество воздухораспределителей в одном ряду,  шт"_cp, in.N)},
      {Labelled("Расход воздуха на один воздухорапределитель, м3/чаc"_cp, st.L1)},
      {Labelled(printed ? "Длина зоны помещения обслуживаемая одним в.р., м"_cp
                        : "Длина зоны помещения обслуживаемая одним в.р., м   "_cp, in.Lz)},
      {Labelled("Ширина помещения обслущиваемого одним рядом в.р., м"_cp, in.Wr)},
      {Labelled("Высота помещения, м"_cp, in.H)},
      {Labelled(printed ? "Температура приточного воздуха, оС"_cp : "Температура приточного воздуха, оС    "_cp, in.t0)},
      {Labelled("Температура воздуха в рабочей зоне, оС"_cp, in.tz)},
      {Labelled("Действительная площадь воздухораспределителя, м2"_cp, in.F)},
      {platform::Using("Высота установки воздухораспределителя, ##.# м"_cp, {in.h})},
      {Labelled("Угол наклона, град."_cp, in.tilt)},
      {""},
      {p.kc == 0 ? "Рабочее место находится в зоне обратного потока"_cp
                 : "Рабочее место находится в зоне прямого потока"_cp},
  };
  if (st.lj > in.Lz)
    r.push_back({"Длина приточной струи "_cp + FreeFormat(st.lj) + " м больше длины (зоны) помещения!"_cp, warn});
  r.push_back({"Рекомендуемая скорость выхода воздуха из в.р."_cp + type.velocity + "м/с. По расчету, "_cp +
               platform::Using("###.## м/с"_cp, {st.vo})});
  r.push_back({Labelled("Горизонтальное расстояние от в.р. до рабочего места, м"_cp, in.xw)});
  r.push_back({platform::Using("Действительная скорость воздуха на рабочем месте, ##.## м/с"_cp, {p.v})});
  // The same limit that colours the table: K = 1.4 and vn = 0.3 allow 0.42 m/s. A kc above 0
  // selects the text for direct flow.
  if (p.v > st.vallow)
    r.push_back({p.kc > 0 ? "Не выполняется условие по скорости в прямом потоке!"_cp
                          : "Не выполняется условие по скорости в обратном потоке!"_cp});
  r.push_back({platform::Using("Перепад температур воздуха на рабочем месте, ###.# С"_cp, {p.dT})});
  // dT is signed, so its size is compared; the number printed after the text is the allowed
  // difference.
  if (std::fabs(p.dT) > st.dTallow)
    r.push_back({Labelled("Полученная разность температур больше допустимой, C"_cp, st.dTallow), warn});
  r.push_back({platform::Using("Потери давления в воздухораспределителе, ####.# Па"_cp, {st.dP})});
  return r;
}

}  // namespace

// Repeats the dialogue until the closing prompt returns false. The input, state and workplace
// point live outside the loop, so a pass that resumes at the catalogue still has the earlier
// conditions, and the print callback can rebuild the report.
void CompactJetCalculation(int type) {
  CompactJetInput in;
  in.type = type;
  CompactJetState st;
  mirl22::JetPoint p;
  Resume resume = Resume::Input;
  for (;;) {
    // Reset on each pass: printing is offered only if this pass reached its results, not on the
    // strength of an earlier one.
    bool shown = false;
    try {
      bool ok = true;
      // A rejected input skips the catalogue and leaves resume at Input. A rejected catalogue sets
      // it to Catalogue, so the conditions need not be typed again.
      if (resume == Resume::Input && !InputScreen(in, st)) {
        ok = false;
      } else if (!CatalogueScreen(in, st)) {
        ok = false;
        resume = Resume::Catalogue;
      }
      if (ok) {
        TableScreen(in, st);
        float direct = 0;
        // The workplace with the flag the table left.
        std::vector<CompactRow> rows = CompactJetTable(in, st, direct);
        p = CompactJetAxisPoint(in, st, in.xw, direct);
        platform::Cls();
        mirl22::ShowReport(Results(in, st, p, false));
        shown = true;
        resume = Resume::Catalogue;
      }
    } catch (const platform::RunTimeError& e) {
      // Only a domain error is handled here, by starting again from the first question; other
      // run-time errors go on to the caller.
      if (e.code != platform::kErrDomain) throw;
      platform::ClearArithmetic();
      platform::Color(7);
      resume = Resume::Input;
    }
    // Captures by reference, which holds because the closing prompt is called while these
    // variables still exist. The report is built anew in its printed form, with a blank line
    // before and after.
    auto print = [&] {
      Report block = {{""}};
      for (const mirl22::ReportLine& line : Results(in, st, p, true)) block.push_back(line);
      block.push_back({""});
      mirl22::PrintReport(block);
    };
    if (!mirl22::ClosingPrompt(
            "Для коректирования нажмите - <Enter>; для печати - <P>; для выхода - <Esc>."_cp,
            shown ? std::function<void()>(print) : nullptr, false))
      return;
  }
}

}  // namespace mirl220
