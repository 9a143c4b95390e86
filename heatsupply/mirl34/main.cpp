/*
 * Creates the platform system first, then runs the menu program.
 */
#include "platform/terminal.h"
#include "heatsupply/mirl34/mirl34.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl34::Mirl34 p; return frame::RunCalcProgram(p); }
