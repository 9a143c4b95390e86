// The console statements the programs are written in, on the installed
// system: text screen, keys, line input, graphics mode, printer, files.
#pragma once
#include <string>
#include <string_view>

#include "platform/system.h"

namespace platform {

// Text screen.
void Cls();                                   // in graphics mode clears the picture too
void Locate(int row, int col);
int CsrLin();                                 // cursor row
int Pos();                                    // cursor column
void Color(int colour);
int CurrentColor();
void Print(std::string_view cp866);           // no line end
void PrintLn(std::string_view cp866 = {});    // with line end
void PrintNum(double value);                  // free format, no line end
void ViewPrint(int top, int bottom);          // scrolling window
void ViewPrintReset();
void Beep();

// Switches between the text screen (mode 0) and the 640x350 graphics screen
// (mode 9). Both switches clear the screen.
void ScreenMode(int mode);
int CurrentScreenMode();

// Shows what changed on the terminal. InKey and LineInput do it themselves.
void Refresh();

// Keyboard: a key without waiting ("" when none). Tests the arithmetic flags
// first, so an error of the code before it surfaces here.
std::string InKey();
// Waits for a key (polling InKey) and returns it.
std::string WaitKey();
// Reads a line at the cursor: characters are echoed in the current colour,
// Backspace takes the last one back, Esc clears the line, Enter ends it; the
// cursor then goes to the next line (lineEnd) or stays behind the text.
std::string LineInput(bool lineEnd = true);

// Printer (LPRINT): raises 25 or 27.
void LPrint(std::string_view cp866);          // no line end
void LPrintLn(std::string_view cp866 = {});   // with line end

// Files listing (FILES): prints the matching names on screen, several per
// row; raises 53 when none matches.
void Files(std::string_view pattern);

// The drive and the current directory.
Drive& DriveC();
void ChDir(std::string_view dosPath);
void Kill(std::string_view dosPath);

// Starts a program by file name relative to the current directory: the
// running program is replaced. Raises 53 when the file is missing.
[[noreturn]] void Run(std::string_view dosFileName);

}  // namespace platform
