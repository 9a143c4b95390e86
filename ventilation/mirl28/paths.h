// Where mirl28 works.
#pragma once

namespace mirl28 {

// The projects' directory, current while the program runs.
inline constexpr const char* kSaversDirectory = "c:\\mirl\\savers";
inline constexpr const char* kProjectExtension = ".air";

}  // namespace mirl28
