/*
 * Sets up the platform from argv[0] before the program object, so that it also outlives it, and
 * returns the run's result as the exit code.
 */
#include "platform/terminal.h"
#include "roomthermal/mirl15/mirl15.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl15::Mirl15 p; return frame::RunCalcProgram(p); }
