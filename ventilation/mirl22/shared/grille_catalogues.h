// The catalogue tables of the adjustable grilles РР and РВ: three header
// lines and the rows, shown by mirl22 and by mirl220.
#pragma once
#include <string>
#include <vector>

namespace mirl22 {

// CP866 lines, header first.
const std::vector<std::string>& GrilleRrCatalogue();
const std::vector<std::string>& GrilleRvCatalogue();

}  // namespace mirl22
