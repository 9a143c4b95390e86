/*
 * Connects the heater screens to the program frame: it supplies the section code and runs a menu
 * with one item for each conditioner series.
 */
#include "aircond/mirl50/mirl50.h"

#include "aircond/mirl50/heater_screen.h"
#include "platform/cp866.h"

namespace mirl50 {

frame::ProgramTraits Mirl50::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "5";
  return traits;
}

void Mirl50::Main() {
  frame::MenuScreen menu;
  menu.title = "ПОДБОР ОБОРУДОВАНИЯ ЦЕНТРАЛЬНЫХ КОНДИЦИОНЕРОВ"_cp;
  menu.titleColumn = 10;
  menu.items = {
      {"Pасчет воздухонагревателей для КТЦ-2а      - 1"_cp, "1", AirHeatersKtc2a},
      {"Pасчет воздухонагревателей для КТЦ-3       - 2"_cp, "2", AirHeatersKtc3},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl50
