// The screens of the program: the substance picker and editor, and the
// calculations of the menu.
#pragma once
#include <string_view>

#include "roomthermal/mirl15/substance_table.h"

namespace mirl15 {

// Lets the user choose a record, starting at selection, which receives the
// choice. Ins, Del, K and S change the table in memory.
void SubstancePicker(Substances& substances, int& selection, std::string_view title);
// Edits the table and, when the user says so, saves it.
void SubstanceEditor(Substances& substances);

void FreeConvectionEvaporation(Substances& substances);     // key 1
void ForcedConvectionEvaporation(Substances& substances);   // key 2
void BatteryChargingRelease();                              // key 3
void PaintDryingRelease();                                  // key 4
void LeakRelease(Substances& substances);                   // key 5
void PumpRelease();                                         // key 6
void DieselRelease();                                       // key 7
void CarburettorEngineRelease();                            // key 8
void FuelBurningRelease();                                  // key 9

// The reference table of permissible leak coefficients (rows 1 to 22).
void LeakCoefficientTable();

}  // namespace mirl15
