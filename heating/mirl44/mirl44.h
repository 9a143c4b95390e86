// mirl44: the editor of one building characteristics file (".dt2"): the
// boiler, the boiler house, the two network sections, the central and
// individual substations, the heating system, the enclosures and the room.
// mirl41 starts it with the current ".dt2" name; it offers to load that file,
// shows its menu of eleven screens, saves on request and goes back to mirl41
// with the name it ended with.
#pragma once
#include <string>

#include "heating/heatingdb/characteristics_file.h"
#include "heating/mirl44/derived.h"
#include "heating/mirl44/screen_spec.h"
#include "menu/frame/program.h"

namespace mirl44 {

class Mirl44 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void TookHandover(const frame::HandoverRecord& record) override;
  void Load() override;
  // The load dialog (only until the menu has been reached: an error after
  // that resumes at the menu with the table as it is), then the menu.
  void Main() override;
  // Back to mirl41 with the current name.
  void Exit() override;

  // The module state, open to the tests.
  heatingdb::CharacteristicsTable table;  // all 0 at start
  std::string fileName;                   // "name.dt2"; may be empty
  float lowArea3 = 0;                     // area of low-heat-capacity enclosure 3, not stored
  DerivedValues derived;

  void LoadDialog();
  void Menu();           // returns on Esc
  void SaveDialog();
  // The screen of a menu key ("K", "1".."9", "0").
  ScreenSpec ScreenFor(char key);
  void RunScreen(char key);

 private:
  void DrawMenu();
  void LoadFile(const std::string& name);
  // True when every value of a table read from a file is one its screen's
  // field would take (the number of boilers, the time step, ...).
  bool FormTakes(const heatingdb::CharacteristicsTable& read);
  void WriteFile();
  // The regulation choices of the screens.
  void Regulation(char key);

  bool menuReached_ = false;
  bool tableFilled_ = false;     // loaded, or the built-in building put in
  bool recomputeFailed_ = false; // the menu's derived values raised an error
  float boilerHouseChoice_ = 0;  // screen 1's choice, kept only while it is open
  float inletChoice_ = 0;        // screen 5's choice, likewise
  float delayHours_ = 0, delayMinutes_ = 0;  // screens 2 and 4
};

}  // namespace mirl44
