// The correction menu of the hourly regimes and their five input screens. A
// value is shown after its label and typed over at its place; it is taken
// only when it passes the screen's test.
#include <string>

#include "heatsupply/mirl33/output_lines.h"
#include "heatsupply/mirl33/regime_screens.h"
#include "heatsupply/mirl33/screens.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl33 {
namespace {

void Title(int row, const std::string& title) {
  platform::Cls();
  platform::Locate(row, 1);
  platform::PrintLn(title);
}

// The cursor is placed by row here, because EditNumberField, called between these prints, may have
// left it anywhere on the screen.
void At(int row, std::string_view label, float value) {
  platform::Locate(row, 1);
  kScreen.Value(label, value);
}

}  // namespace

// Prints ten lines from the cursor. After the two title lines on rows 5 and 6 they fill rows 7 to
// 16, and Regime puts its error message on row 17 by this count.
void RegimeMenu() {
  platform::PrintLn();
  platform::PrintLn("Коректирование исходных данных:"_cp);
  platform::PrintLn(" климат и здания       - 1"_cp);
  platform::PrintLn(" система отопления     - 2"_cp);
  platform::PrintLn(" горячее водоснабжение - 3"_cp);
  platform::PrintLn(" теплообменники        - 4"_cp);
  platform::PrintLn(" тепловая сеть         - 5"_cp);
  platform::PrintLn("Результаты расчетов    - 6"_cp);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn(" Выход - <Esc>"_cp);
  // Color 7 is set again so that text printed after the menu does not keep the color of the Esc
  // line.
  platform::Color(7);
}

// Draws the four values on rows 7 to 10 and then edits them in the same order. An accepted value
// goes straight into the data, so each later test already sees the earlier corrections. With the
// starting data an indoor temperature of 70 is refused, because the network return is 70 and must
// lie above it. The loop repeats only after the calculator was used.
void ClimateScreen(RegimeInputs& in) {
  for (;;) {
    Title(5, "ПАРАМЕТРЫ КЛИМАТА И ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ ЗДАНИЯ"_cp);
    platform::PrintLn();
    kScreen.Value("Расчетная температура наружного воздуха, С "_cp, in.toD);
    kScreen.Value("Действительная температура наружного воздуха, С "_cp, in.tn);
    kScreen.Value("Pасчетная температура внутреннего воздуха, С "_cp, in.tiD);
    kScreen.Value("Постоянная времени переходного процесса, час"_cp, in.tau);
    platform::PrintLn("(для ее вычисления введите отрицательное значение)"_cp);
    // Each value is taken only when the data stay valid with it (the
    // outdoor temperatures below the indoor one, the indoor one below the
    // network return, and so on).
    frame::EditNumberField(7, 44, in.toD, [&](float v) { return v != 0 && ValidWith(in, &RegimeInputs::toD, v); });
    frame::EditNumberField(8, 49, in.tn, [&](float v) { return v != 0 && ValidWith(in, &RegimeInputs::tn, v); });
    frame::EditNumberField(9, 47, in.tiD, [&](float v) { return v > 0 && ValidWith(in, &RegimeInputs::tiD, v); });
    // The time constant is edited as a copy, because a negative entry is a request for the
    // calculator and must not reach the data.
    float tau = in.tau;
    frame::EditNumberField(10, 46, tau, frame::AnyValue);
    if (tau < 0) {
      TimeConstantCalculator(in.tau);
      // Draws the screen again with the calculator's result and goes through all four fields once
      // more.
      continue;
    }
    if (tau > 0) in.tau = tau;
    return;
  }
}

// The heating supply is tested against the network temperatures kept on another screen. With the
// starting 130 and 70, an entry of 105 is taken and 140 is not; for 140 the network supply has to
// be raised first.
void HeatingScreen(RegimeInputs& in) {
  Title(5, "РАСЧЕТНЫЕ ПАРАМЕТРЫ СИСТЕМЫ ОТОПЛЕНИЯ ЗДАНИЙ"_cp);
  platform::PrintLn();
  platform::PrintLn("Tемпература теплоносителя в подающем трубопроводе системы"_cp);
  kScreen.Value("отопления, (95-105) С"_cp, in.t1D);
  kScreen.Value("Pасход сетевой воды на систему отопления, кг/час"_cp, in.GD);
  kScreen.Value("Потери давления в системе отопления, м.в.ст."_cp, in.dPloss);
  // The heating supply lies above the network return and not above the
  // network supply.
  frame::EditNumberField(8, 23, in.t1D, [&](float v) { return v > 18 && ValidWith(in, &RegimeInputs::t1D, v); });
  frame::EditNumberField(9, 50, in.GD);
  frame::EditNumberField(10, 46, in.dPloss);
}

// Works in two steps: the day of the profile is chosen, then the temperatures, the mean flow and
// the tank volume are edited beside that day's table.
void HotWaterScreen(RegimeInputs& in, ProfileState& profiles) {
  const std::string title = "ПАРАМЕТРЫ СИСТЕМЫ ГОРЯЧЕГО ВОДОСНАБЖЕНИЯ"_cp;
  Title(2, title);
  ShowDayMenu();
  for (;;) {
    const std::string k = platform::WaitKey();
    // Esc leaves the day as it was and still goes on to the second step.
    if (k == platform::keys::KeyEsc) break;
    if (frame::IsLetter(k, 'N')) {
      profiles.day = 0;
      EnterOwnSchedule(profiles.profile);  // only the shape is used here
      break;
    }
    if (k.size() == 1 && k[0] >= '1' && k[0] <= '7') {
      profiles.day = k[0] - '0';
      break;
    }
  }
  Title(2, title);
  platform::PrintLn();
  kScreen.Value("Cреднесуточный расход горячей воды, кг/час"_cp, in.Gm);
  kScreen.Value("Температура горячей воды (стабилизируется регулятором), С (40-60)"_cp, in.th);
  kScreen.Value("Температура холодной воды, C (5-15)"_cp, in.tc);
  kScreen.Value("Объем баков-акумуляторов, м3"_cp, in.Vmax);
  platform::PrintLn("───────┬──────┬───────╥───────┬──────┬───────┐"_cp);
  platform::PrintLn(" Время │ G/Gср│ Gгв   ║ Время │ G/Gср│  Gгв  │"_cp);
  platform::PrintLn("час:час│      │кг/час ║час:час│      │кг/час │"_cp);
  platform::PrintLn("───────┼──────┼───────╫───────┼──────┼───────┤"_cp);
  const HotWaterProfile& p = profiles.profile;
  const int day = profiles.day;
  for (int k = 0; k <= 11; ++k) {
    // Ratio counts hours from 1 to 24. The left half of row k is hour k + 1 and the right half
    // hour k + 13, so row 0 shows 0:00 to 1:00 and 12:00 to 13:00. A ratio of 1.5 with a mean of
    // 100 kg/h is shown as 150 kg/h.
    const double r1 = p.Ratio(k + 1, day), r2 = p.Ratio(k + 13, day);
    platform::PrintLn(platform::Using(" ##:## │##.###│#####.#║ ##:## │##.###│#####.#│"_cp,
                                      {static_cast<double>(k), k + 1.0, r1, r1 * in.Gm, k + 12.0, k + 13.0, r2,
                                       r2 * in.Gm}));
  }
  // Both temperatures are edited as copies and judged as a pair afterwards. Tested one by one, a
  // change from 60 and 50 to 45 and 10 would fail at the first field, since 45 is below the old
  // 50.
  float Gm = in.Gm, th = in.th, tc = in.tc, V = in.Vmax;
  frame::EditNumberField(4, 44, Gm);
  frame::EditNumberField(5, 67, th);
  frame::EditNumberField(6, 37, tc);
  frame::EditNumberField(7, 30, V, frame::NonZero);
  in.Gm = Gm;
  // The hot water must be warmer than the cold water it is made from.
  if (th > tc) {
    in.th = th;
    in.tc = tc;
  } else if (th > in.tc) {
    // The typed pair does not fit, but the new hot temperature fits the old cold one. From 60 and
    // 5, typing 40 and 45 gives 40 and 5.
    in.th = th;
  } else if (in.th > tc) {
    // Here only the new cold temperature fits: from 60 and 5, typing 4 and 10 gives 60 and 10.
    // When this fails as well, both old values stay.
    in.tc = tc;
  }
  // Zero changes nothing, so having no tanks is entered as a negative number and stored as 0.
  if (V > 0) in.Vmax = V;
  if (V < 0) in.Vmax = 0;
}

// Edits one stage in place. The caller clears the screen and sets the cursor so that the heading
// falls on row 5; the field rows 7 to 11 are counted from there. Row 10, the total number of
// tubes, is derived and has no field.
void HeaterScreen(StageData& s) {
  platform::PrintLn("Коректирование параметров водонагревателей"_cp);
  platform::PrintLn();
  kScreen.Value("Tип теплообменников (01-22) ОСТ34-588-68"_cp, s.type);
  kScreen.Value("Число теплооб-ов включенных последовательно по теплоносителю, шт"_cp, s.sections);
  kScreen.Value("Число рядов теплообменников включенных паралельно, шт"_cp, s.rows);
  kScreen.Value("Oбщее число трубок, шт"_cp, TotalTubes(s));
  kScreen.Value("Из них заглушено, шт"_cp, s.plugged);
  float type = s.type;
  if (frame::EditNumberField(7, 42, type, [](float v) { return v >= 1 && v <= 22; }))
    s.type = static_cast<float>(platform::ToInt(type));  // the type is a whole number
  // The total number of tubes is a product with these two counts, so neither may fall below one.
  const auto atLeastOne = [](float v) { return v >= 1; };
  frame::EditNumberField(8, 66, s.sections, atLeastOne);
  frame::EditNumberField(9, 55, s.rows, atLeastOne);
  // Zero keeps the old count. To clear it, any other number up to 0.9 is typed, such as -1; a
  // number not below the total changes nothing.
  float plugged = s.plugged;
  frame::EditNumberField(11, 22, plugged, frame::AnyValue);
  // Plugged tubes must leave some open.
  if (plugged > 0.9f && plugged < TotalTubes(s))
    s.plugged = plugged;
  else if (plugged != 0 && plugged <= 0.9f)
    s.plugged = 0;
  // The type, sections or rows may have changed above, and an old count kept from a larger heater
  // could now cover all the tubes, which RegimeInputsValid refuses.
  if (s.plugged >= TotalTubes(s)) s.plugged = 0;
}

void HeatNetworkScreen(RegimeInputs& in) {
  const auto field = [](int row, int col, float& v, const frame::FieldTest& test) {
    frame::EditNumberField(row, col, v, test);
  };
  Title(5, "Расчетные давления и температуры теплоносителя тепловой сети"_cp);
  platform::PrintLn();
  platform::PrintLn("Расчетная температура теплоносителя в тепловой сети:"_cp);
  kScreen.Value("  в подающем трубопроводе, (95-150) С"_cp, in.T1D);
  kScreen.Value("  в обратном трубопроводе, (70) С"_cp, in.T2D);
  // The supply above the return, the heating supply between them.
  field(8, 39, in.T1D, [&](float v) { return v < 300 && v > in.tiD && ValidWith(in, &RegimeInputs::T1D, v); });
  field(9, 35, in.T2D, [&](float v) { return v < in.T1D && v > in.tiD && ValidWith(in, &RegimeInputs::T2D, v); });
  // Shown for comparison only and computed after the two edits above, since it depends on both.
  // With the starting data the relative load is 18 / 41, about 0.44, and the result about 72.2 C,
  // next to an actual supply of 72.
  At(10, "Необходимая температура теплоносителя в подающем трубопроводе, С"_cp, RequiredSupply(in));
  At(11, "Действительная температура теплоносителя в подающем трубопроводе, С"_cp, in.T1);
  // The supply must stay above the outdoor temperature, or the building
  // model has no solution.
  field(11, 69, in.T1, [&](float v) { return v < in.T1D && v > in.tiD && ValidWith(in, &RegimeInputs::T1, v); });
  // Follows from the temperatures just edited. For 130, 95 and 70 the mixing ratio is 35 / 25 =
  // 1.4, and the loss 2.4 * 2.4 * 1 * 1.4 + 0.5 = 8.564.
  const float dPin = InletLoss(in);
  // The required drop is raised to the inlet loss but not lowered with it. With a supply of 150
  // the loss becomes 14.836, and the drop follows.
  if (in.dPreq < dPin) in.dPreq = dPin;
  At(12, "Потери давления в узле ввода зданий, м.в.ст."_cp, dPin);
  At(13, "Необходимый перепад давлений на входе в кварт-ю теплосеть м.в.ст."_cp, in.dPreq);
  field(13, 67, in.dPreq, [&](float v) { return v > dPin; });
  // The pumps must give at least 0.5 more than the required drop, so a larger drop pulls their
  // value up before it is shown.
  if (in.dPreq + 0.5f > in.dPpump) in.dPpump = in.dPreq + 0.5f;
  At(14, "Перепад давлений создаваемый сетевыми насосами котельной м.в.ст."_cp, in.dPpump);
  field(14, 66, in.dPpump, [&](float v) { return v > in.dPreq + 0.5f; });
  At(15, "Температура теплоносителя в зоне 'срезки' температурного графика, С"_cp, in.Tcut);
  field(15, 69, in.Tcut, [](float v) { return v > 30; });
}

}  // namespace mirl33
