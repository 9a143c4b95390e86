/*
 * Gives the program framework its traits and its main menu. Main fills in the menu description and
 * hands it to MenuLoop, with the calculation functions attached to their keys as plain function
 * pointers.
 */
#include "ventilation/mirl26/mirl26.h"

#include "platform/cp866.h"
#include "ventilation/mirl26/screens.h"

namespace mirl26 {

frame::ProgramTraits Mirl26::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  traits.angleEnterWording = true;
  return traits;
}

void Mirl26::Main() {
  frame::MenuScreen menu;
  menu.title = "РАСЧЕТ ПРИТОЧНЫХ СИСТЕМ"_cp;
  menu.titleColumn = 10;
  // The number at the end of a text and the key string beside it are separate, so they must be
  // changed together. The entry with an empty key and a null function is a heading for entries 2
  // to 5.
  menu.items = {
      {"  Расчет фильтров                                - 1"_cp, "1", FilterCalculation},
      {"  Воздуховод равномерной раздачи:"_cp, "", nullptr},
      {"    с приточными отверствиями переменной площади - 2"_cp, "2", HoleDuctCalculation},
      {"    cо щелью переменной высоты                   - 3"_cp, "3", VariableSlotDuctCalculation},
      {"    конусный прямоугольный                       - 4"_cp, "4", ConicalDuctCalculation},
      {"    с продольной щелью постоянной высоты         - 5"_cp, "5", ConstantSlotDuctCalculation},
      {"  Расчет шумоглушителей                          - 6"_cp, "6", SilencerCalculation},
      {"  Воздушное отопление                            - 7"_cp, "7", StandbyAirHeating},
      {"  Пластинчаные теплообменники-утилизаторы        - 8"_cp, "8", PlateRecuperatorCalculation},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl26
