// File names in the editor's dialogs and in the hand-over to mirl41.
#pragma once
#include <string>
#include <string_view>

#include "heating/heatingdb/file_names.h"

namespace mirl44 {

using heatingdb::IsNoName;
using heatingdb::kObjektsDirectory;
using heatingdb::kSaversDirectory;
using heatingdb::TypedName;

inline constexpr std::string_view kExtension = ".dt2";

// A ".dt2" name as the editor makes them: a DOS name with the extension.
bool IsCharacteristicsName(std::string_view name);

// Lists the ".dt2" files; a directory that holds none lists nothing and the
// dialog goes on (a fresh installation has none).
inline void ListCharacteristicsFiles() { heatingdb::ListPassingOver("*.dt2"); }

// The file name of a typed answer: blanks around it dropped, checked as a DOS
// name ("Плохое имя файла!" otherwise), with ".dt2".
inline std::string NameOfTyped(std::string_view typed) {
  return heatingdb::NameOfTyped(typed, kExtension);
}

}  // namespace mirl44
