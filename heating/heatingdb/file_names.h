// The file-name dialogs of the heating chain (mirl41 and mirl44): the "no
// name" answers, listings that pass over an empty directory, and typed names.
#pragma once
#include <string>
#include <string_view>

namespace heatingdb {

inline constexpr std::string_view kSaversDirectory = "c:\\mirl\\savers";
inline constexpr std::string_view kObjektsDirectory = "c:\\mirl\\objekts";

// An empty name, "q" or "Q": what a cancelled dialog leaves in a name.
bool IsNoName(std::string_view name);

// Lists the files matching the pattern; a directory that holds none lists
// nothing and the dialog goes on (a fresh installation has no databases).
void ListPassingOver(std::string_view pattern);

// The answer to a file-name prompt: the prompt, then a line typed, with the
// blanks around it dropped (so " q " leaves the dialog like "q").
std::string TypedName(std::string_view cp866Prompt);

// The file name of a typed answer: blanks around it dropped, checked as a DOS
// name ("Плохое имя файла!" otherwise) and given the extension.
std::string NameOfTyped(std::string_view typed, std::string_view extension);

}  // namespace heatingdb
