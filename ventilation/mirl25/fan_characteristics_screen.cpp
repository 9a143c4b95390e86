// Item 3 of the fan menu: one working characteristic as a table, the fan and
// its operating point beside it; the arrows change the characteristic and the
// speed.
#include <cmath>
#include <string>

#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl25/fan_laws.h"
#include "ventilation/mirl25/fan_screens.h"

namespace mirl25 {
namespace {

void At(int row, int col, const std::string& text) {
  platform::Locate(row, col);
  platform::Print(text);
}

// characteristic indexes the header and must be 1 to 3, which the caller's wrap-around ensures.
void DrawTable(const WorkingCurve& k, int characteristic, float xmax) {
  platform::Locate(1, 1);
  const char* header[] = {"L, м3/час| Р, Па|", "L, м3/час|ККД, %|", "L, м3/час| N, Вт|"};
  platform::PrintLn(platform::ToCp866(header[characteristic - 1]));
  platform::Color(6);
  // An xmax of 40 gives steps of 2, from 0 to 40.
  const float delta = xmax / 20;
  // Counted, so that the table has its 21 rows whatever the rounding of Δ.
  for (int i = 0; i <= 20; ++i) {
    const float x = static_cast<float>(i * double(delta));
    float y = CurveAt(k, x);
    // Past its zero crossing the curve goes negative; the table shows 0 there.
    if (y < 0) y = 0;
    // Power is held in kW but headed in W, so 0.75 prints as 750.
    if (characteristic == kEfficiency)
      platform::PrintLn(platform::Using("#####.## |  ### |", {x, y}));
    else
      platform::PrintLn(platform::Using("#####.## |######|", {x, characteristic == kPower ? 1000.0 * y : y}));
  }
}

void DrawPanel(const Fan& fan, const WorkingCurve& k, int characteristic, float L, float P, float xmax) {
  // L is 0 when there is no operating point; the value is then read at the end of the axis.
  const float v = L > 0 ? CurveAt(k, L) : CurveAt(k, xmax);
  platform::Color(7);
  At(1, 64, "Вентилятор:"_cp);
  At(2, 65, fan.text[kBrand]);
  At(3, 64, "Диамер рабочего"_cp);
  At(4, 64, "колеса:"_cp + platform::FreeFormat(fan.col[kDiameter]) + "Dном."_cp);
  At(5, 64, "Обороты:"_cp + platform::FreeFormat(fan.col[kSpeed]));
  At(6, 64, "Параметры рабочей"_cp);
  At(7, 64, "точки:"_cp);
  // Cut down, not rounded: 12.349 shows as 12.34, and the pressure loses its fraction the same
  // way.
  At(8, 65, "L ="_cp + platform::FreeFormat(std::floor(100.0 * L) / 100) + "т.м3/ч"_cp);
  At(9, 65, "dP="_cp + platform::FreeFormat(std::floor(P)) + "Па"_cp);
  if (characteristic == kEfficiency) At(10, 65, "KKД="_cp + platform::FreeFormat(std::floor(v)) + "%");
  if (characteristic == kPower) At(10, 65, "N="_cp + platform::FreeFormat(std::floor(1000.0 * v)) + "Вт"_cp);
  if (fan.col[kDiaphragm] > 0) At(10, 65, "Диафр. "_cp + platform::FreeFormat(fan.col[kDiaphragm]));
  platform::Color(10);
  const char* hints[] = {"<Esc> - выход", "--> - следующий", "<-- - предыдущий",
                         "Обороты вент-ра:", "- стр.вверх/вниз", "- <PgUp>/<PgDn>"};
  for (int i = 0; i < 6; ++i) At(15 + i, 64, platform::ToCp866(hints[i]));
  platform::Color(7);
}

}  // namespace

void FanCharacteristicsScreen(Fan& fan, int characteristic) {
  using namespace platform::keys;
  // FanLaws leaves both untouched for a fan without a network, so these zeros are what the panel
  // then shows.
  float L = 0, P = 0;
  platform::Cls();
  for (;;) {
    // Right from 3 gives 4 and wraps to 1; Left from 1 gives 0 and wraps to 3.
    if (characteristic < 1) characteristic = 3;
    if (characteristic > 3) characteristic = 1;
    // Must run before AxisScale, which reads the working range that FanLaws writes into the fan.
    const WorkingCurve k = FanLaws(fan, characteristic, L, P);
    const float xmax = AxisScale(k, fan);
    DrawTable(k, characteristic, xmax);
    DrawPanel(fan, k, characteristic, L, P, xmax);
    platform::CheckArithmetic();
    // Keys without a meaning stay in this loop, so the screen is neither cleared nor recalculated
    // for them.
    for (;;) {
      const std::string key = platform::WaitKey();
      // A reference into the fan, so a changed speed outlives this screen. The lower limit of 10
      // matters: RatiosOf takes a speed of 0 as not given and would apply no speed correction at
      // all.
      float& speed = fan.col[kSpeed];
      const float nominal = fan.col[kNominalSpeed];
      if (key == KeyEsc) {
        if (platform::CurrentScreenMode() != 0) platform::ScreenMode(0);
        platform::Color(7);
        return;
      }
      if (key == KeyRight) ++characteristic;
      else if (key == KeyLeft) --characteristic;
      else if (key == KeyUp) speed = std::min(speed + 5, nominal);
      else if (key == KeyDown) speed = std::max(speed - 5, 10.f);
      else if (key == KeyPgUp) speed = std::min(speed + 100, nominal);
      else if (key == KeyPgDn) speed = std::max(speed - 100, 10.f);
      else continue;
      platform::Cls();
      break;
    }
  }
}

}  // namespace mirl25
