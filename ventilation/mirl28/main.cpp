/*
 * Builds the platform system first, then the program, and returns the frame's result.
 */
#include "platform/terminal.h"
#include "ventilation/mirl28/mirl28.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl28::Mirl28 p; return frame::RunCalcProgram(p); }
