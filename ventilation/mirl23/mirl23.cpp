/*
 * Puts the three calculations into one menu, each item pairing a key with the function it starts.
 * The heater item needs a lambda because its function takes the built-in catalogue as an argument.
 */
#include "ventilation/mirl23/mirl23.h"

#include "platform/cp866.h"
#include "ventilation/mirl23/screens.h"

namespace mirl23 {

frame::ProgramTraits Mirl23::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  return traits;
}

void Mirl23::Main() {
  frame::MenuScreen menu;
  menu.title = "РАСЧЕТ ВОЗДУШНО-ТЕПЛОВЫХ ЗАВЕС"_cp;
  menu.titleColumn = 10;
  menu.items = {
      {"         ВТЗ шибирующего типа   - 1"_cp, "1", ShutterCurtainCalculation},
      {"         ВТЗ смесительного типа - 2"_cp, "2", MixingCurtainCalculation},
      {"         Расчет калориферов     - 3"_cp, "3", [] { HeaterSelection(BuiltInHeaters()); }},
  };
  menu.exitLine = "               Выход - <Esc>"_cp;
  frame::MenuLoop(menu);
}

}  // namespace mirl23
