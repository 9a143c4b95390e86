/*
 * Keeps a RealSystem alive while RunCalcProgram runs and supplies the exit code.
 */
#include "platform/terminal.h"
#include "ventilation/mirl21/mirl21.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl21::Mirl21 p; return frame::RunCalcProgram(p); }
