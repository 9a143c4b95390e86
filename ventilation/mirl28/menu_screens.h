// The menu screen of mirl28.
#pragma once
#include <string>

namespace mirl28 {

// NetworkMenuScreen: the menu with the file line showing the project loaded,
// and below it the note when the results in the table are not final.
void NetworkMenuScreen(const std::string& projectName, bool notFinished);

}  // namespace mirl28
