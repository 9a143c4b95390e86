// A throw-away drive C for the file and printer tests: a temporary directory
// holding c/mirl/ with objekts, datafail, helps and savers, removed after.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/testing.h"

namespace platform::testfiles {

struct TempDrive {
  std::filesystem::path base, c;

  explicit TempDrive(bool tree = true) {
    base = platform::testing::MakeTempDirectory("mirl-files");
    c = base / "c";
    std::filesystem::create_directories(c);
    if (tree)
      for (const char* d : {"objekts", "datafail", "helps", "savers"})
        std::filesystem::create_directories(c / "mirl" / d);
  }
  ~TempDrive() {
    std::error_code ec;
    std::filesystem::permissions(c / "mirl" / "savers", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(base, ec);
  }

  void Write(const std::filesystem::path& relative, std::string_view bytes) const {
    std::filesystem::create_directories((c / relative).parent_path());
    std::ofstream(c / relative, std::ios::binary) << bytes;
  }
  std::string Read(const std::filesystem::path& relative) const {
    std::ifstream in(c / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace platform::testfiles
