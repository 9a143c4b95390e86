/*
 * Runs the Mirl221 menu program and returns its exit code.
 */
#include "platform/terminal.h"
#include "ventilation/mirl221/mirl221.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl221::Mirl221 p; return frame::RunCalcProgram(p); }
