// Key 3: the duct with a slot of variable height. Input screen, the two
// coefficient screens, the table of sections and its print.
#include <cmath>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"
#include "ventilation/mirl26/slot_duct.h"

namespace mirl26 {
namespace {

using platform::Locate;
using platform::PrintLn;

// Kept as a plain literal, so each use passes it through ToCp866.
const char* const kTitle = "ПРЯМОУГОЛЬНЫЙ ВОЗДУХОВОД ПОСТОЯННОГО СЕЧЕНИЯ СО ЩЕЛЬЮ ПЕРЕМЕННОЙ ВЫСОТЫ";

void EditInputs(SlotDuctInput& in) {
  platform::Cls();
  Locate(3, 1);
  PrintLn(platform::ToCp866(kTitle));
  PrintLn("В общественных зданиях при допустимости разной скорости истечения (h>4м)."_cp);
  PrintLn();
  ShowField(6, "Расход воздуха, м3/час           "_cp, in.L);
  ShowField(7, "Температура приточного воздуха, С"_cp, in.t);
  ShowField(8, "Высотa воздуховода, м            "_cp, in.h);
  ShowField(9, "Ширина воздуховода, м            "_cp, in.b);
  ShowField(10, "Длина воздуховода, м             "_cp, in.l);
  ShowField(11, "Максимальная допустимая скорость истечения воздуха, м/с"_cp, in.vmax);
  ShowField(12, "Количество расчетных сечений, (до 18) шт"_cp, in.N);
  frame::EditNumberField(6, 35, in.L);
  frame::EditNumberField(7, 35, in.t, frame::NonZero);
  frame::EditNumberField(8, 35, in.h);
  frame::EditNumberField(9, 35, in.b);
  frame::EditNumberField(10, 35, in.l);
  frame::EditNumberField(11, 57, in.vmax);
  // At least one section: a count below 1 would leave no section to size.
  float x = in.N;
  // The edit works on a copy, and in.N changes only when the field reports true. Rounding down
  // (10.7 to 10) keeps the step l / N in agreement with the whole number of sections, so the last
  // one falls at the duct's end.
  if (frame::EditNumberField(12, 42, x, [](float v) { return v >= 1 && v <= 18; }))
    in.N = std::floor(x);
}

const char* const kRow = " ###  │ ##.## │  #.###   │ ##.### │";

// Shared by screen and printer through line. The two heading lines also carry the duct length and
// height to the right of the columns. N sections give N + 1 rows, as row 0 is the starting slot at
// x = 0.
void TableLines(const SlotDuctInput& in, const SlotDuctResult& r,
                const std::function<void(const std::string&)>& line) {
  line(platform::Using(" N сеч│  X, м │h щели, м2│ V, м/с │ Длина воздуховода, ##.## м"_cp, {r.l}));
  line(platform::Using("──────┼───────┼──────────┼────────┤ Высота воздуховода, #.## м"_cp, {in.h}));
  for (size_t i = 0; i < r.A.size(); ++i)
    line(platform::Using(platform::ToCp866(kRow), {double(i), double(r.dx) * i, r.A[i], r.V[i]}));
}

void PrintResult(const SlotDuctInput& in, const SlotDuctResult& r) {
  using platform::LPrintLn;
  LPrintLn();
  LPrintLn(platform::ToCp866(kTitle));
  LPrintLn();
  PrintValue("Kоеффициент еквивалентной шероховатости"_cp, in.ke);
  PrintValue("Расход воздуха, м3/час"_cp, in.L);
  PrintValue("Температура приточного воздуха, С"_cp, in.t);
  PrintValue("Kоеффициент расхода отверствия   "_cp, in.mu);
  PrintValue("Длина воздуховода, м"_cp, r.l);
  PrintValue("Начальный еквивалентный диаметер, м"_cp, r.flow.d);
  LPrintLn();
  TableLines(in, r, [](const std::string& s) { platform::LPrintLn(s); });
  PrintValue("Общие потери давления в воздуховоде, Па"_cp, r.dP);
  LPrintLn();
}

// The table rows are 35 characters wide, so the figures written from column 37 survive when the
// table is drawn after them. They start on row 5 because the table's long heading lines take rows
// 3 and 4.
void ShowResult(const SlotDuctInput& in, const SlotDuctResult& r) {
  platform::Cls();
  PrintLn(platform::ToCp866(kTitle));
  UsingAt(5, 37, "Ширина воздуховода, #.## м"_cp, {in.b});
  UsingAt(7, 37, "Kоеф-ент еквивалентной шероховатости ##.##"_cp, {in.ke});
  UsingAt(8, 37, "Расход воздуха, ######.# м3/час"_cp, {in.L});
  UsingAt(9, 37, "Температура приточного воздуха, ##.# С"_cp, {in.t});
  UsingAt(10, 37, "Kоеффициент расхода отверствия #.##"_cp, {in.mu});
  UsingAt(11, 37, "Потери давления в воздуховоде, ####.# Па"_cp, {r.dP});
  // Exact comparison works because a cut length is a copy of lmax.
  if (r.l == r.lmax) {
    platform::Color(11);
    Locate(12, 37);
    platform::Print("Максимально возможная длина воздуховода!"_cp);
  }
  platform::Color(7);
  Locate(3, 1);
  TableLines(in, r, [](const std::string& s) { PrintLn(s); });
  // A short table ends beside the right-hand figures, so the cursor moves below their last row,
  // 12. With 18 sections the table ends on row 23; stepping back from 24 makes the line end below
  // finish on row 24 instead of 25.
  if (platform::CsrLin() < 13) Locate(13, 1);
  if (platform::CsrLin() == 24) Locate(23, 1);
  PrintLn();
}

}  // namespace

void VariableSlotDuctCalculation() {
  SlotDuctInput in;
  for (;;) {
    EditInputs(in);
    RoughnessScreen(in.ke);
    DischargeCoefficientScreen(in.mu);
    SlotDuctResult r = CalculateSlotDuct(in);
    // A length cut to the maximum goes back into the input, so the next pass offers the length
    // really used.
    in.l = r.l;
    // Stays empty when the sizing stopped, as there is no table to print then.
    std::function<void()> print;
    if (r.stop == SlotStop::SlotImpossible) {
      platform::Color(12);
      PrintLn("Необходимо увеличить высоту воздуховода или скорость выхода воздуха из щели!"_cp);
      platform::Color(7);
    } else if (r.stop == SlotStop::SlotTooHigh) {
      platform::Color(12);
      PrintLn("Необходимо увеличить высоту воздуховода, м"_cp +
              platform::FreeFormat(std::floor(100.0 * r.A.back()) / 100));
      platform::Color(7);
    } else {
      ShowResult(in, r);
      print = [&] { PrintResult(in, r); };
    }
    // Any key returned other than Esc leads back to the input screen with the entered values and
    // coefficients kept.
    if (frame::ResultKeyLoop(ContinueHint(), print, {}, false) == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl26
