// The result screen the three processes share, and the messages that end a
// process without one.
#include "aircond/mirl51/chamber_screen.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl51 {

using namespace platform;

namespace {

// The picture must already be in CP866, so callers pass _cp literals; its # marks fix the width
// and decimals of the number.
void Line(std::string_view cp866Picture, double value) { PrintLn(Using(cp866Picture, {value})); }

// КТЦ-3 has one title for the three processes, so the series is tested first and the process
// matters only for КТЦ-2а.
std::string ResultTitle(Series series, Process process) {
  if (series == Series::Ktc3) return "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-3"_cp;
  // The adiabatic result's title ends in a Latin A.
  if (process == Process::AdiabaticCooling)
    return "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-2A"_cp;
  return "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-2А"_cp;
}

}  // namespace

// Prints the message that fits the stop reason, worded by series and by heating or cooling where
// these differ. The switch has no default, so a new Stop value prints nothing until it gets a case
// here.
void ShowStop(Series series, Process process, Stop stop) {
  const bool ktc3 = series == Series::Ktc3;
  const bool heating = process == Process::PolytropicHeating;
  switch (stop) {
    case Stop::None: return;
    // This message goes to the fixed row 15 and clears what stands below, while the other messages
    // are printed at the cursor.
    case Stop::WaterTemperature: ProcessMessageAtRow15("Не допустимая температура воды!"_cp); return;
    case Stop::Capacity:
      PrintLn();
      ProcessMessage("ПРОИЗВОДИТЕЛЬНОСТЬ КАМЕРЫ ОРОШЕНИЯ ЗАДАНА НЕ ВЕРНО!"_cp);
      return;
    case Stop::WaterBelowMinus5:
      // Heating is tested before the series, so both series share its text.
      ProcessMessage(heating ? "ТЕМПЕРАТУРА ВОДЫ НИЖЕ -5 С!"_cp
                     : ktc3  ? "ТЕМПЕРАТУРА ВОДЫ ПЕРЕД КАМЕРОЙ МЕНЬШЕ -5 C!"_cp
                             : "ТЕМПЕРАТУРА ВОДЫ ПЕРЕД КАМЕРОЙ НИЖЕ -5 С!"_cp);
      return;
    case Stop::WaterAbove30:
      ProcessMessage(ktc3 ? "ТЕМПЕРАТУРА ВОДЫ ПЕРЕД КАМЕРОЙ БОЛЬШЕ 30 С!"_cp
                          : "ТЕМПЕРАТУРА ВОДЫ ПЕРЕД КАМЕРОЙ ВЫШЕ 30 С!"_cp);
      return;
    case Stop::WaterAbove100: ProcessMessage("ТЕМПЕРАТУРА ВОДЫ ВЫШЕ 100 С!"_cp); return;
    case Stop::DataError: ProcessMessage("Ошибка исходных данных!"_cp); return;
    case Stop::Incorrect: ProcessMessage("Не корректные исходные данные!"_cp); return;
    case Stop::NotSolved: ProcessMessage("Окончательного решения найти не удалось!"_cp); return;
  }
}

// Expects a finished result: v.N must hold a chosen size, because index 0 would read the leading
// zero of the table and print a capacity of 0.
void ShowResult(Series series, Process process, const ChamberValues& v, float P,
                const ProcessResult& r) {
  const bool ktc3 = series == Series::Ktc3;
  const bool adiabatic = process == Process::AdiabaticCooling;
  const bool heating = process == Process::PolytropicHeating;
  Cls();
  Locate(2, 1);
  PrintLn(ResultTitle(series, process));
  PrintLn();
  Line("Расход   воздуха,                        ######## м3/час"_cp, v.L);
  Line("Начальная температура воздуха,              ###.# С"_cp, v.t1);
  Line("Конечная температура  воздуха,              ###.# С"_cp, v.t2);
  Line("Начальное удельное теплосодержание воздуха, ###.# кДж/кг"_cp, v.I1);
  Line("Конечное удельное теплосодержание  воздуха, ###.# кДж/кг"_cp, v.I2);
  // P is the pressure the process computed with, in Pa, so 101300 prints as 101.3.
  Line("Барометрическое давление,                   ###.# кПа"_cp, static_cast<double>(P) / 1000);
  if (heating)
    Line("Температура нагретой воды (теплоносителя),   ##.# С"_cp, v.tc);
  else if (!adiabatic)
    Line("Температура холодной воды (холодоносителя),  ##.# С"_cp, v.tc);
  Line("Исполнение камеры орошения -                    #"_cp, v.ex);
  // The КТЦ-3 polytropic results give the nozzle size and the capacity a
  // wider field; the adiabatic result keeps the КТЦ-2а lines.
  const bool wide = ktc3 && !adiabatic;
  if (wide)
    Line("Внутренний диаметер форсунок,                 ### мм"_cp, v.dn);
  else
    Line("Внутренний диаметер форсунок,                  ## мм"_cp, v.dn);
  PrintLn();
  // From round counter 100 on the figures are approximate, and the notice stands above them in
  // colour 11; an adiabatic result never shows it, whatever its k.
  if (!adiabatic && r.Approximate()) {
    Color(11);
    PrintLn("Получено приближенное решение!"_cp);
    Color(7);
  }
  if (wide) {
    Line("Номинальная производительность камеры орошения, ######## м3/час"_cp, Capacity(series, v.N));
  } else {
    // This label carries no # field, so the number follows it in free format on the same line.
    Print("Номинальная производительность камеры орошения, м3/час"_cp);
    PrintLn(FreeFormat(Capacity(series, v.N)));
  }
  if (adiabatic) {
    // The adiabatic result has a single water temperature and no chiller or heat-source flow, so
    // tw2, Gs and Gr are left out.
    Line("Температура воды в камере орошения,         ###.# С"_cp, r.tw);
    Line("Расход воды на орошение,                  ####### кг/час"_cp, r.Gw);
  } else {
    Line("Температура воды  до  камеры  орошения,     ###.# С"_cp, r.tw);
    Line("Температура воды после камеры орошения,     ###.# С"_cp, r.tw2);
    // КТЦ-3 heating has flow fields of eight digits where the other polytropic results have seven;
    // the order of source, sprayed and recirculated water is the same in both branches.
    if (heating && ktc3) {
      Line("Расход воды от источника теплоты,        ######## кг/час"_cp, r.Gs);
      Line("Расход   воды   на  орошение,            ######## кг/час"_cp, r.Gw);
      Line("Расход рециркуляционной воды,            ######## кг/час"_cp, r.Gr);
    } else {
      if (heating)
        Line("Расход воды от источника теплоты,         ####### кг/час"_cp, r.Gs);
      else
        Line("Расход воды от холодильной установки,     ####### кг/час"_cp, r.Gs);
      Line("Расход   воды   на  орошение,             ####### кг/час"_cp, r.Gw);
      Line("Расход рециркуляционной воды,             ####### кг/час"_cp, r.Gr);
    }
  }
  Line("Давление воды перед форсунками,            ####.# кПа"_cp, r.Pn);
  Line("Общее число работающих форсунок,              ### шт"_cp, r.n);
  // A ratio of exactly 2.5 passes without the warning; 2.6 brings it.
  if (adiabatic && r.HighWaterFlow()) {
    // Shown with the result, where it can be read.
    Color(12);
    PrintLn("Повышенный расход воды!"_cp);
    Color(7);
  }
}

}  // namespace mirl51
