/*
 * Connects the four calculation screens to one menu. Main fills in the title and the items, each
 * with its text, key and screen function, and leaves the choice to MenuLoop.
 */
#include "heatsupply/mirl34/mirl34.h"

#include "heatsupply/mirl34/screens.h"
#include "platform/cp866.h"

namespace mirl34 {

frame::ProgramTraits Mirl34::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "3";
  return traits;
}

void Mirl34::Main() {
  frame::MenuScreen menu;
  // The digit at the end of each item's text repeats its key, so the two must change together.
  menu.title = "РЕЖИМЫ РЕГУЛИРОВАНИЯ В СИСТЕМАХ ТЕПЛОПОТРЕБЛЕНИЯ"_cp;
  menu.items = {
      {"Отопительный температурный график                                      - 1"_cp, "1", HeatingGraph},
      {"Повышенный температурный график                                        - 2"_cp, "2", RaisedGraph},
      {"Определение фактических расходов теплоносителя по температурным данным - 3"_cp, "3", ActualFlow},
      {"Экономия теплоты в период 'срезки' температурного графика              - 4"_cp, "4", CutoffSaving},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl34
