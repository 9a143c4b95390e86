/*
 * Shows the menu of air-distributor calculations and connects each key to its work. Keys 1 and 2
 * launch separate programs, while keys 3 to 8 call calculations built into this one. The four
 * fan-jet keys share one function and differ only in the kind passed to it.
 */
#include "ventilation/mirl22/mirl22.h"

#include "menu/frame/handover.h"
#include "platform/cp866.h"
#include "ventilation/mirl22/screens.h"
#include "ventilation/mirl22/tables.h"

namespace mirl22 {

frame::ProgramTraits Mirl22::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  return traits;
}

void Mirl22::Load() { LoadTables(); }

void Mirl22::Main() {
  // Each closure keeps only the pointer to the program name, so the name must outlive the menu;
  // string literals do.
  auto start = [](const char* program) {
    return [program] { frame::LaunchProgram("2", "c:\\mirl\\objekts", program); };
  };
  frame::MenuScreen menu;
  menu.title = "РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ"_cp;
  // The entry without an action is a heading for the three choices indented beneath it.
  menu.items = {
      {"Компактные струи                                      - 1"_cp, "1", start("mirl220.obj")},
      {"Подача воздуха 'сверху-вниз' закрученными струями     - 2"_cp, "2", start("mirl221.obj")},
      {"Неполные веерные струи:"_cp, "", nullptr},
      {"   воздухораспределитель приколонный регулируемый НРВ - 3"_cp, "3",
       [] { FanJetCalculation(FanJetKind::Nrv); }},
      {"   pешотка регулируемая РР                            - 4"_cp, "4",
       [] { FanJetCalculation(FanJetKind::Rr); }},
      {"   pешотка регулируемая РВ                            - 5"_cp, "5",
       [] { FanJetCalculation(FanJetKind::Rv); }},
      {"Bеерные закрученые струи (ВПЭП)                       - 6"_cp, "6",
       [] { FanJetCalculation(FanJetKind::Vpep); }},
      {"Плоские струи (ВПК)                                   - 7"_cp, "7", PlaneJetCalculation},
      {"Перфорированные потолочные панели                     - 8"_cp, "8", PerforatedPanelCalculation},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl22
