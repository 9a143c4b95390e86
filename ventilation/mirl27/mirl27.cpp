/*
 * Describes the program to the frame and runs its menu loop. Each item carries its key and the
 * function behind it, so no input or result is held here.
 */
#include "ventilation/mirl27/mirl27.h"

#include "platform/cp866.h"
#include "ventilation/mirl27/screens.h"

namespace mirl27 {

frame::ProgramTraits Mirl27::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  return traits;
}

// AerationMenu: the three calculations, their lines from column 30.
void Mirl27::Main() {
  // 29 spaces start the items in column 30, under the title.
  const std::string indent(29, ' ');
  frame::MenuScreen menu;
  menu.title = "РАСЧЕТ АЭРАЦИИ"_cp;
  menu.titleColumn = 30;
  menu.items = {
      {indent + "Однопролетный цех - 1 "_cp, "1", OneSpanAeration},
      {indent + "Двухпролетный цех - 2"_cp, "2", TwoSpanAeration},
      {indent + "Трехпролетный цех - 3"_cp, "3", ThreeSpanAeration},
  };
  menu.exitLine = indent + "Выход - <Esc>"_cp;
  frame::MenuLoop(menu);
}

}  // namespace mirl27
