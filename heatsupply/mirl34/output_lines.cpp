/*
 * Sends lines to the screen or the printer. Value and Picture only build the text and pass it to
 * Line, which picks the device.
 */
#include "heatsupply/mirl34/output_lines.h"

#include <string>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl34 {

void Output::Line(std::string_view cp866) const {
  if (printer)
    platform::LPrintLn(cp866);
  else
    platform::PrintLn(cp866);
}

void Output::Value(std::string_view label, float value) const {
  // No space is added, so a label without one gives "С-23".
  Line(std::string(label) + platform::FreeFormat(value));
}

void Output::Picture(std::string_view picture, std::initializer_list<double> values) const {
  Line(platform::Using(picture, values));
}

void CalculationImpossible(const Output& out) { out.Line("Расчет невозможен! Измение исходные данные."_cp); }

}  // namespace mirl34
