/*
 * Sets up the platform, then runs the trainer through the frame.
 */
#include "platform/terminal.h"
#include "heating/mirl410/mirl410.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl410::Mirl410 p; return frame::RunCalcProgram(p); }
