/*
 * Draws a fixed catalogue of heating units above five rows of values and lets the operator type
 * passport data over them. Nothing is looked up in the table: the operator reads a row and enters
 * its figures, which land in the caller's references. The drawing and the edits repeat until Qu
 * reaches Qreq, and that test is the one way out of the function.
 */
#include "ventilation/mirl26/heating_unit_selection.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl26/screen_rows.h"

namespace mirl26 {

void HeatingUnitSelection(float Qreq, float& Qu, float& Lu, float& Fo, float& Vo,
                          const std::string& title1, const std::string& title2) {
  // Eleven lines, printed from row 4 when each title takes one row, end on row 14 and leave row 15
  // blank. A longer table would run into the value rows that start at 16.
  static const char* const catalogue[] = {
      " Тип агрегата│__Производительность___│Площадь│Cкорость │",
      "             │ по воздуху │ по теплу │  Fo,  │воздуха  │",
      "             │  м3/час    │   Вт     │  м2   │ Vo, м/с │",
      "─────────────┼────────────┼──────────┼───────┼─────────┤",
      " АПВС 50-30  │    3300    │   34900  │ 0.221 │   4.15  │",
      " АПВС 70-40  │    3900    │   46500  │ 0.383 │   2.84  │",
      " АПВС 110-80 │    6900    │   93000  │ 0.611 │   3.14  │",
      " АПВ 200-140 │   13900    │  162800  │ 0.627 │   6.14  │",
      " АПВ 280-190 │   18800    │  221000  │ 0.733 │   7.10  │",
      " CТД-100     │    8490    │  116300  │ 0.320 │   7.30  │",
      " СТД-300М    │   25000    │  349000  │ 0.678 │  10.30  │",
  };
  platform::Cls();
  for (;;) {
    platform::Color(7);
    platform::Locate(1, 1);
    platform::PrintLn(title1);
    platform::PrintLn(title2);
    platform::PrintLn();
    for (const char* line : catalogue) platform::PrintLn(platform::ToCp866(line));
    platform::PrintLn();
    // The rows are drawn again over the old ones: blank them first.
    for (int row = 16; row <= 20; ++row) BlankRow(row);
    platform::Locate(16, 1);
    ShowLine("Требуемая теплопроизводительность отопительного агрегата, Вт"_cp, Qreq);
    ShowLine("Паспортная производительность по воздуху, м3/час  "_cp, Lu);
    ShowLine("Паспортная теплопроизводительность, Вт            "_cp, Qu);
    ShowLine("Площадь воздуховыпускной решотки агрегата (Fo), м2"_cp, Fo);
    ShowLine("Паспортная скорость воздуха (Vo), м/с             "_cp, Vo);
    platform::Color(10);
    frame::EditNumberField(17, 52, Lu);
    // With Qreq = 40000 the condition turns down 34900 and accepts 46500.
    frame::EditNumberField(18, 52, Qu, [Qreq](float x) { return x >= Qreq; });
    frame::EditNumberField(19, 52, Fo);
    frame::EditNumberField(20, 52, Vo);
    platform::Color(12);
    platform::PrintLn();
    // The exit tests Qu itself and not the outcome of the edit, so a value still below Qreq leads
    // to another pass.
    if (Qu >= Qreq) {
      platform::Color(7);
      return;
    }
    platform::PrintLn("Необходимо увеличить мощность отопительного агрегата!"_cp);
  }
}

}  // namespace mirl26
