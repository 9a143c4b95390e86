// The calculator of the building's time constant, reached from the climate
// screen with a negative value.
#include <string>

#include "heatsupply/mirl33/output_lines.h"
#include "heatsupply/mirl33/regime_screens.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"

namespace mirl33 {
namespace {

// Leaves the cursor on row 7, since the title takes row 5 and a blank line follows. The fixed rows
// passed to Field by the screens below count from there, so one more line here would move the
// edits away from their labels.
void Title(const std::string& title) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn(title);
  platform::PrintLn();
}

// Inputs here are typed in the current colour.
bool Field(int row, int col, float& v) { return frame::EditNumberField(row, col, v, frame::Positive, 7); }

// Screens 1 to 3: two values and the time constant in minutes. A new first
// value shows the screen again; only Enter (or 0) on it reaches the second.
template <typename Minutes>
void TwoValueScreen(const std::string& title, const std::string& label1, float& v1, int col1,
                    const std::string& label2, float& v2, int col2, const Minutes& minutes) {
  // Either edit restarts the screen from the first field, so it is left only when both fields pass
  // without a new value. The values refer into the same data that the minutes callback reads, so
  // calling it on each pass shows the time constant for what was just typed.
  for (;;) {
    Title(title);
    kScreen.Value(label1, v1);
    kScreen.Value(label2, v2);
    kScreen.Value("Постоянная времени, мин"_cp, minutes());
    if (Field(7, col1, v1)) continue;
    if (Field(8, col2, v2)) continue;
    return;
  }
}

// Offers its nine fields once, in order, without redrawing. The time constant on the last line is
// worked out from the values held on entry; edits show in it when the screen is opened again, and
// in the total screen.
void AirScreen(TimeConstantData& d) {
  Title("Переходные процессы внутреннего воздуха"_cp);
  platform::PrintLn("Наружные стены:"_cp);
  kScreen.Value(" площадь по наружному обмеру, м2"_cp, d.wallArea);
  kScreen.Value(" коеффициент теплопередачи, Вт/м2 С"_cp, d.wallU);
  platform::PrintLn("Остекление:"_cp);
  kScreen.Value(" площадь по наружному обмеру, м2"_cp, d.glassArea);
  kScreen.Value(" коеффициент теплопередачи, Вт/м2 С"_cp, d.glassU);
  platform::PrintLn("Покрытие:"_cp);
  kScreen.Value(" площадь по наружному обмеру, м2"_cp, d.roofArea);
  kScreen.Value(" коеффициент теплопередачи, Вт/м2 С"_cp, d.roofU);
  platform::PrintLn("Внутренние стены:"_cp);
  kScreen.Value(" площадь поверхности (с двух сторон), м2"_cp, d.innerArea);
  kScreen.Value("Средняя кратность воздухообмена в помещениях (1-5)"_cp, d.airChange);
  kScreen.Value("Внутренный объем воздуха, м3"_cp, d.volume);
  kScreen.Value("Постоянная времени переходного процеса, мин"_cp, d.Air() / 60);
  // The rows follow the lines printed above: headings take rows 7, 10, 13 and 16, so the wall area
  // is edited on row 8 and the glass area on row 11. The column is the label's length plus two, so
  // a 32-character label gives 34. A changed label or an added line needs new numbers here.
  Field(8, 34, d.wallArea);
  Field(9, 37, d.wallU);
  Field(11, 34, d.glassArea);
  Field(12, 37, d.glassU);
  Field(14, 34, d.roofArea);
  Field(15, 37, d.roofU);
  Field(17, 42, d.innerArea);
  Field(18, 52, d.airChange);
  Field(19, 30, d.volume);
}

void TotalScreen(const TimeConstantData& d, float& tau) {
  Title("Переходные процессы:"_cp);
  kScreen.Value("Транспортное запаздывание в тепловой сети, мин"_cp, d.NetworkDelay() / 60);
  kScreen.Value("Транспортное запаздывание в системе отопления, мин"_cp, d.HeatingDelay() / 60);
  kScreen.Value("Постоянная времени переходного процесса в системе отопления, мин"_cp, d.HeatingSystem() / 60);
  kScreen.Value("Постоянная времени переходного процесса во внутреннем воздухе, мин"_cp, d.Air() / 60);
  platform::PrintLn();
  kScreen.Value("Расчетное значение постоянной времени переходных процессов, час"_cp, d.TotalHours());
  kScreen.Value("Действующее значение постоянной времени, час"_cp, tau);
  platform::PrintLn();
  const float v = frame::PromptNumber(" Оставить без изменений - Enter, или введите новое значение."_cp);
  // The calculated hours are shown only for comparison and are not copied into tau; zero or a
  // negative entry keeps the value in force.
  if (v > 0) tau = v;
}

}  // namespace

// The data lives for one call, so values typed under keys 1 to 4 carry over to the total under key
// 5 and are gone after Q. The caller's tau can change only through key 5.
void TimeConstantCalculator(float& tau) {
  TimeConstantData d;
  for (;;) {
    Title("Вычисление постоянной времени остывания (углового помещения, здания)."_cp);
    platform::PrintLn("Транспортное запаздывание системы теплоснабжения    - 1"_cp);
    platform::PrintLn("Транспортное запаздывание системы отопления         - 2"_cp);
    platform::PrintLn("Постоянная времени системы отопления                - 3"_cp);
    platform::PrintLn("Постоянная времени воздуха здания                   - 4"_cp);
    platform::PrintLn("Итоговое значение посто-й времени перех-го процесса - 5"_cp);
    platform::PrintLn();
    platform::PrintLn("  Выход  - Q"_cp);
    // An unknown key waits for the next one without redrawing. A handled key ends this inner loop,
    // because its screen has overwritten the menu.
    for (bool redraw = false; !redraw;) {
      const std::string k = platform::WaitKey();
      redraw = true;
      if (k == "1") {
        TwoValueScreen("Транспортное запаздывaние теплотрассы"_cp,
                       "Cредняя скорость движения теплоносителя в квартальной тепловой сети, м/с"_cp, d.velocity, 74,
                       "Протяженность трубопроводов от ТП до объекта теплопотребления, м"_cp, d.length, 66,
                       [&] { return d.NetworkDelay() / 60; });
      } else if (k == "2") {
        TwoValueScreen("Транспортное запаздывание cистемы отопления"_cp, "Вес воды в системе отопления, кг"_cp,
                       d.waterMass, 34, "Расход воды в системе отопления, кг/с"_cp, d.flow, 39,
                       [&] { return d.HeatingDelay() / 60; });
      } else if (k == "3") {
        TwoValueScreen("Переходные процессы системы отопления"_cp,
                       "Вес стальных и чугунных элементов системы отопления, кг"_cp, d.metalMass, 57,
                       "Площадь поверхности теплообмена системы отопления, м2"_cp, d.surface, 55,
                       [&] { return d.HeatingSystem() / 60; });
      } else if (k == "4") {
        AirScreen(d);
      } else if (k == "5") {
        TotalScreen(d, tau);
      } else if (frame::IsLetter(k, 'Q')) {
        return;
      } else {
        redraw = false;
      }
    }
  }
}

}  // namespace mirl33
