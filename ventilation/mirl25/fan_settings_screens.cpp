// Items 2, 4, 5, 6 and 7 of the fan menu: the network, a diaphragm, the speed,
// the impeller and a group of fans, each a working value of the current fan.
#include <cmath>

#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl25/fan_screens.h"
#include "ventilation/mirl25/fan_settings.h"
#include "ventilation/mirl25/screen_rows.h"

namespace mirl25 {

// Flow and loss belong to the caller, so the next visit starts from the last entries. Each Enter
// runs the whole form again with those values in place.
void NetworkScreen(Fan& fan, float& flow, float& pressureLoss) {
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Гидравлическая характеристика сети."_cp);
    platform::PrintLn();
    ValueLine("Требуемый рaсход в сети, м3/час  "_cp, flow);
    ValueLine("Необходимый перепад давлений, Па "_cp, pressureLoss);
    EditFields({{7, 35, &flow}, {8, 35, &pressureLoss}});
    platform::Locate(9, 1);
    platform::PrintLn();
    // Stored before the key is awaited, so leaving with Esc keeps the new characteristic as well.
    fan.col[kNetwork] = NetworkCharacteristic(flow, pressureLoss);
    ValueLine("Гидравлическая характеристика сети "_cp, fan.col[kNetwork]);
    platform::PrintLn();
    if (!ContinueOrLeave("Для редактирования - <Enter>, выход - <Esc>"_cp)) return;
  }
}

// The lines printed from row 5 put the duct on row 9 and the diaphragm on row 10, the rows the two
// edits below name; adding or removing a line above them means moving both.
void DiaphragmScreen(Fan& fan) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("        УСТАНОВКА ДИАФРАГМЫ НА СЕТИ"_cp);
  platform::PrintLn("(Диафрага устанавливается на прямом участке воздуховода за пределами 10-ти"_cp);
  platform::PrintLn("калибров перед или после вентилятора)"_cp);
  platform::PrintLn();
  UsingLine("Диаметр воздуховода,                 ##### мм"_cp, {fan.col[kDuctDiameter]});
  UsingLine("Текущее значение диаметра диафрагмы, ##### мм"_cp, {fan.col[kDiaphragm]});
  platform::PrintLn();
  platform::PrintLn("(Для снятия диафрагмы:"_cp);
  platform::PrintLn(" -  задайте ей отрицательный диаметер;"_cp);
  platform::PrintLn(" -  задайте её диаметер больше диаметра воздуховода)."_cp);
  platform::Color(10);
  // The duct comes first because the diaphragm rule compares against it: narrowing the duct to the
  // diaphragm's size or less removes the diaphragm even if no new diaphragm is typed.
  EditPictureField(9, 38, fan.col[kDuctDiameter], [](float d) { return d > 0 && d <= 10000; },
                   "Диаметр воздуховода,                 ##### мм"_cp, {&fan.col[kDuctDiameter]});
  // Starts at 0 rather than at the current diaphragm, since 0 is the value that means "keep".
  // AnyValue lets negative numbers through as the sign to remove. With a 500 mm duct, 300 sets
  // 300, while -1 or 600 sets 0.
  float typed = 0;
  frame::EditNumberField(10, 38, typed, frame::AnyValue);
  fan.col[kDiaphragm] = DiaphragmAfterEntry(fan.col[kDiaphragm], typed, fan.col[kDuctDiameter]);
  platform::Color(7);
}

void FanSpeedScreen(Fan& fan) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("             ИЗМЕНЕНИЕ ОБОРОТОВ ВЕНТИЛЯТОРА"_cp);
  platform::PrintLn("(Наилучший вариант, но требует замены электродвигателя или тиристорного "_cp);
  platform::PrintLn("регулятора оборотов или изменение диаметра шкива)"_cp);
  platform::PrintLn();
  UsingLine("Паспортные значения числа оборотов, #### об/мин"_cp, {fan.col[kNominalSpeed]});
  UsingLine("Текущее значение числа оборотов,    #### об/мин"_cp, {fan.col[kSpeed]});
  const float nominal = fan.col[kNominalSpeed];
  platform::Color(10);
  // The nominal speed is the upper limit, itself included, so this screen can slow a fan down or
  // restore it but not drive it faster.
  frame::EditNumberField(10, 37, fan.col[kSpeed], [nominal](float n) { return n > 0 && n <= nominal; });
  platform::Color(7);
}

void ImpellerDiameterScreen(Fan& fan) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("        ИЗМЕНЕНИЕ ДИАМЕТРА РАБОЧЕГО КОЛЕСА ВЕНТИЛЯТОРА"_cp);
  platform::PrintLn();
  platform::PrintLn("Паспортные значения диаметров рабочего колеса: "_cp + fan.text[kImpellerSizes]);
  UsingLine("Текущее значение диаметра рабочего колеса, #.## Dном."_cp, {fan.col[kDiameter]});
  platform::Color(10);
  // The diameter is a fraction of the nominal one, and both limits are excluded. The f suffixes
  // matter: a typed 0.8 is held as about 0.80000001, which would pass a comparison with the double
  // 0.8.
  frame::EditNumberField(8, 44, fan.col[kDiameter], [](float d) { return d > 0.8f && d < 1.2f; });
  platform::Color(7);
}

void FanGroupScreen(Fan& fan) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("        УСТАНОВКА ГРУППЫ ИЗ НЕСКОЛЬКИХ ОДНОТИПНЫХ ВЕНТИЛЯТОРОВ"_cp);
  platform::PrintLn();
  platform::PrintLn("Cпособ установки вентиляторов:"_cp);
  platform::PrintLn("   паралельно -      <1>"_cp);
  platform::PrintLn("   последовательно - <2>"_cp);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn("<Esc> - выход"_cp);
  platform::Color(7);
  const int kind = ChooseKey(2);
  // Esc leaves the kind and the size of the group as they were.
  if (kind == 0) return;
  // The kind is stored at once, so it stays chosen whatever happens to the count below.
  fan.col[kGroupKind] = static_cast<float>(kind);
  platform::Locate(15, 1);
  platform::Print(platform::Using("Текущее значение числа вентиляторов в группе # шт"_cp, {fan.col[kGroupSize]}));
  // The count is typed into a copy and reaches the fan only when the edit reports a number taken,
  // cut to a whole number: 3.7 becomes 3.
  float count = fan.col[kGroupSize];
  platform::Color(10);
  if (frame::EditNumberField(15, 46, count, [](float n) { return n > 0 && n < 10; }))
    fan.col[kGroupSize] = std::trunc(count);
  platform::Color(7);
}

}  // namespace mirl25
