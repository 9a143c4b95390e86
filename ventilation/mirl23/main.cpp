/*
 * Sets up the platform from argv[0], then runs the calculation program.
 */
#include "platform/terminal.h"
#include "ventilation/mirl23/mirl23.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl23::Mirl23 p; return frame::RunCalcProgram(p); }
