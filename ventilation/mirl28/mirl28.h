// mirl28: the aerodynamic calculation of duct networks. One network at a time
// is held as a table of sections, kept in a project file "*.air" in
// c:\mirl\savers; it is edited in a browser, balanced, its diaphragms sized,
// and its results shown on two sheets.
#pragma once
#include <string>

#include "menu/frame/program.h"
#include "ventilation/mirl28/calculate.h"
#include "common/network/section_table.h"

namespace mirl28 {

class Mirl28 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Load() override;
  void Main() override;

  // The module state, open to the tests.
  network::SectionTable table;
  // The project loaded or last saved, "name.air"; empty until there is one.
  std::string projectName;
  // The flows in the table are not final: the last calculation ended before
  // the network had settled, or the project was saved off its balance.
  bool notFinished = false;
  // The file whose last load was refused: S does not write over it.
  std::string refusedName;

  // The operations behind the file keys.
  void OpenProject();      // W
  void CreateProject();    // N
  void SaveProject();      // S
  void SaveProjectAs();    // P
  void LoadProject(const std::string& name);

 private:
  // Runs the key of the menu; false for a key the menu ignores.
  bool MenuKey(const std::string& key);
  // Items 2 and 4: the calculation, then what it has to report.
  void Calculate(CalcMode mode);
};

}  // namespace mirl28
