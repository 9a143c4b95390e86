/*
 * Sets up the platform system from argv[0], then runs the calculation program.
 */
#include "platform/terminal.h"
#include "ventilation/mirl27/mirl27.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl27::Mirl27 p; return frame::RunCalcProgram(p); }
