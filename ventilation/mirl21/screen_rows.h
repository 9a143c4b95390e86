// The pieces the four screens of the program are built from: labelled values,
// result lines, the minimum upper-zone air row, help texts before the
// coefficients and the keys under a result screen.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace mirl21 {

// A label and its value in free format, from column 1 of the row.
void ShowField(int row, std::string_view label, float value);

// The minimum air removed from the upper zone: computed from the room and its
// occupants, shown on the row from column 2 and edited at column 65; a typed
// value replaces it only when it is greater than the computed one.
float EditMinUpperAir(int row, float H, float Wd, float Ln, float N);

// Result lines at the cursor, each ended: a label and a free-format value, a
// picture string with its values, a text in a colour (empty: an empty line).
void ResultLine(std::string_view label, float value);
void UsingLine(std::string_view picture, std::initializer_list<double> values);
void ColouredLine(int colour, std::string_view text);

// The help text shown before a coefficient is asked.
void ShowHelp(std::string_view file, std::string title);

// The end of a result screen: the hint in colour 10 (followed by an empty
// line when asked), light grey again, then Enter (true: back to the input)
// or Esc (false: back to the menu); every other key is ignored.
bool CorrectOrLeave(std::string_view hint, bool emptyLineAfter = true);

}  // namespace mirl21
