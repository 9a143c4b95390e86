/*
 * Sets up the platform system, then runs the calculation program and returns its exit code.
 */
#include "platform/terminal.h"
#include "aircond/mirl50/mirl50.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl50::Mirl50 p; return frame::RunCalcProgram(p); }
