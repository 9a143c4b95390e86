// The screens of mirl28 behind its menu keys.
#pragma once
#include "ventilation/mirl28/solver_report.h"
#include "common/network/section_table.h"

namespace mirl28 {

// Key H: the help page.
void NetworkHelpPage();
// Key 6: the general roughness and the air temperature.
void RoughnessTemperatureScreen(network::SectionTable& t);
// Key 7: the thin-diaphragm calculator.
void ThinDiaphragmCalculator();
// Key 1: the table browser; on Esc the input check, then the resistances.
void NetworkTableBrowser(network::SectionTable& t);
// CheckSectionTable: lists rows with missing data; without errors asks the
// start and end pressures that are still 0. Returns the number of errors.
int CheckSectionTable(network::SectionTable& t);
// Key 5: fan characteristics and the start and end pressures.
void BoundaryDataMenu(network::SectionTable& t);
// Key 3: the two result sheets; with the note when the results are not final.
void ResultSheets(const network::SectionTable& t, bool notFinished);
// After keys 2 and 4: what the solvers could not do, each message once.
void ShowSolverReport(const SolverReport& report);

}  // namespace mirl28
