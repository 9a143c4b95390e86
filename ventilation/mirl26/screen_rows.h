// The pieces the screens of the program are built from: labelled values,
// result and print lines, and the continue line under a result.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace mirl26 {

// A label and its value in free format, from column 1 of the row.
void ShowField(int row, std::string_view label, float value);
// The same at the cursor, with a line end.
void ShowLine(std::string_view label, float value);
// A picture string with its values at the cursor, with a line end.
void UsingLine(std::string_view picture, std::initializer_list<double> values);
// The same at a place of the screen.
void UsingAt(int row, int col, std::string_view picture, std::initializer_list<double> values);
// Blanks a whole row, so a line printed over it leaves nothing stale.
void BlankRow(int row);

// Printer lines: a label and its free-format value; a picture string.
void PrintValue(std::string_view label, float value);
void PrintUsing(std::string_view picture, std::initializer_list<double> values);

// The continue line of the duct and filter results, in colour 10.
const std::string& ContinueHint();

}  // namespace mirl26
