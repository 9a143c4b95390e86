// The substance table file c:\mirl\datafail\mirl151.dat: the count line, then
// nine lines a record (name, K, F, M, r, C, D, md, n), CP866, CR LF.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "roomthermal/mirl15/substance_table.h"

namespace mirl15 {

inline constexpr std::string_view kDataDirectory = "c:\\mirl\\datafail";
inline constexpr std::string_view kSubstanceFile = "mirl151.dat";

// The items of one line: comma separated, blanks around an item dropped, an
// item that begins with a double quote running to the next quote. An empty
// line is one empty item.
std::vector<std::string> SplitItems(std::string_view line);

// Reads the file (relative to the current directory) into table. A number
// field keeps the blanks before it (" 100.87"), so that a table saved
// unchanged gives the file back byte for byte; names lose them. A file
// that holds exactly the records its count line gives replaces the table. A
// damaged one (a count that is not a whole number from 0 to kMaxSubstances or
// that disagrees with the records present, a file that ends inside a record,
// a line of several items from a name with an unquoted comma) leaves in table
// every complete record read in its place, and raises 62 when the file ends
// before its count is reached, 13 otherwise. A missing file raises 53 and
// leaves table as it was.
void ReadSubstanceFile(SubstanceTable& table, std::string_view dosPath = kSubstanceFile);

// Writes the table anew (the old file is replaced only when the whole new one
// is written): the count as its number text, then the nine fields of records
// 1..N, one a line, as they are held; a text the reader would split or trim
// (a comma, a leading quote or blank) is written in quotes.
void WriteSubstanceFile(const SubstanceTable& table, std::string_view dosPath = kSubstanceFile);

}  // namespace mirl15
