/*
 * Connects the program to the shared calculation frame: Traits gives the section code, and Main
 * hands the menu loop a table that ties each menu line and key to a screen function. The screens
 * take no arguments, so each holds or fetches its own data and nothing passes from one item to
 * another through this table.
 */
#include "ventilation/mirl25/mirl25.h"

#include "platform/cp866.h"
#include "ventilation/mirl25/screens.h"

namespace mirl25 {

frame::ProgramTraits Mirl25::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  return traits;
}

void Mirl25::Main() {
  frame::MenuScreen menu;
  menu.title = "      РАСЧЕТ ЕЛЕМЕНТОВ ВЫТЯЖНЫХ СИСТЕМ"_cp;
  // The digit at the end of a line is only text; the separate key string selects the screen, so
  // the two must be changed together. The tenth item takes "0", which keeps every key to one
  // character.
  menu.items = {
      {"Воздуховод равномерного всасывания                - 1"_cp, "1", UniformSuctionDuctScreen},
      {"Расчет зонта                                      - 2"_cp, "2", CanopyScreen},
      {"Расчет зонта-козырька                             - 3"_cp, "3", CanopyVisorScreen},
      {"Расчет кольцевого отсоса                          - 4"_cp, "4", RingRimSuctionScreen},
      {"Расчет бортового отсоса                           - 5"_cp, "5", RimSuctionScreen},
      {"Расчет бокового отсоса                            - 6"_cp, "6", SideSuctionScreen},
      {"Расчет вытяжного шкафа                            - 7"_cp, "7", FumeCupboardScreen},
      {"Вентиляторы                                       - 8"_cp, "8", FanMenu},
      {"Параметры вентиляторов для пневмотранспорта       - 9"_cp, "9", AspirationPressureScreen},
      {"Минимальная скорость воздуха для систем аспирации - 0"_cp, "0", MinimumVelocityScreen},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl25
