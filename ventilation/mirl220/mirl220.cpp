/*
 * Supplies the program's traits and a menu in which keys 1 to 6 start the compact-jet calculation
 * for the type of the same number.
 */
#include "ventilation/mirl220/mirl220.h"

#include "platform/cp866.h"
#include "ventilation/mirl220/compact_jet_screen.h"

namespace mirl220 {

frame::ProgramTraits Mirl220::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  traits.returnDirectory = "c:\\mirl\\objekts";
  traits.returnProgram = "mirl22.obj";
  return traits;
}

void Mirl220::Main() {
  // The inner lambda copies type, because the menu calls it after run has returned and its
  // parameter is gone.
  auto run = [](int type) { return [type] { CompactJetCalculation(type); }; };
  frame::MenuScreen menu;
  menu.title = "ГОРИЗОНТАЛЬНЫЕ И НАКЛОННЫЕ КОМПАКТНЫЕ СТРУИ"_cp;
  menu.items = {
      {"Воздухораспределитель ВСП   - 1"_cp, "1", run(1)},
      {"Воздухораспределитель ВГКм  - 2"_cp, "2", run(2)},
      {"Решотка типа Р              - 3"_cp, "3", run(3)},
      {"Воздухораспределитель ВПП   - 4"_cp, "4", run(4)},
      {"Решотка типа РP             - 5"_cp, "5", run(5)},
      {"Решотка типа РB             - 6"_cp, "6", run(6)},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl220
