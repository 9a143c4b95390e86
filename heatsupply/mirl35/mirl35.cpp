#include "heatsupply/mirl35/mirl35.h"

#include "heatsupply/mirl35/screens.h"
#include "platform/console.h"
#include "platform/cp866.h"

namespace mirl35 {

frame::ProgramTraits Mirl35::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "3";
  return traits;
}

// Both tables are read whole before either replaces the empty ones, then the
// help directory becomes the program's place for good.
void Mirl35::Load() {
  platform::ChDir("c:\\mirl\\datafail");
  ProbabilityTableNP np = ReadTableNP("mirl351.dat");
  ProbabilityTablePN pn = ReadTablePN("mirl352.dat");
  tableNP_ = np;
  tablePN_ = pn;
  tablesLoaded_ = true;
  platform::ChDir("c:\\mirl\\helps");
}

void Mirl35::Main() {
  // Without its tables the program cannot work: once the file error has
  // been shown, it goes back to the menu program.
  if (!tablesLoaded_) return;
  frame::MenuScreen menu;
  menu.title = "ПОТРЕБИТЕЛИ ТЕПЛОТЫ"_cp;
  menu.items = {
      {"Микрорайон с известной застройкой:"_cp, "", nullptr},
      {"  расход тепла на отопление и вентиляцию - 1"_cp, "1", LoadsKnownBuildings},
      {"  расход тепла на горячее водоснабжение  - 2"_cp, "2", HotWaterKnownDistrict},
      {"Микрорайон с неизвестной застройкой:"_cp, "", nullptr},
      {"  расход тепла на отопление и вентиляцию - 3"_cp, "3", LoadsPlannedDistrict},
      {"  расход тепла на горячее водоснабжение  - 4"_cp, "4", HotWaterPlannedDistrict},
      {"Расход тепла на технологические нужды    - 5"_cp, "5", TechnologicalLoad},
      {"Часовой расход горячей воды              - 6"_cp, "6",
       [this] { HotWaterByProbability(tableNP_, tablePN_); }},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl35
