// Key 4: the conical rectangular duct. Input screen with the range of the end
// height, the roughness screen, the result and its print.
#include <functional>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/conical_duct.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"

namespace mirl26 {
namespace {

using platform::FreeFormat;
using platform::Locate;
using platform::PrintLn;

// Kept unconverted; each use passes it through ToCp866 before it reaches the screen or the
// printer.
const char* const kTitle = "            КОНУСНЫЙ ПРЯМОУГОЛЬНЫЙ ВОЗДУХОВОД";

// The row is blanked first because the range is written twice in one pass and a shorter text would
// leave the tail of the longer one. There is no Locate in between, so the text starts where
// BlankRow leaves the cursor.
void ShowEndRange(float low, float high) {
  BlankRow(14);
  platform::Print("Высота концевой части воздуховода может находиться в пределах от "_cp +
                  FreeFormat(low) + "до "_cp + FreeFormat(high) + "м"_cp);
}

void ShowEndHeight(float hend) {
  BlankRow(15);
  ShowField(15, "Проэктная высота концевой части воздуховода, м"_cp, hend);
}

// Draws all the rows with the current values, then edits them in the same order. The root can be
// calculated only after row 13, so rows 14 and 15 first show provisional figures and are rewritten
// before the end height is asked. The root is returned because the result needs the same one that
// set the limits.
ConicalRoot EditInputs(ConicalDuctInput& in) {
  platform::Cls();
  Locate(3, 1);
  PrintLn(platform::ToCp866(kTitle));
  PrintLn("Для активной подачи воздуха в рабочую зону с высоты 3,6-3,8 м."_cp);
  PrintLn();
  ShowField(6, "Расход воздуха, м3/час                        "_cp, in.L);
  ShowField(7, "Температура приточного воздуха, С             "_cp, in.t);
  ShowField(8, "Высота рабочей зоны, (обычно 2) м             "_cp, in.hwz);
  ShowField(9, "Высота установки воздуховода, м               "_cp, in.H);
  ShowField(10, "Длина воздуховода, м                          "_cp, in.l);
  ShowField(11, "Высота воздуховода в его 'корневой' части, м  "_cp, in.h0);
  ShowField(12, "Ширина воздуховыпускной щели (30-80), мм      "_cp, in.s);
  ShowField(13, "Максим-я подвижн-ть воздуха в раб. зоне, м/с  "_cp, in.vwz);
  // Provisional range: the slot width in metres and the end height held so far, 0.03 and 0.3 on
  // the first pass.
  ShowEndRange(in.s / 1000, in.hend);
  ShowEndHeight(in.hend);
  frame::EditNumberField(6, 48, in.L);
  frame::EditNumberField(7, 48, in.t, frame::NonZero);
  frame::EditNumberField(8, 48, in.hwz);
  const float hwz = in.hwz;
  // A typed height must lie above the zone height just entered. A kept one may not: with the zone
  // raised to 4 m and 3.6 m kept, CalculateConicalRoot lifts H to 4 m.
  frame::EditNumberField(9, 48, in.H, [hwz](float v) { return v > hwz; });
  frame::EditNumberField(10, 48, in.l);
  frame::EditNumberField(11, 48, in.h0);
  frame::EditNumberField(12, 48, in.s);
  frame::EditNumberField(13, 48, in.vwz);
  ConicalRoot root = CalculateConicalRoot(in);
  // The end height starts from its greatest value on every pass; the row
  // shows the value that is kept when nothing valid is typed.
  in.hend = root.hendMax;
  ShowEndRange(root.bs, root.hendMax);
  ShowEndHeight(in.hend);
  const float low = root.bs, high = root.hendMax;
  // The bounds are exclusive, so with a 0.5 m root a typed 0.324 fails the test although the same
  // value, already in the field, can be kept. The lower bound keeps the end of the duct higher
  // than the slot is wide.
  frame::EditNumberField(15, 48, in.hend, [low, high](float v) { return v > low && v < high; });
  return root;
}

// Serves both the screen and the printer: each line is formatted here and handed to the callback,
// which decides where it goes. Only the roughness picture comes from the caller, with two decimals
// for the screen and one for the print.
void ResultLines(const ConicalDuctInput& in, const ConicalRoot& root, const ConicalDuctResult& r,
                 const char* kePicture, const std::function<void(const std::string&)>& line) {
  auto u = [&](const char* picture, double value) {
    line(platform::Using(platform::ToCp866(picture), {value}));
  };
  u("Расход воздуха,                              ######.# м3/час", in.L);
  u("Температура приточного воздуха,                  ##.# С", in.t);
  u("Высота рабочей зоны,                             ##.# м", in.hwz);
  u("Высота установки воздуховода,                    ##.## м", in.H);
  u(kePicture, in.ke);
  u("Длина воздуховода,                              ###.## м", in.l);
  u("Высота воздуховода в его 'корневой' части,       ##.## м", in.h0);
  u("Высота воздуховода в его 'концевой' части,       ##.## м", in.hend);
  u("Ширина воздуховыпускной щели,                   ### мм", 1000.0 * root.bs);
  u("Максимальная подвижность воздуха в рабочей зоне, ##.# м/с", in.vwz);
  u("Расчетная скорость выхода воздуха из приточных отверствий, ##.# м/с", root.vo);
  u("Количество  приточных  отверствий,                ### шт", r.n);
  u("Расстояние между центрами приточных отверствий,    ##.## м", r.a);
  u("Скорость воздуха в последнем приточном отверствии, ##.## м/с", r.vlast);
  u("Ширина воздуховода и длина воздуховыпускной щели,  ##.### м", root.B);
  u("Общие потери давления в воздуховоде,             ####.# Па", r.dP);
}

}  // namespace

// The inputs live outside the loop, so a new pass starts from the last values, except the end
// height, which EditInputs resets. The roughness is asked after the root is known, since only the
// pressure loss uses it. Esc at the result is the one way out of the loop.
void ConicalDuctCalculation() {
  ConicalDuctInput in;
  for (;;) {
    ConicalRoot root = EditInputs(in);
    RoughnessScreen(in.ke);
    ConicalDuctResult r = CalculateConicalDuct(in, root);
    platform::Cls();
    Locate(3, 1);
    PrintLn(platform::ToCp866(kTitle));
    PrintLn();
    ResultLines(in, root, r, "Kоеффициент еквивалентной шероховатости          ##.##",
                [](const std::string& s) { PrintLn(s); });
    PrintLn();
    // Captures by reference; in, root and r all outlive the key loop below, which is given this
    // function to print with.
    auto print = [&] {
      platform::LPrintLn();
      platform::LPrintLn(platform::ToCp866(kTitle));
      platform::LPrintLn();
      ResultLines(in, root, r, "Kоеффициент еквивалентной шероховатости          ##.#",
                  [](const std::string& s) { platform::LPrintLn(s); });
      platform::LPrintLn();
    };
    if (frame::ResultKeyLoop(ContinueHint(), print) == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl26
