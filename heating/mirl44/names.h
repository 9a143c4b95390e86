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

// The answer to a file-name prompt: the prompt, then a line typed, with the
// blanks around it dropped (so " q " leaves the dialog like "q").
std::string TypedName(std::string_view cp866Prompt);

}  // namespace mirl44
