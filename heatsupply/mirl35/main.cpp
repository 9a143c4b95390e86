/*
 * Starts the heat-consumers program and returns its result as exit code.
 */
#include "platform/terminal.h"
#include "heatsupply/mirl35/mirl35.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl35::Mirl35 p; return frame::RunCalcProgram(p); }
