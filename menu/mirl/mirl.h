// The menu program: the main menu of seven sections and the sub-menus of the
// five sections that have programs, from which the calculation programs are
// started by file name.
#pragma once
#include <string>

namespace mirl {

class MenuProgram {
 public:
  // Start-up, the menus and the error trap. Returns the process status when
  // the program ends (Esc in the main menu: 0); a started program replaces it.
  int Run();

 private:
  void StartUp();
  void MainMenu();
  // The sub-menu of a section "1" to "5"; returns on Esc.
  void SectionMenu(const std::string& section);
  // Step 4 of the start-up: the handed-over section's sub-menu, then the
  // main menu.
  void Menus();

  // Receives the section code at start, then every key read in the main
  // menu, so while a sub-menu is open it holds that sub-menu's section.
  std::string code_;
};

}  // namespace mirl
