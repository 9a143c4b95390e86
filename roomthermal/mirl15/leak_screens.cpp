// Key 5: gases and vapours escaping through leaks of equipment under pressure
// and through the pores of equipment under vacuum.
#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "roomthermal/mirl15/leak_release.h"
#include "roomthermal/mirl15/screen_parts.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/vapour_properties.h"

namespace mirl15 {
namespace {

// The string is converted on the first call and then kept, so the returned reference stays good
// for the input screens and the picker.
const std::string& Title() {
  static const std::string t = "   ВЫДЕЛЕНИЕ ГАЗОВ И ПАРОВ ЧЕРЕЗ НЕПЛОТНОСТИ АППАРАТУРЫ И ТРУБОПРОВОДОВ"_cp;
  return t;
}

// Lives outside the repeat loop of LeakRelease, so typed values come back as defaults on the next
// pass. M and D are the exception: each pass reloads them from the chosen record. The starting P
// of 200 kPa leads to the pressure branch.
struct LeakValues {
  int selection = 0;
  float P = 200, t = 30, V = 1, k = 0.001f;
  float w = 1, delta = 1, L = 1, c = 1, Pv = 0;
  float M = 0, D = 0;
};

// Leaves the cursor at row 8, directly under the substance name, where the callers go on with
// ValueLine.
void ResultHeading(const std::string& name) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("РЕЗУЛЬТАТ ВЫЧИСЛЕНИЯ ГАЗОВЫДЕЛЕНИЙ"_cp);
  platform::PrintLn();
  platform::PrintLn("Испаряющееся вещество: "_cp + name);
}

// Takes the table as non-const because ShowOrAskName may write a name into the record. Input is
// taken in two steps, volume and molar mass first and the leak coefficient second, since the
// reference table in between needs the whole screen.
void PressureEquipment(Substances& substances, LeakValues& v) {
  SubstanceTable& table = substances.table;
  platform::Locate(7, 1);
  ShowOrAskName(table, v.selection);
  ValueRow(8, "Объем оборудования, м3        "_cp, v.V);
  ValueRow(9, "Молекулярная масса вещества   "_cp, v.M);
  platform::Color(10);
  // The labels are 30 characters long, so a value starts in column 31 and its field in column 32.
  // A change in label length has to be matched here.
  frame::EditNumberField(8, 32, v.V);
  frame::EditNumberField(9, 32, v.M);
  platform::Color(7);
  // A record without a molar mass arrives as 0, which would give a zero release. Moving to row 10
  // puts the continue line below the fields instead of over them.
  if (v.M <= 0) {
    platform::Locate(10, 1);
    return;
  }
  // This clears the screen, so the fields above must be finished first. The table and its blank
  // line end at row 22, which leaves row 23 for the coefficient.
  LeakCoefficientTable();
  ValueRow(23, "Коэффициент негерметичности   "_cp, v.k);
  platform::Color(10);
  frame::EditNumberField(23, 32, v.k);
  platform::Color(7);
  const float G = PressureLeak(v.M, v.t, v.k, v.P, v.V);
  // The name is read from the table again because ShowOrAskName may have just stored it; the copy
  // of the record in LeakRelease was made earlier and would still be empty.
  ResultHeading(table.Name(v.selection));
  ValueLine("Абсолютное давление газов, кПа"_cp, v.P);
  ValueLine("Температура газов, С          "_cp, v.t);
  ValueLine("Объем оборудования, м3        "_cp, v.V);
  ValueLine("Молекулярная масса вещества   "_cp, v.M);
  ValueLine("Коэффициент негерметичности   "_cp, v.k);
  platform::PrintLn();
  ValueLine("Выделение вредных веществ, гр/час"_cp, G);
}

// Settles the vapour pressure first, then takes the pore data and molar mass, then the diffusion
// coefficient, and hands the lot to PoreLeak. Each refusal returns with the cursor under its
// warning, so that the continue line follows it.
void VacuumEquipment(Substances& substances, LeakValues& v, const Substance& s) {
  const SubstanceTable& table = substances.table;
  platform::Locate(7, 1);
  // Without pressure data the field starts at 0 and the user can type a value. The solid-state
  // check has to come before SaturationPressure, which is then called only when t + K is not
  // negative.
  if (!HasPressureData(s.F, s.K, s.n)) {
    v.Pv = 0;
  } else if (static_cast<double>(v.t) + s.K < 0) {
    Warning("Вещество находится в твердом состоянии!"_cp);
    return;
  } else {
    // Dividing by 1000 brings the pressure to kPa, the unit of v.P, with which it is compared
    // below.
    v.Pv = platform::Store(SaturationPressure(s.F, s.K, s.n, v.t) / 1000.0);
  }
  platform::PrintLn("Испаряющееся вещество: "_cp + s.name);
  ValueRow(8, "Средняя ширина каналов сквозных пор, мм      "_cp, v.w);
  ValueRow(9, "Средняя глубина каналов сквозных пор, мм     "_cp, v.delta);
  ValueRow(10, "Общая протяжонность каналов сквозных пор, м  "_cp, v.L);
  ValueRow(11, "Давление паров над поверхностью жидкости, кПа"_cp, v.Pv);
  ValueRow(12, "Концентрация газов в оборудовании, гр/м3     "_cp, v.c);
  ValueRow(13, "Молекулярная масса вещества                  "_cp, v.M);
  platform::Color(10);
  frame::EditNumberField(8, 47, v.w);
  frame::EditNumberField(9, 47, v.delta);
  frame::EditNumberField(10, 47, v.L);
  frame::EditNumberField(11, 47, v.Pv);
  frame::EditNumberField(12, 47, v.c);
  frame::EditNumberField(13, 47, v.M);
  platform::Color(7);
  platform::Locate(14, 1);
  // Boiling is a warning and not a refusal: Pv = 60 against P = 50 prints it and the calculation
  // goes on. Pv is not passed to PoreLeak, so it has no effect on the release.
  if (v.Pv > v.P) Warning("Наблюдается процес кипения жидкости!"_cp);
  if (v.M <= 0) {
    Warning("Не корректно заданы исходные данные!"_cp);
    return;
  }
  // The lookup needs the final molar mass, so it follows the edit of M. It replaces the D loaded
  // from the record, and the user can still overtype the result in row 15.
  v.D = NearestMolarMassDiffusion(table, v.M);
  ValueRow(15, "Коэффициент молекулярной диффузии вещества, см2/сек"_cp, v.D);
  platform::Color(10);
  frame::EditNumberField(15, 53, v.D);
  platform::Color(7);
  PoreLeakInput in;
  in.P = v.P;
  in.t = v.t;
  in.w = v.w;
  in.delta = v.delta;
  in.L = v.L;
  in.c = v.c;
  in.D = v.D;
  const PoreLeakResult r = PoreLeak(in);
  // Reached, for example, with a pore width or length of 0, which makes the area 0. The result
  // screen is skipped, as its figures would be incomplete.
  if (!r.valid) {
    platform::Locate(16, 1);
    Warning("Не корректно заданы исходные данные!"_cp);
    return;
  }
  ResultHeading(s.name);
  ValueLine("Абсолютное давление газов, кПа               "_cp, v.P);
  ValueLine("Сумарная площадь сквозных пор, м2            "_cp, r.S);
  ValueLine("Средняя глубина каналов сквозных пор, мм     "_cp, v.delta);
  ValueLine("Концентрация газов в оборудовании, гр/м3     "_cp, v.c);
  ValueLine("Коэффициент молекулярной диффузии газа, cм2/с"_cp, v.D);
  ValueLine("Средняя скорость газа в сквозных порах, м/с  "_cp, r.u);
  ValueLine("Расход подсасываемого воздуха, м3/час        "_cp, r.La);
  platform::PrintLn();
  ValueLine("Выделение вредных веществ, гр/час            "_cp, r.G);
}

}  // namespace

// The rows are stored as plain literals and converted one at a time while printing. The footnote's
// factor is left to the user: for dy = 500 it is 250/500 = 0.5, so 0.001 has to be typed as
// 0.0005, because PressureLeak uses the coefficient as entered.
void LeakCoefficientTable() {
  platform::Cls();
  platform::Locate(1, 1);
  platform::PrintLn("           ДОПУСТИМЫЕ ЗНАЧЕНИЯ КОЭФФИЦИЕНТА НЕГЕРМЕТИЧНОСТИ"_cp);
  platform::PrintLn();
  static const char* const lines[] = {
      "──────────────────────────────┬────────────────────┬────────────┬───────────┐",
      "        Оборудование          │Среда в оборудовании│Длительность│Коэффициент│",
      "                              │                    │испытания на│негерметич-│",
      "                              │                    │герметич-   │ность      │",
      "                              │                    │ность, час  │           │",
      "──────────────────────────────┼────────────────────┼────────────┼───────────┤",
      "Сосуды, поршневые компрессоры,│ Токсичная          │     24     │   0.001   │",
      "технологическое оборудование и│ Пожаровзрывоопасная│     24     │   0.002   │",
      "трубопроводы, работающие под  │                    │            │           │",
      "давлением токсичных и пожаро- │ Токсичная и        │            │           │",
      "взрывоопасных газов           │ пожаровзрывоопасная│      4     │   0.005   │",
      "                              │                    │            │           │",
      "Трубопроводы для горючих, ток-│                    │            │           │",
      "сичных и сжиженных газов*:    │                    │            │           │",
      "  цеховые                     │ Токсичная и горючая│     24     │   0.0005  │",
      "                              │ Прочие горючие газы│     24     │   0.001   │",
      "  межцеховые                  │ Токсичная и горючая│     24     │   0.001   │",
      "                              │ Прочие горючие газы│     24     │   0.002   │",
      "*При dy>250 мм коэффициент негерметичности умножают на k=250/dy.",
  };
  for (const char* line : lines) platform::PrintLn(platform::ToCp866(line));
  platform::PrintLn();
}

// Each pass asks for pressure and temperature, lets the user pick a substance, and then branches
// on the pressure. The order matters: the branch needs P, and both branches need the record's
// values in v.
void LeakRelease(Substances& substances) {
  LeakValues v;
  do {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(Title());
    platform::PrintLn();
    ValueRow(7, "Абсолютное давление газов в оборудовании, кПа"_cp, v.P);
    ValueRow(8, "Температура газов в оборудовании, С          "_cp, v.t);
    platform::Color(10);
    frame::EditNumberField(7, 47, v.P);
    // Temperature rejects -273 and below, where t + 273 would no longer be a positive divisor in
    // the release formulas.
    frame::EditNumberField(8, 47, v.t, Temperature);
    platform::Color(7);

    SubstancePicker(substances, v.selection, Title());
    // A copy taken after the picker returns, since the picker can change both the selection and
    // the table.
    const Substance s = SubstanceOf(substances.table, v.selection);
    v.M = s.M;
    v.D = s.D;
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(Title());
    platform::PrintLn();
    // Exactly 101.3 kPa counts as under pressure. PoreLeak therefore gets only lower pressures,
    // for which the difference that drives the air inwards is positive.
    if (UnderPressure(v.P))
      PressureEquipment(substances, v);
    else
      VacuumEquipment(substances, v, s);
  } while (ContinueOrLeave("Для продолжения - <Enter>,  для выхода - <Esc>."_cp));
}

}  // namespace mirl15
