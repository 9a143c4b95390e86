/*
 * Ties the substation calculations to one menu in which a key starts a routine. The heater
 * selections are entered directly, while the tank volume and the regimes go through lambdas that
 * hand over profiles_, the state they share.
 */
#include "heatsupply/mirl33/mirl33.h"

#include "heatsupply/mirl33/screens.h"
#include "platform/cp866.h"

namespace mirl33 {

frame::ProgramTraits Mirl33::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "3";
  return traits;
}

void Mirl33::Main() {
  frame::MenuScreen menu;
  menu.title = "ТЕПЛОВЫЕ ПУНКТЫ"_cp;
  // Entries with an empty key and a null action are headings or spacing; the lambdas hold this, so
  // the menu must not outlive the object.
  menu.items = {
      {"Подбор теплообменников при:"_cp, "", nullptr},
      {"   паралельной схеме                      - 1"_cp, "1", SelectParallel},
      {"   2-х ступенчатой смешаной схеме         - 2"_cp, "2", SelectTwoStageMixed},
      {"   2-х ступенчатой последовательной схеме - 3"_cp, "3", SelectTwoStageSequential},
      {"Подбор емкости баков-акумуляторов         - 4"_cp, "4", [this] { StorageTankVolume(profiles_); }},
      {"", "", nullptr},
      {"Режимы работы тепловых пунктов в нерасчетной области:"_cp, "", nullptr},
      {"   паралельная схема                      - 5"_cp, "5", [this] { RegimeParallel(profiles_); }},
      {"   2-х ступенчатая смешаная схема         - 6"_cp, "6", [this] { RegimeMixed(profiles_); }},
      {"   2-х ступенчатая последовательная схема - 7"_cp, "7", [this] { RegimeSequential(profiles_); }},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl33
