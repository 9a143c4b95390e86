// Small pieces the dialogs of mirl41 share: the file-name pieces of the
// heating chain, a blanked row, and the start of the other programs of the
// chain.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "heating/heatingdb/file_names.h"

namespace mirl41 {

using heatingdb::IsNoName;
using heatingdb::kObjektsDirectory;
using heatingdb::kSaversDirectory;
using heatingdb::NameOfTyped;
using heatingdb::TypedName;
// Lists the files matching the pattern, passing over an empty directory.
inline void ListOrPassOver(std::string_view pattern) { heatingdb::ListPassingOver(pattern); }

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
