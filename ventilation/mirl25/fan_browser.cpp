// Item 1 of the fan menu: the catalogue one fan a page.
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/text_screen.h"
#include "ventilation/mirl25/fan_screens.h"
#include "ventilation/mirl25/screen_rows.h"

namespace mirl25 {
namespace {

// A text shown from column col: cut at the screen's edge, so that a long one
// never runs on over the rows below.
std::string Fit(const std::string& text, int col) {
  // On an 80-column screen a text at column 20 keeps 61 characters. col must not pass kCols + 1,
  // or the count turns negative and the cast makes it huge.
  return text.substr(0, static_cast<std::size_t>(platform::TextScreen::kCols - col + 1));
}

// The fan editor types over this page at fixed positions, so moving a row or lengthening a label
// here means changing kPageFields too. The brand, for example, stands at row 7, column 20, right
// behind its 19-character label.
void DrawFanPage(const FanCatalogue& catalogue, int k) {
  const Fan& fan = catalogue[k];
  // Each text in the field that runs from where the page shows it.
  const auto text = [&fan](FanText t, int col) { return Fit(fan.text[t], col); };
  platform::Cls();
  platform::Locate(4, 12);
  platform::Color(10);
  platform::PrintLn("Общие характеристики вентиляторов"_cp);
  platform::PrintLn();
  platform::Color(7);
  platform::Locate(6, 1);
  platform::PrintLn("Номер по порядку "_cp + platform::FreeFormat(k));
  platform::PrintLn("Марка вентилятора: "_cp + text(kBrand, 20));
  // The value goes out before its label in rows 8 and 9. The labels, 15 and 12 characters long,
  // end before columns 17 and 13 and leave it intact.
  platform::Locate(8, 17);
  platform::Print(text(kCharacteristicText, 17));
  platform::Locate(8, 1);
  platform::PrintLn("Характеристика:"_cp);
  platform::Locate(9, 13);
  platform::Print(text(kPurpose, 13));
  platform::Locate(9, 1);
  platform::PrintLn("Hазначение: "_cp);
  platform::Locate(10, 1);
  UsingLine("Оптимальный расход, ##.## - ##.## т.м3/час "_cp, {fan.col[kOptimalFrom], fan.col[kOptimalTo]});
  UsingLine("Создаваемый  напор,  #### - #### Па "_cp, {fan.col[kPressureFrom], fan.col[kPressureTo]});
  ValueLine("Число оборотов в минуту "_cp, fan.col[kNominalSpeed]);
  UsingLine("Диаметр рабочего колеса #.## Dном."_cp, {fan.col[kCatalogueDiameter]});
  platform::PrintLn("Доступные размеры рабочего колеса: "_cp + text(kImpellerSizes, 36));
  platform::PrintLn("─────────────────────────┬───────────────────────────────────────────────"_cp);
  platform::PrintLn("Марка электродвигателя   │ "_cp + text(kMotorBrand, 28));
  platform::PrintLn("Mощность электр-ля, кВт  │ "_cp + text(kMotorPower, 28));
  platform::PrintLn("Паспортное число оборотов│ "_cp + text(kMotorSpeed, 28));
  platform::PrintLn("Вес вент-ра с электр., кг│ "_cp + text(kMass, 28));
  platform::PrintLn("Напряжение, V            │ "_cp + text(kVoltage, 28));
  platform::PrintLn("Размеры вентилятора, (H*L*B)мм. "_cp + text(kDimensions, 33));
  platform::Color(10);
  platform::PrintLn();
  platform::PrintLn("Esc - выход; стрелки - вверх,вниз на 1 номер; PgUp,PgDn - то же на 10 номеров"_cp);
  platform::Color(7);
}

}  // namespace

// k is both the starting page and the answer: callers read the fan the user stopped at from it.
void FanCatalogueBrowser(FanCatalogue& catalogue, int& k) {
  using namespace platform::keys;
  for (;;) {
    // The order matters for an empty catalogue: with N = 0 the second test brings k back to 0, the
    // empty row. Steps may overshoot freely, as PgUp from 5 gives -5 and then 1.
    if (k < 1) k = 1;
    if (k > catalogue.N) k = catalogue.N;
    DrawFanPage(catalogue, k);
    for (;;) {
      const std::string key = platform::WaitKey();
      int step = 0;
      if (key == KeyUp) step = -1;
      else if (key == KeyDown) step = 1;
      else if (key == KeyPgUp) step = -10;
      else if (key == KeyPgDn) step = 10;
      else if (key == KeyEsc) {
        Fan& fan = catalogue[k];
        // Leaving drops any speed or diameter tried out on this fan and returns it to nominal.
        // Both columns are among the stored ones, so a later save writes these values.
        fan.col[kDiameter] = fan.col[kCatalogueDiameter];
        fan.col[kSpeed] = fan.col[kNominalSpeed];
        return;
      } else {
        continue;
      }
      k += step;
      break;
    }
  }
}

}  // namespace mirl25
