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

// Reads the file (relative to the current directory) into table. The count
// must be a whole number from 0 to kMaxSubstances (13 otherwise). A file that
// ends before its count is reached leaves in table the records read
// completely and raises 62. A line holding several items (a name with a
// comma) puts every later field off its place: table keeps the records before
// the one it belongs to, and 13 is raised. A missing file raises 53 and leaves
// table as it was.
void ReadSubstanceFile(SubstanceTable& table, std::string_view dosPath = kSubstanceFile);

// Writes the table anew (the old file is replaced only when the whole new one
// is written): the count as its number text, then the nine fields of records
// 1..N, one a line, as they are held.
void WriteSubstanceFile(const SubstanceTable& table, std::string_view dosPath = kSubstanceFile);

}  // namespace mirl15
