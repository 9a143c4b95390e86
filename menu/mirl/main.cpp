/*
 * Runs the menu program on the real system and returns its status.
 */
#include "menu/mirl/mirl.h"
#include "platform/terminal.h"
int main(int, char** argv) { platform::RealSystem s(argv[0]); mirl::MenuProgram p; return p.Run(); }
