/*
 * Sets up the platform first, then runs the Mirl31 program on it.
 */
#include "platform/terminal.h"
#include "heatsupply/mirl31/mirl31.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl31::Mirl31 p; return frame::RunCalcProgram(p); }
