/*
 * Sets up the platform first, then runs the editor on it.
 */
#include "platform/terminal.h"
#include "heating/mirl44/mirl44.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl44::Mirl44 p; return frame::RunCalcProgram(p); }
