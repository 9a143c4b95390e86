/*
 * Sets up the real system first, then runs the menu program.
 */
#include "platform/terminal.h"
#include "heating/mirl41/mirl41.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl41::Mirl41 p; return frame::RunCalcProgram(p); }
