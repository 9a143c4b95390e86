/*
 * Sets up the platform before running the program and returns its result.
 */
#include "platform/terminal.h"
#include "ventilation/mirl26/mirl26.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl26::Mirl26 p; return frame::RunCalcProgram(p); }
