/*
 * Builds the platform system first, then runs Mirl25 and returns its exit code.
 */
#include "platform/terminal.h"
#include "ventilation/mirl25/mirl25.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl25::Mirl25 p; return frame::RunCalcProgram(p); }
