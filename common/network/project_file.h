// The project file of a network (".air" for duct networks, ".tpl" for heat
// networks): a plain CP866 text file with CR LF line ends.
//
//   line 1:  roughness,rowCount,temperature
//   then:    columns 1..20 of rows 1..rowCount, in order
//
// The reader takes the numbers one by one and does not care how they are split
// into lines (commas, blanks and line ends all separate them). A file must
// hold exactly the rows its count announces: anything but blanks after the
// last row is refused, as is a file that ends before it. The writers differ only in the line breaks: new
// duct projects hold one number a line, heat-network files one row a line.
#pragma once
#include <string>
#include <string_view>

#include "common/network/section_table.h"

namespace network {

enum class FileLayout {
  NumberPerLine,  // every table number on a line of its own
  RowPerLine,     // the 20 numbers of a row on one line, separated by commas
};

// Reads a whole project file into a new table. Nothing is returned unless the
// whole file was read, so a caller that assigns the result keeps its table
// when this raises: 53 for a missing file, 62 for a file that ends before its
// last row, 13 for an item that is not a number (or a number too large for a
// single), a row count that is not a whole number from 1 to 700, or anything
// but blanks after the last row.
SectionTable ReadProjectFile(std::string_view dosPath);

// Writes the header and rows 1..RowCount() (column 0 is not written) in a
// decimal form that reads back to the same single-precision values. The file
// is replaced atomically: a failure leaves the old file as it was.
void WriteProjectFile(std::string_view dosPath, const SectionTable& table, FileLayout layout);

// A new project: rowCount rows of zeros under the given header.
void CreateProjectFile(std::string_view dosPath, float roughness, int rowCount, float temperature,
                       FileLayout layout);

// The shortest decimal form of a single that reads back to the same single,
// without a leading zero (".1", "-.25", "20", "1.5E-05").
std::string RoundTripNumber(float value);

}  // namespace network
