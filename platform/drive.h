// Drive C: a directory on this machine holding the tree mirl/, mirl/objekts/,
// mirl/datafail/, mirl/helps/, mirl/savers/. DOS paths ("c:\mirl\savers",
// "MIRL.DAT") map onto it; names are matched without regard to case and new
// files are created in lower case. Nothing can reach outside the tree.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Drive {
 public:
  explicit Drive(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The host path of a DOS path, absolute ("c:\mirl\x.dat", "\mirl\x.dat") or
  // relative to the current directory ("x.dat"). An existing entry is found
  // whatever its case; a missing last component is given in lower case.
  // Raises 64 for a name that would leave the drive, 76 when a directory on
  // the way does not exist.
  std::filesystem::path HostPath(std::string_view dosPath) const;

  // The current directory, as an upper-case DOS path ("C:\MIRL\SAVERS").
  std::string CurDir() const;
  // Makes a directory current; 76 when it does not exist.
  void ChDir(std::string_view dosPath);

  bool Exists(std::string_view dosPath) const;
  // Deletes a file; 53 when it does not exist.
  void Kill(std::string_view dosPath);

  // The names of the files matching a DOS pattern ("*.air", "c:\mirl\savers\*.dt1")
  // in DOS 8.3 form, upper case ("PRIMER.AIR"), sorted. Empty when none.
  std::vector<std::string> List(std::string_view pattern) const;

 private:
  std::filesystem::path root_;
  std::vector<std::string> cwd_;  // components below the root, as on disk
};

// A file name the user types: 1 to 8 letters (Latin or Cyrillic CP866),
// digits, '_' or '-'; no path, no dot, no blank.
bool IsDosName(std::string_view cp866Name);

}  // namespace platform
