// Key 4: thinner released by drying paint coatings. Two input screens with
// the coatings' help text between them, then the result.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "roomthermal/mirl15/paint_drying.h"
#include "roomthermal/mirl15/screen_parts.h"
#include "roomthermal/mirl15/screens.h"
#include "common/viewer/help_viewer.h"

namespace mirl15 {
namespace {

bool Orientation(float k) { return k >= 0.7f && k <= 1.3f; }

// Prints the whole form with the current values first and then edits over it. The field rows 7,
// 14, 16 and 22 are counted from the lines printed from row 5 on, so adding or removing a line
// means renumbering the fields after it.
void FirstScreen(PaintDryingInput& in) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("ВЫДЕЛЕНИЕ РАСТВОРИТЕЛЕЙ ПРИ ВЫСЫХАНИИ ЛАКОКРАСОЧНЫХ ПОКРЫТИЙ"_cp);
  platform::PrintLn();
  ValueLine("Коэффициент способа нанесения покрытия   "_cp, in.kApp);
  platform::PrintLn();
  platform::PrintLn("Коэффициент эффективности местных отсосов:"_cp);
  platform::PrintLn("  закрытый          - 0.1"_cp);
  platform::PrintLn("  полузакрытый      - 0.15"_cp);
  platform::PrintLn("  открытый          - 0.3"_cp);
  platform::PrintLn("  отсос отсутствует - 1.0"_cp);
  ValueLine("Коэффициент эффективности местного отсоса"_cp, in.kEx);
  platform::PrintLn();
  ValueLine("Расход лакокрасочных материалов, гр/час  "_cp, in.m);
  platform::PrintLn();
  platform::PrintLn("Ориентировочное содержание растворителя в покрытии:"_cp);
  platform::PrintLn(" - масляная краска 2-5%"_cp);
  platform::PrintLn(" - эмалевая краска 5-10%"_cp);
  platform::PrintLn(" - нитролак, нитроемаль 25-30%"_cp);
  ValueLine("Введите содержание растворителя в покрытии, %"_cp, in.s);
  platform::Color(10);
  // These four fields have no range check. They multiply each other in PaintDrying: 15 % of 1000
  // g/h is 150 g/h of thinner, and an exhaust coefficient of 0.1 reduces that to 15 g/h.
  frame::EditNumberField(7, 43, in.kApp);
  frame::EditNumberField(14, 43, in.kEx);
  frame::EditNumberField(16, 43, in.m);
  frame::EditNumberField(22, 47, in.s);
  platform::Color(7);
}

// Takes what shapes the drying rate, followed by the two times. As on the first screen, the field
// rows follow from the printed lines: k20 is on row 7 and the orientation coefficient on row 18.
void SecondScreen(PaintDryingInput& in) {
  platform::Locate(5, 1);
  platform::PrintLn("ВЫДЕЛЕНИЕ РАСТВОРИТЕЛЕЙ ПРИ ВЫСЫХАНИИ ЛАКОКРАСОЧНЫХ ПОКРЫТИЙ"_cp);
  platform::PrintLn();
  ValueLine("Коеффициент вида материала покрытия, (k20)      "_cp, in.k20);
  ValueLine("Температура воздуха,(-30-+40) С                 "_cp, in.t);
  ValueLine("Относительная влажность воздуха,(30-100) %      "_cp, in.phi);
  ValueLine("Подвижность воздуха,(0-1) м/с                   "_cp, in.v);
  ValueLine("Удельный расход материала покрытия,(0-3.5) кг/м2"_cp, in.q);
  platform::PrintLn();
  platform::PrintLn("Коэффициент ориентации поверхности в пространстве:"_cp);
  platform::PrintLn("  вертикальная поверхность                    - 1"_cp);
  platform::PrintLn("  горизонтальная поверхность обращенная вверх - 0.7"_cp);
  platform::PrintLn("  горизонтальная поверхность обращенная вниз  - 1.3"_cp);
  platform::PrintLn();
  ValueLine("Введите средневзвешенный по площадям коэффициент ориентации   "_cp, in.Ko);
  ValueLine("Время через которое окрашенная поверхность попадает в цех, мин"_cp, in.tau1);
  ValueLine("Время высыхания покрытия в цеху, мин                          "_cp, in.tau2);
  platform::Color(10);
  frame::EditNumberField(7, 50, in.k20);
  // The correction polynomials hold only over the printed ranges: outside
  // them the factors turn negative and so would the releases.
  frame::EditNumberField(8, 50, in.t, [](float t) { return t != 0 && t >= -30 && t <= 40; });
  frame::EditNumberField(9, 50, in.phi, [](float x) { return x > 0 && x < 100; });
  frame::EditNumberField(10, 50, in.v, [](float x) { return x > 0 && x < 2; });
  // The upper bound is tight: at q = 3.5 the factor Kq is still about 0.05, while at 3.6 it is
  // already about -0.09, which would make the rate constant negative.
  frame::EditNumberField(11, 50, in.q, [](float x) { return x > 0 && x <= 3.5f; });
  frame::EditNumberField(18, 64, in.Ko, Orientation);
  frame::EditNumberField(19, 64, in.tau1);
  frame::EditNumberField(20, 64, in.tau2);
  platform::Color(7);
  // The coefficient starts at 0, which lies outside the permitted range, so a field left untouched
  // ends up as 1, the value for a vertical surface. A 0 passed on would make the rate constant 0
  // and both releases 0.
  if (!Orientation(in.Ko)) in.Ko = 1;
}

// Repeats the inputs so that the screen can be read by itself. The correction factors, the rate
// constant and the supplied thinner G stay in r and are not shown.
void Result(const PaintDryingInput& in, const PaintDryingResult& r) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("РАСЧЕТ ВЫДЕЛЕНИЯ РАСТВОРИТЕЛЕЙ ПРИ ВЫСЫХАНИИ ЛАКОКРАСОЧНЫХ ПОКРЫТИЙ"_cp);
  platform::PrintLn();
  ValueLine("Коэффициент способа нанесения покрытия             "_cp, in.kApp);
  ValueLine("Kоэффициент эффективности местного отсоса          "_cp, in.kEx);
  ValueLine("Расход лакокрасочных материалов, гр/час            "_cp, in.m);
  ValueLine("Cодержание растворителя в покрытии, %              "_cp, in.s);
  ValueLine("Коеффициент вида материала покрытия, (k20)         "_cp, in.k20);
  ValueLine("Температура воздуха, С                             "_cp, in.t);
  ValueLine("Относительная влажность воздуха, %                 "_cp, in.phi);
  ValueLine("Подвижность воздуха, м/с                           "_cp, in.v);
  ValueLine("Удельный расход материала покрытия, кг/м2          "_cp, in.q);
  ValueLine("Cредневзвешенный по площадям коэффициент ориентации"_cp, in.Ko);
  ValueLine("Время через которое окрашенная поверхность попадает в цех, мин"_cp, in.tau1);
  ValueLine("Время высыхания покрытия в цеху, мин               "_cp, in.tau2);
  platform::PrintLn();
  // The two figures cover consecutive periods and can be added. Their sum stays below G while the
  // coating is still drying: of 150 g/h, releases of 94.8 and 34.9 leave about 20.3 not yet
  // evaporated.
  ValueLine("Выделение растворителей до попадания в цех, гр/час "_cp, r.before);
  ValueLine("Выделение растворителей в цеху, гр/час             "_cp, r.inside);
}

}  // namespace

void PaintDryingRelease() {
  // Declared outside the loop, so that a repeat with Enter starts from the last values, including
  // an orientation coefficient that was replaced by 1.
  PaintDryingInput in;
  do {
    FirstScreen(in);
    std::string title = "Выберите коэффициент k20 и удельный воздухообмен для соответствующего покрытия."_cp;
    // Shown between the two screens because the user looks up k20 here and types it in the first
    // field of the second screen.
    viewer::ShowHelpFile("help14.txt", title);
    SecondScreen(in);
    Result(in, PaintDrying(in));
  } while (ContinueOrLeave("Для продолжения нажмите - <Enter>;  для выхода -<Esc>."_cp));
}

}  // namespace mirl15
