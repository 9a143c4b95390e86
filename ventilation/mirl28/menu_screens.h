// The menu screen of mirl28.
#pragma once
#include <string>

namespace mirl28 {

// NetworkMenuScreen: the menu with the file line showing the project loaded.
void NetworkMenuScreen(const std::string& projectName);

}  // namespace mirl28
