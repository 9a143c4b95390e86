// File names in the editor's dialogs and in the hand-over to mirl41.
#pragma once
#include <string>
#include <string_view>

namespace mirl44 {

inline constexpr std::string_view kSaversDirectory = "c:\\mirl\\savers";
inline constexpr std::string_view kObjektsDirectory = "c:\\mirl\\objekts";
inline constexpr std::string_view kExtension = ".dt2";

// An empty name, "q" or "Q": no file.
bool IsNoName(std::string_view name);

// A ".dt2" name as the editor makes them: a DOS name with the extension.
bool IsCharacteristicsName(std::string_view name);

// Lists the ".dt2" files; a directory that holds none lists nothing and the
// dialog goes on (a fresh installation has none).
void ListCharacteristicsFiles();

// The file name of a typed answer: blanks around it dropped, checked as a DOS
// name ("Плохое имя файла!" otherwise), with ".dt2".
std::string NameOfTyped(std::string_view typed);

// Line 3 of the hand-over back to mirl41. An empty name is written as a
// quoted empty string, which reads back as the empty text (an empty line
// would let the reader run on to the end of the file).
std::string HandoverText(std::string_view name);

}  // namespace mirl44
