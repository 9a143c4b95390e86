/*
 * Creates the platform system first, then runs the calculation program on it.
 */
#include "platform/terminal.h"
#include "ventilation/mirl220/mirl220.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl220::Mirl220 p; return frame::RunCalcProgram(p); }
