/*
 * Binds the menu keys to the screen functions. Main builds the table and gives it to MenuLoop,
 * while Traits supplies the section code; the calculations themselves stay in the screens.
 */
#include "ventilation/mirl21/mirl21.h"

#include "platform/cp866.h"
#include "ventilation/mirl21/screens.h"

namespace mirl21 {

frame::ProgramTraits Mirl21::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  return traits;
}

void Mirl21::Main() {
  frame::MenuScreen menu;
  menu.title = "РАСЧЕТ ВОЗДУХООБМЕНА"_cp;
  menu.titleColumn = 10;
  // The first entry has no key and no function: it is a caption for the two indented lines below
  // it.
  menu.items = {
      {"Расчет воздухообмена по теплу:"_cp, "", nullptr},
      {"  механическая вентиляция в холодный и переходный период - 1"_cp, "1", HeatExcessScreen},
      {"  естественная вентиляция в переходный и теплый период   - 2"_cp, "2", AerationScreen},
      {"Расчет воздухообмена по влаге                            - 3"_cp, "3", MoistureScreen},
      {"Расчет воздухообмена по вредным веществам                - 4"_cp, "4", SubstanceScreen},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl21
