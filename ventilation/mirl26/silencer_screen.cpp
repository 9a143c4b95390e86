// Key 6: silencers. A chain of input screens (air, room type, fan noise class,
// fan, duct runs, grilles and room), the band table and the result lines.
#include <cmath>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"
#include "ventilation/mirl26/silencer.h"

namespace mirl26 {
namespace {

using platform::Locate;
using platform::Print;
using platform::PrintLn;

// Leaves the cursor on row 7, where EditRoomType carries on printing; its list then ends just
// above the field on row 16.
void Heading() {
  platform::Cls();
  Locate(5, 1);
  PrintLn("     РАСЧЕТ ШУМОГЛУШИТЕЛЕЙ"_cp);
  PrintLn();
}

// Both fields are drawn before either is edited, so the user sees the whole form. The edit column
// is the label length plus 2 (34 + 2 = 36), here and on the other input screens of this
// calculation; a label that changes length needs its column changed too.
void EditAir(SilencerInput& in) {
  Heading();
  ShowField(7, "Расход приточного воздуха, м3/час "_cp, in.L);
  ShowField(8, "Температура приточного воздуха, оС"_cp, in.t);
  frame::EditNumberField(7, 36, in.L);
  frame::EditNumberField(8, 36, in.t, frame::NonZero);
}

void EditRoomType(SilencerInput& in) {
  Heading();
  PrintLn("Выберите тип помещений для которых расчитывается шумоглушение:"_cp);
  PrintLn();
  PrintLn("  Палаты больниц и санаториев, операционные                 - 1"_cp);
  PrintLn("  Класные пом., учебные кабинеты, аудитории, читальные залы - 2"_cp);
  PrintLn("  Номера гостинниц                                          - 3"_cp);
  PrintLn("  Конструкторские бюро, лаборатории                         - 4"_cp);
  PrintLn("  Залы кафе, ресторанов, столовых                           - 5"_cp);
  PrintLn("  Торговые залы, залы аеропортов и вокзалов                 - 6"_cp);
  PrintLn();
  const std::string label = "Тип помещения "_cp;
  ShowField(16, label, in.type);
  frame::EditNumberField(16, 16, in.type);
  // The number chooses a row of the permissible level table, so the field is asked again until it
  // lies within 1 to 6.
  while (in.type > 6 || in.type < 1) {
    ShowLine(label, in.type);
    frame::EditNumberField(16, 16, in.type);
  }
}

// The last column of the list is the class number, which CalculateSilencer uses as the row of the
// fan noise table. Renumbering a line here would pair it with another fan's levels.
void EditFanClass(SilencerInput& in) {
  platform::Cls();
  static const char* const lines[] = {
      "КЛАСИФИКАЦИЯ ВЕНТИЛЯТОРОВ ПО ШУМНОСТИ:",
      "___Вид____│__Тип___│____Номерa________│__Обороты__│_Класс_│",
      "Радиальные│ ВЦ4-70 │ 2.5,3.2,4        │  930-1120 │    1  │",
      "          │        │                  │ 1370-1700 │    2  │",
      "          │        │                  │ 2800-3360 │    3  │",
      "          │ ВЦ4-70 │ 5,6.3,8,10,12.5  │  350-450  │    4  │",
      "          │        │                  │  460-600  │    5  │",
      "          │        │                  │  635-800  │    6  │",
      "          │ ВЦ4-76 │ 8,10,12,16,20    │  850-1000 │    7  │",
      "          │        │                  │ 1015-1290 │    8  │",
      "          │        │                  │ 1200-1620 │    9  │",
      "          │ ВЦ14-46│ 2.5,3.2,4,5,6.3,8│    720    │   10  │",
      "          │        │                  │  915-985  │   11  │",
      "          │        │                  │ 1360-1455 │   12  │",
      "          │        │                  │ 2815-2900 │   13  │",
      "          │ ВЦ6-28 │ 5,8,10           │  600-700  │   14  │",
      "          │        │                  │  800-1400 │   15  │",
      "          │        │                  │ 1410-1900 │   16  │",
      "          │ Ц10-28 │ 2.5,3.2,4,5      │ 2810-2940 │   17  │",
      "          │ ЦП7-40 │ 5,6,8            │  800-1400 │   18  │",
      "  Осевые  │ 06-300 │ 5,6.3,8,10,12.5  │  700-1400 │   19  │",
      "          │        │                  │ 1400-2800 │   20  │",
      "          │        │                  │ 2810-2850 │   21  │",
  };
  // The title, the header and 21 classes make 23 lines, which leaves row 24 for the prompt.
  for (const char* line : lines) PrintLn(platform::ToCp866(line));
  Locate(24, 1);
  Print("Клас вентилятора "_cp);
  frame::ShowValue(in.fanClass);
  // Only a class that names a row of the table: one that rounds to 0 would
  // take the empty row and give a silently wrong fan level.
  frame::EditNumberField(24, 19, in.fanClass,
                         [](float x) { return x > 0 && x <= 21 && platform::ToInt(x) >= 1; });
}

// Draws on rows 5 to 7 only, because EditRunCount adds its question on rows 8 and 9 of the same
// screen.
void EditFan(SilencerInput& in) {
  platform::Cls();
  ShowField(5, "Полное давление развиваемое вентилятором, Па  "_cp, in.P);
  ShowField(6, "Реальный КПД вентилятора в % от максимального "_cp, in.efficiency);
  ShowField(7, "Размер выхлопного патрубка вентилятора, мм    "_cp, in.outlet);
  // The pressure term takes a fractional power of ln P: below 1 Pa it has
  // no meaning.
  frame::EditNumberField(5, 48, in.P, [](float x) { return x >= 1; });
  frame::EditNumberField(6, 48, in.efficiency, [](float x) { return x > 0 && x < 100; });
  frame::EditNumberField(7, 48, in.outlet);
}

// Does not clear the screen, so it has to follow EditFan. The count is taken by value and the
// edited one returned; the caller stores it to offer it again on the next pass.
float EditRunCount(float count) {
  Locate(8, 1);
  PrintLn("Введите количество эквивалентных диаметров стальных воздуховодов по ближайшему"_cp);
  Print("направлению ОТ ВЕНТИЛЯТОРА до воздуховыпускной решотки в помещении"_cp);
  frame::ShowValue(count);
  frame::EditNumberField(9, 68, count, [](float x) { return x > 0 && x <= kMaxDuctRuns; });
  return count;
}

void EditRun(int k, DuctRun& run) {
  platform::Cls();
  // Bends belong to a single run. Carried over like the diameter, they would be counted again in
  // the bend attenuation of the next run.
  run.sharp = run.smooth = 0;
  Locate(5, 1);
  // k counts from 0, the screen from 1.
  ShowLine("      Воздуховод нагнетательной линии N"_cp, float(k + 1));
  ShowField(7, "Диаметр (эквивалентный) воздуховода, мм           "_cp, run.d);
  ShowField(8, "Прямоугольный воздуховод - (1), круглый - (2)     "_cp, run.kind);
  ShowField(9, "Длина участка воздуховода, м                      "_cp, run.length);
  ShowField(10, "Количество резких поворотов на угол более 45град. "_cp, run.sharp);
  ShowField(11, "Количество плавных поворотов на угол более 45град."_cp, run.smooth);
  frame::EditNumberField(7, 52, run.d);
  // Exactly 1 or 2, since the calculation subtracts 1 and indexes the duct attenuation table with
  // the result.
  frame::EditNumberField(8, 52, run.kind, [](float x) { return x == 1 || x == 2; });
  frame::EditNumberField(9, 52, run.length);
  frame::EditNumberField(10, 52, run.sharp);
  frame::EditNumberField(11, 52, run.smooth);
}

// The grille count, sides, volume and distance serve as divisors in the room and grille noise
// formulas, and the resistance coefficient stands under a logarithm, so the calculation needs them
// all above zero.
void EditRoom(SilencerInput& in) {
  platform::Cls();
  ShowField(5, "Количество решоток (блоков решоток) в расчетном помещении, шт"_cp, in.ng);
  Locate(6, 1);
  Print("Введите размер решотки или блока решоток:"_cp);
  ShowField(7, "   длина, мм "_cp, in.a);
  ShowField(8, "   ширина, мм"_cp, in.b);
  ShowField(9, "Коефициент местного сопротивления решотки "_cp, in.zeta);
  ShowField(10, "Введите объем помещения, м3               "_cp, in.V);
  ShowField(11, "Минимальное расстояние от решотки до точки с нормируемым уровнем шума, м"_cp, in.r);
  frame::EditNumberField(5, 63, in.ng);
  frame::EditNumberField(7, 15, in.a);
  frame::EditNumberField(8, 15, in.b);
  frame::EditNumberField(9, 44, in.zeta);
  frame::EditNumberField(10, 44, in.V);
  frame::EditNumberField(11, 74, in.r);
}

void ShowBands(const SilencerResult& r) {
  platform::Cls();
  Locate(2, 1);
  PrintLn("                        РАСЧЕТ ШУМОГЛУШИТЕЛЕЙ"_cp);
  PrintLn();
  PrintLn(" Частота │Допустимый│  Шум   │  Шум   │Затухание │Требуемое сни-│  Длина  │"_cp);
  PrintLn(" октавы, │уровень   │вентиля-│решоток,│в воздухо-│жение уровня  │шумоглу- │"_cp);
  PrintLn("   Гц    │шума, Дб  │тора, Дб│  Дб    │водах, Дб │ шума, Дб     │шителя, м│"_cp);
  PrintLn("─────────┼──────────┼────────┼────────┼──────────┼──────────────┼─────────┤"_cp);
  // The columns do not add up to the required reduction by themselves: it also includes the room
  // term, which the caller shows on a line below the table. The values must keep the order of the
  // picture's seven fields. A band with a negative reduction shows length 0.
  for (const OctaveBand& b : r.bands)
    UsingLine("  #####  │   ###    │  ###   │  ###   │   ###    │     ###      │#####.#  │"_cp,
              {b.frequency, b.permissible, b.Lf, b.Lg, b.La, b.dL, b.length});
}

// Holds the final lines once for both screen and printer; line is any callable taking a label and
// a value. The number of silencers appears only when more than one works in parallel.
template <typename Line>
void SilencerLines(const SilencerResult& r, Line line) {
  line("Длина типового шумоглушителя с пластинами толщиной 200мм, м"_cp, r.lmax);
  line("Площадь свободного сечения шумоглушителя, м2"_cp, r.Fs);
  if (r.Np > 1) line("Количество шумоглушителей установленных паралельно, шт"_cp, r.Np);
  line("Потери давления в шумоглушителе, Па"_cp, r.dPs);
}

// The paper copy lists the fan, grille and room inputs and the final lines, without the duct runs
// or the band table.
void PrintResult(const SilencerInput& in, const SilencerResult& r) {
  using platform::LPrintLn;
  LPrintLn("                        РАСЧЕТ ШУМОГЛУШИТЕЛЕЙ"_cp);
  LPrintLn();
  PrintValue("Tип помещения "_cp, in.type);
  PrintValue("Клас вентилятора по шумности "_cp, in.fanClass);
  PrintValue("Полное давление развиваемое вентилятором, Па"_cp, in.P);
  PrintValue("КПД вентилятора, %"_cp, float(in.efficiency / 100.0 * 100));
  PrintValue("Размер выхлопного патрубка вентилятора, мм"_cp, in.outlet);
  PrintValue("Количество решоток (блоков решоток) в расчетном помещении, шт"_cp, in.ng);
  LPrintLn("Размер решотки или блока решоток:"_cp);
  PrintValue("   длина, мм"_cp, in.a);
  PrintValue("   ширина, мм"_cp, in.b);
  PrintValue("Коефициент местного сопротивления решотки "_cp, in.zeta);
  PrintValue("Объем помещения, м3"_cp, in.V);
  PrintValue("Минимальное расстояние от решотки до точки с нормируемым уровнем шума, м"_cp, in.r);
  LPrintLn();
  SilencerLines(r, [](const std::string& label, float v) { PrintValue(label, v); });
  LPrintLn();
}

}  // namespace

// Runs the input screens in order, calculates, shows the result and starts again from the air
// screen until Esc is pressed at the result. The input lives outside the loop, so each pass opens
// with the values of the one before and a single figure can be corrected.
void SilencerCalculation() {
  SilencerInput in;
  float runCount = 1;
  DuctRun run;  // the diameter, kind and length carry over from run to run
  for (;;) {
    EditAir(in);
    EditRoomType(in);
    EditFanClass(in);
    EditFan(in);
    runCount = EditRunCount(runCount);
    // Without this the runs of the previous pass would stay in the route and their attenuation
    // would be added again.
    in.runs.clear();
    // A fractional count gives its whole part: 2.5 runs k = 0 and 1, two screens.
    for (int k = 0; k <= runCount - 1; ++k) {
      EditRun(k, run);
      // Stores a copy, so editing run for the next screen leaves the earlier runs as entered.
      in.runs.push_back(run);
    }
    EditRoom(in);
    SilencerResult r = CalculateSilencer(in);
    ShowBands(r);
    PrintLn();
    // The room term is added to the noise, so a room that damps gives a negative value; reversing
    // the sign shows it as attenuation. The default room (4 grilles, 1000 m3, 3 m) gives -5.1 and
    // shows 5.1.
    UsingLine("Затухание шума в помещении,                        ###.# Дб"_cp, {-double(r.dLroom)});
    SilencerLines(r, [](const std::string& label, float v) { ShowLine(label, v); });
    PrintLn();
    // Captures in and r by reference, which holds because the key loop below finishes before
    // either changes or goes out of scope.
    auto print = [&] { PrintResult(in, r); };
    if (frame::ResultKeyLoop("Для коректирования - <Enter>; для печати - <P>; для выхода - <Esc>"_cp,
                             print) == platform::keys::KeyEsc)
      return;
  }
}

}  // namespace mirl26
