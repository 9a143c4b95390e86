/*
 * Asks for three working points of a fan, fits a parabola through them and writes its coefficients
 * into the fan's row. The questions repeat until the three flows differ, and the row is not
 * touched before that, so the fit gets points it can solve.
 */
#include "ventilation/mirl28/fan_curve_dialog.h"

#include <vector>

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl28/screen_helpers.h"
#include "common/network/duct_columns.h"
#include "common/network/three_point_fit.h"

namespace mirl28 {

using namespace network::duct;

void FitThreePointCurve(network::SectionTable& t, int row) {
  platform::Cls();
  platform::Locate(5, 1);
  static const char* const prompts[] = {"Введите значения dP1(Па), L1(м3/час)", "Введите значения dP2(Па), L2(м3/час)", "Введите значения dP3(Па), L3(м3/час)"};
  network::CurvePoint p[3];
  for (;;) {
    platform::PrintLn("  Нагнетатель на участке N"_cp + platform::FreeFormat(row) + "с номером "_cp +
                      platform::FreeFormat(t.StartNode(row)));
    for (int i = 0; i < 3; ++i) {
      const std::vector<float> v = frame::PromptNumbers(platform::ToCp866(prompts[i]), 2);
      // The user types pressure first and flow second, while a curve point takes flow first. 3600
      // m3/h is stored as 1 m3/s, the unit in which the solvers evaluate the curve.
      p[i] = {static_cast<float>(v[1] / 3600.0), v[0]};
    }
    // Two points at the same flow do not determine a parabola, so all three are asked again.
    if (network::DistinctAbscissae(p[0], p[1], p[2])) break;
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("L1><L2><L3. Повторите ввод"_cp);
  }
  const network::CurveCoefficients k = network::FitThreePointCurve(p[0], p[1], p[2]);
  t(row, FanA) = k.a;
  t(row, FanB) = k.b;
  t(row, FanC) = k.c;
  platform::PrintLn("Коеффициенты апроксимации уравнения dP=a+b*L-c*L^2"_cp);
  platform::Print("a="_cp + platform::FreeFormat(k.a));
  NextPrintZone();
  platform::Print("b="_cp + platform::FreeFormat(k.b));
  NextPrintZone();
  platform::PrintLn("c="_cp + platform::FreeFormat(k.c));
  platform::PrintLn();
  frame::ContinuePrompt("Для продолжения нажмите Enter"_cp, true);
}

}  // namespace mirl28
