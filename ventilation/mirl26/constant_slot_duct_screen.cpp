// Key 5: the duct with a longitudinal slot of constant height. Input screen,
// the discharge coefficient screen, the result and its print.
#include <functional>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/constant_slot_duct.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"

namespace mirl26 {
namespace {

using platform::Locate;
using platform::PrintLn;

const char* const kTitle = "ВОЗДУХОВОД РАВНОМЕРНОЙ РАЗДАЧИ С ПРОДОЛЬНОЙ ЩЕЛЬЮ ПОСТОЯННОЙ ВЫСОТЫ";

// Draws the rows with the current values, then edits them in the same order. The number columns
// follow the label widths: 40 characters on rows 6 to 9 put the field at 42, and 61 characters on
// rows 10 and 11 put it at 63. A longer label needs its column here changed too.
void EditInputs(ConstantSlotDuctInput& in) {
  platform::Cls();
  Locate(3, 1);
  PrintLn(" ВОЗДУХОВОД РАВНОМЕРНОЙ РАЗДАЧИ С ПРОДОЛЬНОЙ ЩЕЛЬЮ ПОСТОЯННОЙ ВЫСОТЫ"_cp);
  PrintLn("Для помещений гражданского и промышленного назначения, небольшой длины. "_cp);
  PrintLn();
  ShowField(6, "Расход воздуха, м3/час                  "_cp, in.L);
  ShowField(7, "Температура приточного воздуха, С       "_cp, in.t);
  ShowField(8, "Длина воздуховода, м                    "_cp, in.l);
  ShowField(9, "Высота воздуховода (сторона со щелью), м"_cp, in.h);
  ShowField(10, "Максимально допустимое отклонение расхода по длине возд-да, %"_cp, in.delta);
  ShowField(11, "Максимальная скорость воздуха в приточном отверствии, м/с    "_cp, in.vmax);
  frame::EditNumberField(6, 42, in.L);
  frame::EditNumberField(7, 42, in.t);
  frame::EditNumberField(8, 42, in.l);
  frame::EditNumberField(9, 42, in.h);
  frame::EditNumberField(10, 63, in.delta);
  frame::EditNumberField(11, 63, in.vmax);
}

// Shared by the screen and the print, which differ only in the callback that receives the finished
// line. The height comes from the result, not the input, because the calculation may have replaced
// it; sizes held in metres are shown in millimetres.
void SizeLines(const ConstantSlotDuctInput& in, const ConstantSlotDuctResult& r,
               const std::function<void(const std::string&)>& line) {
  auto u = [&](const char* picture, double value) {
    line(platform::Using(platform::ToCp866(picture), {value}));
  };
  u("Длина воздуховода,                   ###.## м", in.l);
  u("Высота воздуховода,                   ##### мм", 1000.0 * r.h);
  u("Ширина воздуховода,                   ##### мм", 1000.0 * r.B);
  u("Ширина щели,                          ##### мм", 1000.0 * r.b);
  u("Общие потери давления в воздуховоде, ####.# Па", r.dP);
}

}  // namespace

// The inputs are kept from one pass to the next until Esc at the result ends the loop. The
// discharge coefficient has its own screen and must be settled before the calculation, which uses
// it for the duct section.
void ConstantSlotDuctCalculation() {
  ConstantSlotDuctInput in;
  for (;;) {
    EditInputs(in);
    DischargeCoefficientScreen(in.mu);
    ConstantSlotDuctResult r = CalculateConstantSlotDuct(in);
    // Carries a height enlarged for a wide slot into the next pass: with a slot of 0.6 m and a
    // height of 0.5 m the result is 1.2 m, and the input screen then offers 1.2. When the height
    // was sufficient this changes nothing.
    in.h = r.h;
    platform::Cls();
    Locate(5, 1);
    PrintLn(platform::ToCp866(kTitle));
    PrintLn();
    UsingLine("Расход воздуха,                    ######## м3/час"_cp, {in.L});
    UsingLine("Температура приточного воздуха,        ##.# С"_cp, {in.t});
    UsingLine("Kоеффициент расхода отверствия         #.##"_cp, {in.mu});
    UsingLine("Максимальная скорость воздуха в щели, ##.## м/с"_cp, {in.vmax});
    PrintLn();
    SizeLines(in, r, [](const std::string& s) { PrintLn(s); });
    PrintLn();
    // The input lines are written out again because their pictures are narrower on paper and the
    // maximum velocity is not printed; only the size lines are shared with the screen.
    auto print = [&] {
      using platform::LPrintLn;
      LPrintLn();
      LPrintLn(platform::ToCp866(kTitle));
      LPrintLn();
      PrintUsing("Расход воздуха,             ######## м3/час"_cp, {in.L});
      PrintUsing("Температура приточного воздуха, ##.# С"_cp, {in.t});
      PrintUsing("Kоеффициент расхода отверствия   #.##"_cp, {in.mu});
      LPrintLn();
      SizeLines(in, r, [](const std::string& s) { LPrintLn(s); });
      LPrintLn();
    };
    if (frame::ResultKeyLoop(ContinueHint(), print) == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl26
