/*
 * Prepares the program's shared state and connects the menu keys to the calculation screens. Load
 * resets the state and reads the substance table; Main then builds a menu whose evaporation, leak
 * and editor entries all work on that same Substances object. A change made in the picker or the
 * editor is therefore seen by the next calculation, even before it is saved.
 */
#include "roomthermal/mirl15/mirl15.h"

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/substance_file.h"
#include "common/viewer/help_viewer.h"

namespace mirl15 {

frame::ProgramTraits Mirl15::Traits() const {
  frame::ProgramTraits t;
  t.sectionCode = "1";
  t.usesFileErrorMode = true;
  return t;
}

void Mirl15::Load() {
  // Starting from a new table and an empty clipboard drops whatever an earlier load left in
  // memory.
  substances.table = SubstanceTable(1);
  substances.clipboard = SubstanceRecord{};
  // The help is named first, so that key 0 works even when the table file is
  // missing or damaged.
  helpFile = "help12.txt";
  helpTitle.clear();
  platform::ChDir(kDataDirectory);
  frame::SetWorkDirectory(kDataDirectory);
  // Cleared before the read, so that an earlier failure does not linger. Only bad data or a
  // premature end of the file marks it as damaged; other run-time errors leave the flag false.
  // Every caught error is passed on to the caller.
  substances.fileDamaged = false;
  try {
    ReadSubstanceFile(substances.table);
  } catch (const platform::RunTimeError& e) {
    substances.fileDamaged = e.code == platform::kErrBadData || e.code == platform::kErrInputPastEnd;
    throw;
  }
}

void Mirl15::Main() {
  frame::MenuScreen menu;
  menu.title = "РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ"_cp;
  // The entries hold a reference to the member itself, not a copy, so this object must exist for
  // as long as the menu runs.
  Substances& s = substances;
  menu.items = {
      {"В условиях свободной конвекции             - 1"_cp, "1", [&s] { FreeConvectionEvaporation(s); }},
      {"В условиях вынужденной конвекции           - 2"_cp, "2", [&s] { ForcedConvectionEvaporation(s); }},
      {"При зарядке акумуляторов                   - 3"_cp, "3", BatteryChargingRelease},
      {"При высыхании лакокрасочных покрытий       - 4"_cp, "4", PaintDryingRelease},
      {"Через неплотности арматуры и трубопроводов - 5"_cp, "5", [&s] { LeakRelease(s); }},
      {"При перкачивании насосами                  - 6"_cp, "6", PumpRelease},
      {"При работе дизелей                         - 7"_cp, "7", DieselRelease},
      {"При работе карбюраторных двигателей        - 8"_cp, "8", CarburettorEngineRelease},
      {"При сжигании топлива                       - 9"_cp, "9", FuelBurningRelease},
      {"От животных                                - 0"_cp, "0", [this] { viewer::ShowHelpFile(helpFile, helpTitle); }},
      // The line ends in the Cyrillic letter that looks like B; the key is the
      // Latin B.
      {"Пополнение базы данных по испар. веществам - В"_cp, "B", [&s] { SubstanceEditor(s); }},
  };
  frame::MenuLoop(menu);
}

}  // namespace mirl15
