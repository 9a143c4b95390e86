#include "ventilation/mirl28/mirl28.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "ventilation/mirl28/calculate.h"
#include "ventilation/mirl28/menu_screens.h"
#include "ventilation/mirl28/paths.h"
#include "ventilation/mirl28/screens.h"

namespace mirl28 {

frame::ProgramTraits Mirl28::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "2";
  traits.usesFileErrorMode = true;
  return traits;
}

void Mirl28::Load() {
  // No project yet: 22 empty rows. Roughness and temperature start at the
  // values a new project gets, so that a table typed in before any project is
  // opened is saved with sensible ones.
  table = network::SectionTable(22, 0.1f, 20);
  projectName.clear();
  notFinished = false;
  refusedName.clear();
  frame::SetFileErrorMode(1);
  platform::ChDir(kSaversDirectory);
  frame::SetWorkDirectory(kSaversDirectory);
}

void Mirl28::Main() {
  // The resume place: whatever an error left behind, the menu starts from the
  // whole screen, colour 7, the projects' directory and normal file handling.
  platform::ViewPrintReset();
  platform::Color(7);
  platform::ChDir(kSaversDirectory);
  frame::SetFileErrorMode(1);
  for (;;) {
    NetworkMenuScreen(projectName, notFinished);
    std::string key;
    do {
      key = platform::WaitKey();
      if (key == platform::keys::KeyEsc) return;
    } while (!MenuKey(key));
  }
}

bool Mirl28::MenuKey(const std::string& key) {
  using frame::IsLetter;
  if (IsLetter(key, 'H')) NetworkHelpPage();
  else if (key == "2") Calculate(CalcMode::Balance);
  else if (key == "4") Calculate(CalcMode::SizeDiaphragms);
  else if (key == "5") BoundaryDataMenu(table);
  else if (key == "3") ResultSheets(table, notFinished);
  else if (key == "1") NetworkTableBrowser(table);
  else if (key == "6") RoughnessTemperatureScreen(table);
  else if (IsLetter(key, 'W')) OpenProject();
  else if (IsLetter(key, 'N')) CreateProject();
  else if (key == "7") ThinDiaphragmCalculator();
  else if (IsLetter(key, 'S')) SaveProject();
  else if (IsLetter(key, 'P')) SaveProjectAs();
  else return false;
  return true;
}

void Mirl28::Calculate(CalcMode mode) {
  // Until the calculation ends the results are not final: an error that
  // stops it half-way leaves them so.
  notFinished = true;
  const SolverReport report = CalculateNetwork(table, mode);
  notFinished = report.notFinished;
  ShowSolverReport(report);
}

}  // namespace mirl28
