/*
 * Writes a selection out as CP866 text, on the screen or on the printer. Both outputs share the
 * title, the heater count and the surface, but take some values from different fields: the screen
 * shows the outlet state and heat the selection ended with, the printout the typed temperatures
 * and their heat load. Neither changes the selection, so the two can be produced in any order and
 * repeated.
 */
#include "aircond/mirl50/heater_report.h"


#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl50 {
namespace {

using platform::FreeFormat;
using platform::Using;

// n·np/m, the heaters in all, and n·F·np, their whole surface.
double HeaterCount(const HeaterSelection& sel) { return double(sel.n) * sel.np / sel.m; }
// The count above is divided by m, the surface is not: n = 4, np = 2 and m = 2 give 4 heaters but
// a surface of 8 · F. This follows the selection, which compares n · F with a required surface
// already divided by np.
double WholeSurface(const HeaterSelection& sel) { return double(sel.n) * sel.heater.F * sel.np; }

// The title with the size's capacity in thousands, or the plain title while
// no size is chosen.
std::string SizeTitle(const Series& series, const HeaterSelection& sel) {
  // The zero row of size 0 has no capacity to show. For a real size the watched value is in m3/h,
  // so 80000 is passed on as 80.
  if (sel.heater.capacity <= 0) return series.Title();
  return series.ResultTitle() + FreeFormat(double(sel.heater.capacity) / 1000);
}

// Colour 7 is put back at the end, so the lines after the coloured one keep the normal text
// colour.
void ColouredLine(int colour, const std::string& text) {
  platform::Color(colour);
  platform::PrintLn(text);
  platform::Color(7);
}

}  // namespace

std::string TypeText(int type) {
  return type == 2 ? "Калорифер с  обводным  каналом"_cp : "Калорифер без обводного канала"_cp;
}

void ShowResult(const Series& series, const HeaterInputs& in, const HeaterSelection& sel) {
  using platform::PrintLn;
  const bool ktc3 = series.Id() == SeriesId::Ktc3;
  platform::Cls();
  platform::Color(7);
  platform::Locate(2, 1);
  PrintLn(SizeTitle(series, sel));
  PrintLn();
  PrintLn(TypeText(in.type));
  PrintLn(Using("Расход воздуха,                   ######## м3/час"_cp, {in.L}));
  PrintLn(Using("Начальная температура воздуха,       ###.# С"_cp, {in.t1}));
  // t2o and tw2o start as the typed temperatures and only the КТЦ-3 outlet iteration replaces
  // them, so КТЦ-2а shows the typed values here.
  PrintLn(Using("Конечная температура воздуха,        ###.# С"_cp, {sel.t2o}));
  PrintLn(Using("Начальная температура теплоносителя, ###.# С"_cp, {in.tw1}));
  PrintLn(Using("Конечная температура теплоносителя,  ###.# С"_cp, {sel.tw2o}));
  PrintLn();
  // n counts rows, and k = 2 means two rows to a heater. The selection sets k = 2 only for even n,
  // so the half is whole: 6 rows are shown as 3 heaters.
  if (sel.k == 2)
    PrintLn("Кол-во 2-х рядных калориферов уст. последов. по воздуху"_cp + FreeFormat(double(sel.n) / 2));
  else
    PrintLn("Количество 1-но рядных калориферов уст. последов. по воздуху"_cp + FreeFormat(sel.n));
  // The series differ only in layout here: both branches show the same two values, with the КТЦ-3
  // count in free format rather than in a fixed-width mask.
  if (ktc3) {
    PrintLn("Общее количество воздухонагревателей, шт."_cp + FreeFormat(HeaterCount(sel)));
    PrintLn(Using("Площадь поверхности теплоотдачи,     ###.# м2"_cp, {WholeSurface(sel)}));
  } else {
    PrintLn(Using("Общее количество воздухонагревателей,   ## шт."_cp, {HeaterCount(sel)}));
    PrintLn(Using("Площадь поверхности теплоотдачи,    ####.# м2"_cp, {WholeSurface(sel)}));
  }
  PrintLn(Using("Расчетная теплопроизводительность калориферов, #####.## кВт"_cp, {double(sel.Qo) / 1000}));
  PrintLn(Using("Скорость воздуха,                     ##.# м/с"_cp, {sel.v}));
  PrintLn(Using("Массовая скорость воздуха,            ##.# кг/м2 сек"_cp, {sel.vrho}));
  PrintLn(Using("Аэродинамическое сопротивление воздухонагревателей, ####.# Па"_cp, {sel.dPa}));
  PrintLn("Воздухонагреватели по воде включены последовательно"_cp);
  // This finishes the sentence begun on the line before, and is needed only when the water is
  // split over more than one path.
  if (sel.p > 1) PrintLn("в каждом ряду. Паралельно включенных рядов "_cp + FreeFormat(sel.p));
  PrintLn(Using("Гидравлическое сопротивление,       ####.# кПа"_cp, {sel.dPw}));
  // The 0.2 m/s limit is tested on the velocity as shown, not on the raw w: with k = 2 a w of 0.3
  // becomes 0.15 and brings up the warning.
  const float shownW = sel.ShownWaterVelocity();
  PrintLn(Using("Скорость воды в трубках калорифера,   ##.# м/с"_cp, {shownW}));
  if (shownW < 0.2f) ColouredLine(12, "Скорость воды меньше минимально допустимой (0.2 м/с)!"_cp);
  if (ktc3)
    PrintLn("Общий расход теплоносителя, кг/час"_cp + FreeFormat(sel.Gw));
  else
    PrintLn(Using("Общий расход теплоносителя,       ######## кг/час"_cp, {sel.Gw}));
}

void PrintHeaters(const Series& series, const HeaterInputs& in, const HeaterSelection& sel) {
  using platform::LPrintLn;
  LPrintLn();
  LPrintLn(SizeTitle(series, sel));
  LPrintLn();
  LPrintLn(TypeText(in.type));
  LPrintLn("Расход воздуха, м3/час"_cp + FreeFormat(in.L));
  LPrintLn(Using("Начальная температура воздуха, ###.# С"_cp, {in.t1}));
  LPrintLn(Using("Конечная температура воздуха, ###.# С"_cp, {in.t2}));
  LPrintLn(Using("Начальная температура теплоносителя, ###.# С"_cp, {in.tw1}));
  LPrintLn(Using("Конечная температура теплоносителя, ###.# С"_cp, {in.tw2}));
  // A failed selection has left SelectHeaters early, so its later fields may still be zero. The
  // report stops before them, closing with a blank line as the full one does.
  if (!sel.HasResult()) {
    LPrintLn();
    return;
  }
  LPrintLn();
  if (sel.k == 2)
    LPrintLn("Количество 2-х рядных калориферов уст. последов. по воздуху"_cp + FreeFormat(double(sel.n) / 2));
  else
    LPrintLn("Количество 1-но рядных калориферов уст. последов. по воздуху"_cp + FreeFormat(sel.n));
  LPrintLn(Using("Общее количество воздухонагревателей, ## шт."_cp, {HeaterCount(sel)}));
  LPrintLn(Using("Площадь поверхности теплоотдачи, ###.# м2"_cp, {WholeSurface(sel)}));
  // Q is the load for the typed temperatures printed above, whereas the screen shows Qo. For КТЦ-3
  // the two figures can therefore differ.
  LPrintLn(Using("Расчетная теплопроизводительность калориферов, #####.## кВт"_cp, {double(sel.Q) / 1000}));
  LPrintLn(Using("Скорость воздуха, ##.# м/с"_cp, {sel.v}));
  LPrintLn(Using("Аеродинамическое сопротивление воздухонагревателей, ####.# Па"_cp, {sel.dPa}));
  // For КТЦ-3 the outlet iteration has overwritten this value with the one at the density of the
  // outlet temperature it reached.
  LPrintLn(Using("Массовая скорость воздуха, ##.# кг/м2 сек"_cp, {sel.vrho}));
  LPrintLn("Воздухонагреватели по воде включены последовательно"_cp);
  if (sel.p > 1) LPrintLn("в каждом ряду. Паралельно включенных рядов "_cp + FreeFormat(sel.p));
  LPrintLn(Using("Гидравлическое сопротивление, ####.# кПа"_cp, {sel.dPw}));
  const float shownW = sel.ShownWaterVelocity();
  LPrintLn(Using("Скорость воды в трубках калорифера, ##.# м/с"_cp, {shownW}));
  if (shownW < 0.2f) LPrintLn("Внимание! Скорость воды меньше минимально допустимой (0.2 м/с)."_cp);
  LPrintLn("Общий расход теплоносителя, кг/час"_cp + FreeFormat(sel.Gw));
  LPrintLn();
}

}  // namespace mirl50
