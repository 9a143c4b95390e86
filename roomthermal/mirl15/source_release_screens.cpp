// Keys 3, 6, 7, 8 and 9: releases from batteries, pumps, engines and burnt
// fuel. Each has an input screen, a result screen and a continue line; the
// values are kept while the user repeats with Enter.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "roomthermal/mirl15/screen_parts.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/source_releases.h"

namespace mirl15 {
namespace {

// Clear the screen, the title at row 5 and an empty line.
void Heading(std::string_view title) {
  // The title takes row 5 and the empty line row 6, so the caller's first line lands on row 7. The
  // field rows in the functions below are counted from there.
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn(title);
  platform::PrintLn();
}

}  // namespace

// Draws the form, edits over it, computes, and then draws the screen again with the final inputs
// and the result. The other calculations here follow the same course.
void BatteryChargingRelease() {
  const std::string title = "ВЫДЕЛЕНИЕ ВОДОРОДА ПРИ ЗАРЯДКЕ АКKУМУЛЯТОРОВ"_cp;
  float C = 45, N = 1;
  do {
    Heading(title);
    ValueLine("Емкость аккумулятора, А*час "_cp, C);
    ValueLine("Количество аккумуляторов, шт"_cp, N);
    platform::Color(10);
    // Labels are 28 characters long, so values start in column 29 and the fields in column 30. The
    // other screens keep the same distance: the field column is the label length plus 2.
    frame::EditNumberField(7, 30, C);
    frame::EditNumberField(8, 30, N);
    platform::Color(7);
    const float G = BatteryHydrogen(C, N);
    Heading(title);
    ValueLine("Емкость аккумулятора, А*час "_cp, C);
    ValueLine("Количество аккумуляторов, шт"_cp, N);
    platform::PrintLn();
    ValueLine("Выделение водорода, гр/час  "_cp, G);
  } while (ContinueOrLeave("Для продолжения нажмите - <Enter>;  для выхода - <Esc>."_cp));
}

// The pressure is the excess developed by the pump, unlike the leak screen, which asks for an
// absolute one. The coefficient starts at 2.5, the printed value for petrol and kerosene; 5 has to
// be typed for highly toxic products.
void PumpRelease() {
  const std::string title = "ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ ПЕРЕКАЧИВАНИИ НАСОСАМИ"_cp;
  float d = 20, P = 500, k = 2.5f;
  do {
    Heading(title);
    ValueLine("Диаметр штока, мм                           "_cp, d);
    ValueLine("Избыточное давление развиваемое насосом, кПа"_cp, P);
    platform::PrintLn("Опытный коэффициент:"_cp);
    platform::PrintLn("5  - для высокотоксичных нефтепродуктов (полибензолы, алкилаты и др.)"_cp);
    platform::PrintLn("2.5- для бензинов, керосинов, лигроинов"_cp);
    ValueLine("Введите опытный коэффициент                 "_cp, k);
    platform::Color(10);
    frame::EditNumberField(7, 46, d);
    frame::EditNumberField(8, 46, P);
    // Row 12 and not 9, because the heading and the two hint lines take rows 9 to 11.
    frame::EditNumberField(12, 46, k);
    platform::Color(7);
    const float G = PumpLeak(d, P, k);
    Heading(title);
    ValueLine("Диаметр штока, мм                "_cp, d);
    ValueLine("Давление развиваемое насосом, кПа"_cp, P);
    ValueLine("Опытный коеффициент              "_cp, k);
    platform::PrintLn();
    ValueLine("Выделение вредных веществ, гр/час"_cp, G);
  } while (ContinueOrLeave("Для продолжения нажмите - <Enter>;  для выхода - <Esc>."_cp));
}

// Power is entered in watts, so the starting 50000 means 50 kW. One call to DieselEmissions yields
// all five substances from this single value.
void DieselRelease() {
  const std::string title = "ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ РАБОТЕ ДИЗЕЛЕЙ"_cp;
  float Ne = 50000;
  do {
    Heading(title);
    ValueLine("Эффективная мощность дизелей, Вт"_cp, Ne);
    platform::Color(10);
    frame::EditNumberField(7, 34, Ne);
    platform::Color(7);
    // Computed after the field is closed and before the screen is redrawn, so the figures belong
    // to the power shown above them.
    const DieselExhaust x = DieselEmissions(Ne);
    Heading(title);
    ValueLine("Эффективная мощность дизелей, Вт"_cp, Ne);
    platform::PrintLn();
    ValueLine("Выделение акролеина, гр/час       "_cp, x.acrolein);
    ValueLine("Выделение окислов азота, гр/час   "_cp, x.nitrogenOxides);
    ValueLine("Выделение окиси углерода, гр/час  "_cp, x.carbonMonoxide);
    ValueLine("Выделение углекислого газа, гр/час"_cp, x.carbonDioxide);
    ValueLine("Выделение углеводородов, гр/час   "_cp, x.hydrocarbons);
  } while (ContinueOrLeave("Для продолжения нажмите - <Enter>;  для выхода -<Esc>."_cp));
}

// Displacement in litres is the only input, and both releases come from one call, so they always
// refer to the same engine size.
void CarburettorEngineRelease() {
  const std::string title = "ВЫДЕЛЕНИЕ ВРЕДНОСТЕЙ ПРИ РАБОТЕ КАРБЮРАТОРНЫХ ДВИГАТЕЛЕЙ"_cp;
  float V = 1.6f;
  do {
    Heading(title);
    ValueLine("Рабочий объем цилиндров двигателей, л"_cp, V);
    platform::Color(10);
    frame::EditNumberField(7, 39, V);
    platform::Color(7);
    const CarburettorExhaust x = CarburettorEmissions(V);
    Heading(title);
    ValueLine("Рабочий объем цилиндров двигателей, л"_cp, V);
    platform::PrintLn();
    ValueLine("Выделение окиси углерода, гр/час     "_cp, x.carbonMonoxide);
    ValueLine("Выделение акролеина, гр/час          "_cp, x.acrolein);
  } while (ContinueOrLeave("Для продолжения нажмите - <Enter>;  для выхода - <Esc>."_cp));
}

// Unlike the other screens this one has two ways out: Esc while choosing the fuel, and Esc on the
// continue line after a result. Fuel consumption is remembered between passes, but the fuel has to
// be chosen again each time.
void FuelBurningRelease() {
  const std::string title = "ВЫДЕЛЕНИЕ ПРОДУКТОВ СГОРАНИЯ ТОПЛИВА"_cp;
  float B = 10;
  for (;;) {
    Heading(title);
    platform::PrintLn("Выберите вид топлива:"_cp);
    // The list length follows kFuelCount, while the key check below is fixed at 1 to 9. A change
    // in the number of fuels has to be made in both places.
    for (int k = 1; k <= kFuelCount; ++k) platform::PrintLn(FuelOfKey(k).line);
    platform::PrintLn();
    platform::Color(10);
    platform::PrintLn("<Esc> - выход"_cp);
    platform::Color(7);
    int choice = 0;
    // Polls the keyboard until a valid digit arrives. The size test skips empty strings and longer
    // key codes, and also guards the access to key[0].
    while (choice == 0) {
      const std::string key = platform::InKey();
      if (key == platform::keys::KeyEsc) return;
      // The digit's distance from '0' is the fuel number, so '7' gives 7. Since '0' itself is not
      // accepted, 0 can stand for no choice yet.
      if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') choice = key[0] - '0';
    }
    const Fuel& fuel = FuelOfKey(choice);
    Heading(title);
    platform::PrintLn("Bид топлива: "_cp + fuel.name);
    ValueLine("Расход сжигаемого топлива, кг/час"_cp, B);
    platform::Color(10);
    frame::EditNumberField(8, 35, B);
    platform::Color(7);
    // The fuel enters the calculation through its factor alone; its name is used just for display.
    const float P = CombustionProducts(fuel.factor, B);
    Heading(title);
    platform::PrintLn("Bид топлива: "_cp + fuel.name);
    ValueLine("Расход сжигаемого топлива, кг/час   "_cp, B);
    platform::PrintLn();
    ValueLine("Выделение продуктов сгорания, гр/час"_cp, P);
    if (!ContinueOrLeave("Продолжить - <Enter>;  выход - <Esc>."_cp)) return;
  }
}

}  // namespace mirl15
