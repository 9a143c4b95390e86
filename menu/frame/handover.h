// The hand-over file c:\mirl\datafail\mirl.dat: the only state that crosses a
// switch from one program to another.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace frame {

inline constexpr std::string_view kHandoverPath = "c:\\mirl\\datafail\\mirl.dat";

// What a program reads at start: the section code of line 3 (or a file name in
// the heating chain) and, when asked for, the file names of lines 4 to 6.
struct HandoverRecord {
  std::string sectionCode;              // CP866
  std::vector<std::string> fileNames;   // lines 4.. (only mirl41 -> mirl410)
};

// Writes the record (atomically): two lines of two zeros in free format in
// print zones of 14 columns (" 0             0 "), the code, then the extra
// lines; every line ends in CR LF.
void WriteHandover(std::string_view code, const std::vector<std::string>& extraLines = {},
                   std::string_view path = kHandoverPath);

// Reads the record (four numbers, the code item, then extraLines whole lines),
// rewrites the file with the single rewrite value, and deletes it. Raises 53
// when the file is missing and 62 when it ends early (the file is then left
// in place untouched).
HandoverRecord TakeHandover(int rewriteValue, int extraLines = 0,
                            std::string_view path = kHandoverPath);

// Writes the record with the code, makes the directory current and starts the
// program by file name. Does not return; a failed start raises 53.
[[noreturn]] void LaunchProgram(std::string_view code, std::string_view directory,
                                std::string_view fileName,
                                const std::vector<std::string>& extraLines = {});

}  // namespace frame
