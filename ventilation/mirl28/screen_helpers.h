// Small print and input helpers of the mirl28 screens.
#pragma once
#include <string_view>

namespace mirl28 {

// Moves the cursor to the start of the next print zone of 14 columns.
void NextPrintZone();
// Prints the prompt (without "? ") and reads a number; a line that is not a
// number is asked again on the next line.
float AskNumberNoQuestion(std::string_view cp866Prompt);

}  // namespace mirl28
