/*
 * Runs the mirl51 program in the frame and returns its result as the exit code.
 */
#include "platform/terminal.h"
#include "aircond/mirl51/mirl51.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl51::Mirl51 p; return frame::RunCalcProgram(p); }
