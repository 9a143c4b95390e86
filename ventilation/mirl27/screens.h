// The screens of the aeration program: the three calculations of its menu
// and the pieces they share.
#pragma once
#include <string_view>

namespace mirl27 {

void OneSpanAeration();    // key 1
void TwoSpanAeration();    // key 2
void ThreeSpanAeration();  // key 3

// The reference tables of local resistance coefficients (КМС), shown while
// a coefficient is typed: window sashes at rows 3 to 13, П-shaped lanterns at
// rows 3 to 15, each followed by an empty line.
void LowerOpeningResistanceTable();
void UpperOpeningResistanceTable();

// A label and its value in free format from column 1 of the row.
void ShowField(int row, std::string_view label, float value);
// A label and its value at the cursor, with a line end.
void ShowLine(std::string_view label, float value);
// A text in a colour at the cursor, with a line end; colour 7 after.
void ColouredLine(int colour, std::string_view text);
// A temperature field's test: not 0, and above absolute zero.
bool Temperature(float t);

}  // namespace mirl27
