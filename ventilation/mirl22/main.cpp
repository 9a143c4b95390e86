/*
 * Sets up the platform first, then lets the frame run the mirl22 program.
 */
#include "platform/terminal.h"
#include "ventilation/mirl22/mirl22.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl22::Mirl22 p; return frame::RunCalcProgram(p); }
