/*
 * Sends text to the screen or the printer, as the printer flag says. Value and Picture first build
 * a complete string and pass it to Line, so the device is chosen in Line and Text alone and both
 * outputs get the same characters.
 */
#include "heatsupply/mirl33/output_lines.h"

#include <string>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl33 {

void Output::Line(std::string_view cp866) const {
  if (printer)
    platform::LPrintLn(cp866);
  else
    platform::PrintLn(cp866);
}

void Output::Text(std::string_view cp866) const {
  if (printer)
    platform::LPrint(cp866);
  else
    platform::Print(cp866);
}

void Output::Value(std::string_view label, float value, std::string_view tail) const {
  Line(std::string(label) + platform::FreeFormat(value) + std::string(tail));
}

void Output::Picture(std::string_view picture, std::initializer_list<double> values) const {
  Line(platform::Using(picture, values));
}

void CalculationImpossible(const Output& out) { out.Line("Расчет невозможен! Измение исходные данные."_cp); }

}  // namespace mirl33
