/*
 * Creates the platform system first, then runs the program on it.
 */
#include "platform/terminal.h"
#include "heatsupply/mirl33/mirl33.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl33::Mirl33 p; return frame::RunCalcProgram(p); }
