// The six-line hand-over from mirl41 to mirl410: the ordinary hand-over record
// (two lines of two zeros, the code "4") and three more lines, each a bare file
// name with its extension, relative to c:\mirl\savers:
//   line 4 the disturbance file (".dt1")
//   line 5 the characteristics file (".dt2")
//   line 6 the results file (".dt3")
// Going back, mirl410 (and mirl44) write the ordinary three-line record with
// the ".dt2" name in line 3.
#pragma once
#include <string>
#include <string_view>

#include "menu/frame/handover.h"

namespace heatingdb {

// The results file offered when none has been chosen yet.
inline constexpr std::string_view kDefaultResultsName = "tgq3.dt3";
// The number of lines after line 3 (frame::TakeHandover's extraLines).
inline constexpr int kHandoverFileLines = 3;

struct DatabaseNames {
  std::string disturbance;      // CP866, "name.dt1"
  std::string characteristics;  // "name.dt2"
  std::string results;          // "name.dt3"
};

// WriteHandoverWithFiles: creates the file at the path (atomically) with the
// six lines; every line ends in CR LF.
void WriteHandoverWithFiles(std::string_view code, const DatabaseNames& names,
                            std::string_view path = frame::kHandoverPath);

// The three names of a record taken with kHandoverFileLines extra lines. Each
// is read as a text item: leading blanks skipped, the text up to a comma,
// trailing blanks dropped. Missing lines give empty names.
DatabaseNames DatabaseNamesOf(const frame::HandoverRecord& record);

}  // namespace heatingdb
