// The shipped files of data/ in the source tree, for the data tests.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace shipped {

inline std::filesystem::path DataDir() {
  if (const char* env = std::getenv("MIRL_SOURCE_DIR"); env && *env) return std::filesystem::path(env) / "data";
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

// The names of the files in data/<directory>, sorted.
inline std::vector<std::string> Files(const char* directory) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(DataDir() / directory))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace shipped
