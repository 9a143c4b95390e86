// Small pieces the dialogs of mirl41 share: the "no name" answers, file
// listings, typed names, a number asked without "? ", and the start of the
// other programs of the heating chain.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace mirl41 {

inline constexpr std::string_view kSaversDirectory = "c:\\mirl\\savers";
inline constexpr std::string_view kObjektsDirectory = "c:\\mirl\\objekts";

// An empty name, "q" or "Q": what a cancelled dialog leaves in a name.
bool IsNoName(std::string_view name);

// Lists the files matching the pattern; a directory that holds none lists
// nothing and the dialog goes on (a fresh installation has no databases).
void ListOrPassOver(std::string_view pattern);

// The answer to a file-name prompt: the prompt, then a line typed, with the
// blanks around it dropped (so " q " leaves the dialog like "q").
std::string TypedName(std::string_view cp866Prompt);

// The file name of a typed answer: blanks around it dropped, checked as a DOS
// name ("Плохое имя файла!" otherwise) and given the extension.
std::string NameOfTyped(std::string_view typed, std::string_view extension);

// Blanks a whole screen row in the current colour and puts the cursor at its
// start.
void BlankRow(int row);

// Writes the hand-over (writeHandover), makes c:\mirl\objekts current and
// starts the program. When the start fails the hand-over just written is
// removed again, so no stale record is left, and the error goes on to the trap
// (which makes c:\mirl\savers current again).
[[noreturn]] void StartInObjekts(const std::function<void()>& writeHandover,
                                 std::string_view program);

}  // namespace mirl41
