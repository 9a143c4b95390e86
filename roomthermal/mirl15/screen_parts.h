// Pieces the screens are built from.
#pragma once
#include <string>
#include <string_view>

#include "menu/frame/input.h"
#include "roomthermal/mirl15/substance_table.h"

namespace mirl15 {

// A label and its value in free format at the cursor, with a line end.
void ValueLine(std::string_view label, float value);
// The same from column 1 of a row.
void ValueRow(int row, std::string_view label, float value);
// A warning in colour 12 at the cursor, with a line end.
void Warning(std::string_view text);
// Blanks count cells from column 1 of each row from first to last.
void BlankRows(int first, int last, int count);

// The continue line: an empty line, the hint in colour 10, colour 7; then
// Enter (true) or Esc (false), other keys ignored.
bool ContinueOrLeave(std::string_view hint);

// A temperature field: any value except 0, above absolute zero.
bool Temperature(float t);

// Reads a substance name as a whole line at the cursor, trimmed, typed over
// the shownLength characters there. A name holding a comma or a double quote
// cannot be kept in the table file: it is refused with a bell and asked again
// at the same place.
std::string ReadName(size_t shownLength);
// "Испаряющееся вещество: " with the record's name at the cursor; when the
// name is empty, asks for it and keeps the answer in the table.
void ShowOrAskName(SubstanceTable& table, int record);

}  // namespace mirl15
