// The dialogs between the input screen and the result: the limit of the
// process line, the water temperature and the nozzles, the execution.
#include <cmath>

#include "aircond/mirl51/chamber_screen.h"
#include "aircond/mirl51/psychrometrics.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl51 {

using namespace platform;

namespace {

void ShowField(const std::string& label, float value) {
  Print(label);
  PrintLn(FreeFormat(value));
}

void ChoiceHint() {
  Color(10);
  PrintLn("<Esc> - выход ; <Enter> - не менять"_cp);
  Color(7);
}

// Exact comparison is enough here, because the sizes passed in (2.5, 3, 4, 5, 6) are all held
// exactly by a float.
bool AnyOf(float x, std::initializer_list<float> allowed) {
  for (float a : allowed)
    if (x == a) return true;
  return false;
}

}  // namespace

// Returns false on Esc alone, which the screens take as leaving without a result. Enter returns
// true and keeps whatever ex held on entry; other keys are ignored and the wait goes on.
bool ChooseExecution(int& ex) {
  PrintLn();
  PrintLn("Выберите исполнение камеры орошения:"_cp);
  PrintLn("по ходу воздуха, количество форсунок 1-го ряда больше чем 2-го     - 1"_cp);
  PrintLn("количество форсунок 1-го ряда равно количеству форсунок 2-го       - 2"_cp);
  PrintLn();
  ChoiceHint();
  for (;;) {
    const std::string key = WaitKey();
    if (key == "1" || key == "2") {
      ex = key == "1" ? 1 : 2;
      return true;
    }
    if (key == keys::KeyEnter) return true;
    if (key == keys::KeyEsc) return false;
  }
}

// Same contract as ChooseExecution: Enter leaves dn untouched. It prints five lines from the
// cursor's row, so callers that place fields below it depend on that count.
bool ChooseNozzleType(float& dn) {
  PrintLn("Выберите тип форсунок:"_cp);
  PrintLn("ЭШФ 7/10         - 1"_cp);
  PrintLn("УЦ14-10/15       - 2"_cp);
  PrintLn();
  ChoiceHint();
  for (;;) {
    const std::string key = WaitKey();
    if (key == "1" || key == "2") {
      dn = key == "1" ? 7.0f : 10.0f;
      return true;
    }
    if (key == keys::KeyEnter) return true;
    if (key == keys::KeyEsc) return false;
  }
}

void ProcessMessage(const std::string& cp866) {
  Color(12);
  PrintLn(cp866);
  Color(7);
}

void ProcessMessageAtRow15(const std::string& cp866) {
  // The rows of the execution choice below are done with; clear them so the
  // message and the key line stand alone.
  const std::string blank(79, ' ');
  for (int row = 15; row <= 24; ++row) {
    Locate(row, 1);
    Print(blank);
  }
  Locate(15, 1);
  ProcessMessage(cp866);
}

// Limit, suggested water temperature, edits, execution, calculation, in that order. The edits go
// straight into the caller's v, so they stay there even when Esc at a later question ends the
// screen.
void CoolingScreen(Series series, ChamberValues& v, float P) {
  const bool ktc3 = series == Series::Ktc3;
  const float tlim = ProcessLimitTemperature(v.t1, v.I1, v.t2, v.I2, P);
  // The suggestion is the limit rounded down to a whole degree, 7.6 giving 7, and it replaces any
  // water temperature left from an earlier pass.
  v.tc = std::floor(tlim);
  Cls();
  Locate(5, 1);
  PrintLn(ktc3 ? "Политропное охлаждение воздуха в оросительной камере ОКФ для КТЦ-3"_cp
               : "Политропное охлаждение воздуха в оросительной камере ОКФ для КТЦ-2а"_cp);
  PrintLn();
  // The range is half open: -5 passes, the limit itself does not, and 0 is refused although it
  // lies inside.
  const auto waterTest = [&](float x) { return x >= -5 && x < tlim && x != 0; };
  if (ktc3) {
    if (!ChooseNozzleType(v.dn)) return;
    Locate(13, 1);
    ShowField("Температура холодной воды (холодоносителя), С"_cp, v.tc);
    // Judged on the suggestion, before the field opens: a limit of -4.3 rounds down to -5 and goes
    // on, while -5.2 gives -6 and stops.
    if (v.tc > tlim || v.tc < -5) {
      ProcessMessageAtRow15("Не допустимая температура воды!"_cp);
      return;
    }
    Color(10);
    frame::EditNumberField(13, 47, v.tc, waterTest);
    Color(7);
    Locate(14, 1);
  } else {
    PrintLn(Using("Температура разбрызгиваемой воды должна быть больше -5 и меньше ###.# C"_cp, {tlim}));
    ShowField("Температура холодной воды (холодоносителя), С    "_cp, v.tc);
    ShowField("Выберите внутренний диаметер форсунок (6,5,4), мм"_cp, v.dn);
    if (v.tc > tlim || v.tc < -5) {
      ProcessMessage("Не допустимая температура воды!"_cp);
      return;
    }
    Color(10);
    // Rows 8 and 9 are where the two ShowField lines land when the title is on row 5; column 51 is
    // two past the 49-character padded labels. Changing a label or adding a line means moving
    // these numbers too.
    frame::EditNumberField(8, 51, v.tc, waterTest);
    frame::EditNumberField(9, 51, v.dn, [](float x) { return AnyOf(x, {4, 5, 6}); });
    Color(7);
    Locate(10, 1);
  }
  if (!ChooseExecution(v.ex)) return;
  const ProcessResult r = PolytropicCooling(series, v, tlim);
  if (r.stop != Stop::None) {
    ShowStop(series, Process::PolytropicCooling, r.stop);
    return;
  }
  ShowResult(series, Process::PolytropicCooling, v, P, r);
}

void HeatingScreen(Series series, ChamberValues& v, float P) {
  const bool ktc3 = series == Series::Ktc3;
  const float tlim = ProcessLimitTemperature(v.t1, v.I1, v.t2, v.I2, P);
  // Only a temperature below the limit is replaced: a limit of 31.4 gives floor(36.4) = 36, while
  // a value already at or above it is kept.
  if (v.tc < tlim) v.tc = static_cast<float>(std::floor(D(tlim) + 5));
  Cls();
  Locate(5, 1);
  PrintLn(ktc3 ? "Политропный нагрев воздуха в оросительной камере ОКФ для КТЦ-3"_cp
               : "Политропный нагрев воздуха в оросительной камере ОКФ для КТЦ-2А"_cp);
  PrintLn();
  PrintLn(Using("Температура разбрызгиваемой воды должна быть больше ###.# C"_cp, {tlim}));
  ShowField("Температура нагретой воды (теплоносителя), С"_cp, v.tc);
  if (!ktc3) ShowField("Внутренний диаметер форсунок (6,5,4), мм    "_cp, v.dn);
  // With a replaced temperature, a limit of 95.9 suggests 100 and goes on, while 96 suggests 101
  // and stops.
  if (v.tc > 100) {
    ProcessMessage(ktc3 ? "Данный процесс в оросительной камере неосуществим!"_cp
                        : "Даный процесс в оросительной камере неосуществим!"_cp);
    return;
  }
  Color(10);
  frame::EditNumberField(8, 46, v.tc, [&](float x) { return x > tlim; });
  if (!ktc3) frame::EditNumberField(9, 46, v.dn, [](float x) { return AnyOf(x, {4, 5, 6}); });
  Color(7);
  Locate(ktc3 ? 9 : 10, 1);
  if (ktc3 && !ChooseNozzleType(v.dn)) return;
  if (!ChooseExecution(v.ex)) return;
  const ProcessResult r = PolytropicHeating(series, v, tlim);
  if (r.stop != Stop::None) {
    ShowStop(series, Process::PolytropicHeating, r.stop);
    return;
  }
  ShowResult(series, Process::PolytropicHeating, v, P, r);
}

// No water temperature is asked for, since AdiabaticCooling derives it from the initial air's
// enthalpy; only nozzles and execution are chosen.
void AdiabaticScreen(Series series, ChamberValues& v, float P) {
  Cls();
  Locate(5, 1);
  PrintLn("АДИАБАТНОЕ ОХЛАЖДЕНИЕ ВОЗДУХА"_cp);
  PrintLn();
  if (series == Series::Ktc3) {
    if (!ChooseNozzleType(v.dn)) return;
  } else {
    ShowField("Внутренний диаметер форсунок (4,3,2.5), мм"_cp, v.dn);
    Color(10);
    frame::EditNumberField(7, 44, v.dn, [](float x) { return AnyOf(x, {4, 3, 2.5f}); });
    Color(7);
    Locate(8, 1);
  }
  if (!ChooseExecution(v.ex)) return;
  const ProcessResult r = AdiabaticCooling(series, v, P);
  // Must come before ShowResult, because a stopped calculation returns early with the nozzle count
  // and pressure not yet worked out. With t1 = 30 and water at 18, t2 = 20 gives an efficiency of
  // 10/12 and goes on, but t2 = 17 gives 13/12 and stops.
  if (r.stop != Stop::None) {
    ShowStop(series, Process::AdiabaticCooling, r.stop);
    return;
  }
  ShowResult(series, Process::AdiabaticCooling, v, P, r);
}

}  // namespace mirl51
