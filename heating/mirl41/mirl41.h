// mirl41: the entry of the heating chain. Its menu leads to the disturbance
// database (".dt1", edited here), to the building characteristics editor
// mirl44, to the calculation by mirl410 once the three database files are
// chosen, to the results viewer and to the analysis of a results file.
#pragma once
#include <string>

#include "heating/heatingdb/disturbance_file.h"
#include "menu/frame/program.h"

namespace mirl41 {

class Mirl41 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  // A code other than "4" is the ".dt2" name mirl44 or mirl410 hands back.
  void TookHandover(const frame::HandoverRecord& record) override;
  void Load() override;
  void Main() override;

  // The module state, open to the tests.
  std::string disturbanceName;      // "name.dt1"; may be "", "q" or "Q"
  std::string characteristicsName;  // "name.dt2"; empty at first
  std::string resultsName;          // "name.dt3"; empty at first
  // The disturbance table; its period is the period every operation of the
  // disturbance screen works on, so the two never drift apart.
  heatingdb::DisturbanceTable table;

  // The menu items.
  void DisturbanceScreen();   // 1
  [[noreturn]] void StartEditor();  // 2
  void Calculate();           // 3: the database choice, then mirl410
  void ResultsViewer();       // 4
  void Analysis();            // 5

  // The database choice: true ("OK") when the calculation may start.
  bool ChooseDatabases();

  // The operations of the disturbance screen.
  void LoadDisturbances();    // 1
  void CreateDisturbances();  // 2
  void EditDisturbances();    // 3
  void SaveDialog();          // 4, and after a change of period
  void ChangePeriod();        // 5

 private:
  void DrawMenu();
  void DrawDisturbanceScreen();
  // The name of a results file typed on the viewer's choice screen; false
  // when the user left.
  bool ChooseResultsFile();
};

}  // namespace mirl41
