/*
 * Offers ten air distributors on one menu and sends each choice to the same calculation, told
 * apart by a number from 0 to 9. The traits name the program and directory that take over when the
 * menu is left.
 */
#include "ventilation/mirl221/mirl221.h"

#include "platform/cp866.h"
#include "ventilation/mirl221/swirl_jet_screen.h"

namespace mirl221 {

frame::ProgramTraits Mirl221::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  traits.returnDirectory = "c:\\mirl\\objekts";
  traits.returnProgram = "mirl22.obj";
  return traits;
}

void Mirl221::Main() {
  // The number is captured by value, because the parameter is gone by the time the menu calls the
  // action.
  auto run = [](int type) { return [type] { SwirlJetCalculation(type); }; };
  frame::MenuScreen menu;
  menu.title = "ПОДАЧА ВОЗДУХА СВЕРХУ-ВНИЗ ЗАКРУЧЕННЫМИ СТРУЯМИ"_cp;
  menu.items = {
      {"Воздухораспределитель ПРМ     - 0"_cp, "0", run(0)},
      {"Воздухораспределитель ВДШп    - 1"_cp, "1", run(1)},
      {"Воздухораспределитель ВДУМ    - 2"_cp, "2", run(2)},
      {"Воздухораспределитель ВДУМп   - 3"_cp, "3", run(3)},
      {"Воздухораспределитель ВДУМ-Д  - 4"_cp, "4", run(4)},
      {"Воздухораспределитель ВДУМп-Д - 5"_cp, "5", run(5)},
      {"Воздухораспределитель ВЭПв    - 6"_cp, "6", run(6)},
      {"Воздухораспределитель ВЭЦ     - 7"_cp, "7", run(7)},
      {"Воздухораспределитель ВЦ      - 8"_cp, "8", run(8)},
      {"Воздухораспределитель ПРМп    - 9"_cp, "9", run(9)},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl221
