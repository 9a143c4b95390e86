// The spray-chamber screen of one conditioner series: the inputs, the process
// the enthalpies call for with its own dialog, the result and its key loop.
#pragma once
#include <string>

#include "aircond/mirl51/chamber_process.h"

namespace mirl51 {

// Runs the screen from the menu (values at their defaults) until Esc.
void ChamberScreen(Series series);

// The process the final state calls for.
enum class Process { AdiabaticCooling, PolytropicHeating, PolytropicCooling };
Process ChooseProcess(const ChamberValues& v);

// What the key loop under a result (or a message) asks for next.
enum class Next { Edit, Recompute, Leave };

// Dialogs and screens of the processes (chamber_dialogs.cpp,
// chamber_result.cpp). Each process screen prints its result or message.
void CoolingScreen(Series series, ChamberValues& v, float P);
void HeatingScreen(Series series, ChamberValues& v, float P);
void AdiabaticScreen(Series series, ChamberValues& v, float P);

// Execution choice ("1", "2", Enter keeps, Esc abandons): false on Esc.
bool ChooseExecution(int& ex);
// КТЦ-3 nozzle type choice (ЭШФ 7/10 or УЦ14-10/15): false on Esc.
bool ChooseNozzleType(float& dn);

// A message that ends a process, in colour 12 at the cursor.
void ProcessMessage(const std::string& cp866);
// The same on row 15, the rows below it cleared.
void ProcessMessageAtRow15(const std::string& cp866);
// The message of a process that stopped.
void ShowStop(Series series, Process process, Stop stop);

void ShowResult(Series series, Process process, const ChamberValues& v, float P,
                const ProcessResult& r);

}  // namespace mirl51
