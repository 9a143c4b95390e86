/*
 * Checks how DOS paths are mapped onto a host directory tree that stands for drive C. The fixture
 * builds a small tree in a temporary directory and puts a Drive over it; the tests then compare
 * host paths, listings and DOS error codes. Lookup ignores case, relative names start from the
 * drive's current directory, and a path that climbs above the root is refused even if it would
 * come back.
 */
#include "platform/drive.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/tests/temp_drive.h"
#include "platform/testing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testfiles::TempDrive;

using platform::testing::ErrorOf;

// The order of the members matters: t must exist before drive, which is built from t.c. The
// constructor body runs after both, so the files appear under a Drive that already exists.
class DriveTest : public ::testing::Test {
 protected:
  DriveTest() {
    // The mixed-case name lets the tests tell a path that keeps the spelling on disk from one that
    // is merely lower-cased.
    t.Write("mirl/savers/Primer.AIR", "p");
    t.Write("mirl/datafail/mirl.dat", "d");
    t.Write(fs::path("mirl/savers") / ToUtf8("Проект.air"_cp), "r");
  }
  // Cuts the temporary root off the result, so the expected paths do not depend on where the tree
  // lies. The root itself comes out as ".".
  fs::path Rel(std::string_view dos) const { return drive.HostPath(dos).lexically_relative(t.c); }
  TempDrive t;
  Drive drive{t.c};
};

TEST_F(DriveTest, MapsDosPathsOntoTheTree) {
  struct Case {
    std::string dos;
    std::string host;
  } cases[] = {
      {"c:\\mirl\\savers\\x.air", "mirl/savers/x.air"},
      {"C:\\MIRL", "mirl"},
      {"\\mirl", "mirl"},
      {"x.air", "mirl/objekts/x.air"},  // relative to the starting directory
      {"..\\datafail\\mirl.dat", "mirl/datafail/mirl.dat"},
      {"c:..\\DATAFAIL\\MIRL.DAT", "mirl/datafail/mirl.dat"},
      {"c:\\MIRL\\SAVERS\\primer.air", "mirl/savers/Primer.AIR"},  // the existing spelling
      {"C:\\Mirl\\Savers\\NEW.AIR", "mirl/savers/new.air"},        // a new name in lower case
      {"c:\\mirl\\.\\savers\\..\\helps\\", "mirl/helps"},
      {"c:/mirl/savers/a.dt1", "mirl/savers/a.dt1"},
      {"c:\\", "."},
      {"c:\\mirl\\..", "."},
      {"c:\\mirl\\savers\\" + "ПРОЕКТ.AIR"_cp, "mirl/savers/" + ToUtf8("Проект.air"_cp)},
      {"c:\\mirl\\savers\\" + "НОВЫЙ.AIR"_cp, "mirl/savers/" + ToUtf8("новый.air"_cp)},
  };
  for (const auto& c : cases) EXPECT_EQ(Rel(c.dos), fs::path(c.host)) << c.dos;
}

TEST_F(DriveTest, NothingLeavesTheDrive) {
  // The start directory is two levels deep, so the third ".." is the one that passes the root. The
  // other cases are foreign drive letters, wildcards and a second colon.
  for (std::string dos : {"..\\..\\..\\etc\\passwd", "c:\\..", "\\..\\x", "c:\\mirl\\..\\..\\c\\mirl",
                          "..\\..\\..", "d:\\mirl", "a:x.dat", "c:\\mirl\\*.air", "x?.dat",
                          "c:\\mirl\\x:y"})
    EXPECT_EQ(ErrorOf([&] { drive.HostPath(dos); }), kErrBadFileName) << dos;
  // The explicit length keeps the zero byte inside the name; a plain C string would end there and
  // look valid.
  EXPECT_EQ(ErrorOf([&] { drive.HostPath(std::string("c:\\mirl\\a\0b", 12)); }), kErrBadFileName);
  // ".." at the root is refused even when it would come back down.
  Drive atRoot(t.c);
  atRoot.ChDir("c:\\");
  EXPECT_EQ(ErrorOf([&] { atRoot.HostPath("..\\c\\mirl"); }), kErrBadFileName);
}

TEST_F(DriveTest, MissingDirectoryOnTheWay) {
  // A missing directory is an error even if a following ".." would cancel it, so the path cannot
  // simply be shortened as text. In the last case a file stands where a directory is needed.
  for (std::string dos : {"c:\\nothere\\x.dat", "c:\\mirl\\nothere\\..\\savers\\x",
                          "c:\\mirl\\savers\\primer.air\\x"})
    EXPECT_EQ(ErrorOf([&] { drive.HostPath(dos); }), kErrPathNotFound) << dos;
  // Exists answers false for the same path that makes HostPath raise an error.
  EXPECT_FALSE(drive.Exists("c:\\nothere\\x.dat"));
}

TEST_F(DriveTest, CurrentDirectory) {
  EXPECT_EQ(drive.CurDir(), "C:\\MIRL\\OBJEKTS");
  drive.ChDir("..");
  EXPECT_EQ(drive.CurDir(), "C:\\MIRL");
  drive.ChDir("SAVERS");
  EXPECT_EQ(drive.CurDir(), "C:\\MIRL\\SAVERS");
  EXPECT_EQ(Rel("primer.air"), fs::path("mirl/savers/Primer.AIR"));
  EXPECT_EQ(ErrorOf([&] { drive.ChDir("c:\\mirl\\nothere"); }), kErrPathNotFound);
  // The name exists here, but as a file, and a file cannot become the current directory.
  EXPECT_EQ(ErrorOf([&] { drive.ChDir("primer.air"); }), kErrPathNotFound);
  EXPECT_EQ(ErrorOf([&] { drive.ChDir("..\\..\\.."); }), kErrBadFileName);
  EXPECT_EQ(drive.CurDir(), "C:\\MIRL\\SAVERS");  // a failed ChDir changes nothing
  drive.ChDir("c:\\");
  EXPECT_EQ(drive.CurDir(), "C:\\");

  // Built with false, this tree gives a drive that starts at the root and not in C:\MIRL\OBJEKTS.
  TempDrive bare(false);
  EXPECT_EQ(Drive(bare.c).CurDir(), "C:\\");
}

TEST_F(DriveTest, ExistsAndKill) {
  EXPECT_TRUE(drive.Exists("c:\\mirl\\datafail\\MIRL.DAT"));
  EXPECT_TRUE(drive.Exists("c:\\mirl\\savers"));
  EXPECT_FALSE(drive.Exists("c:\\mirl\\datafail\\other.dat"));
  drive.Kill("c:\\MIRL\\DATAFAIL\\mirl.dat");
  EXPECT_FALSE(fs::exists(t.c / "mirl/datafail/mirl.dat"));
  // The first Kill removed the file although the case of the path differed, so the second one
  // finds nothing.
  EXPECT_EQ(ErrorOf([&] { drive.Kill("c:\\mirl\\datafail\\mirl.dat"); }), kErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { drive.Kill("c:\\mirl\\savers"); }), kErrFileNotFound);  // not a file
  EXPECT_TRUE(fs::is_directory(t.c / "mirl/savers"));
}

TEST_F(DriveTest, ListsDosNamesMatchingThePattern) {
  // Names that do not fit the DOS form must stay out of every listing: a base over eight
  // characters, an extension over three, two dots, a leading dot or a blank.
  for (const char* name : {"proba.air", "PR.AIR", "long_name_file.air", "x.airx", "a.b.air",
                           ".~primer.air.tmp", "notes.txt", "README", "bad name.air"})
    t.Write(fs::path("mirl/savers") / name, "x");
  // A directory is not listed either, even though its name fits "*.air".
  fs::create_directories(t.c / "mirl/savers/sub.air");
  using V = std::vector<std::string>;
  const std::string cyr = "ПРОЕКТ.AIR"_cp;
  drive.ChDir("c:\\mirl\\savers");
  struct Case {
    std::string pattern;
    V names;
  } cases[] = {
      {"*.air", {"PR.AIR", "PRIMER.AIR", "PROBA.AIR", cyr}},
      {"*.AIR", {"PR.AIR", "PRIMER.AIR", "PROBA.AIR", cyr}},
      {"c:\\mirl\\savers\\p?o*.*", {"PROBA.AIR"}},
      {"pr??.air", {"PR.AIR"}},  // '?' also matches the blanks of a short name
      {"*", {"README"}},         // only names without an extension
      {"*.*", {"NOTES.TXT", "PR.AIR", "PRIMER.AIR", "PROBA.AIR", "README", cyr}},
      {"c:\\mirl\\savers\\", {"NOTES.TXT", "PR.AIR", "PRIMER.AIR", "PROBA.AIR", "README", cyr}},
      {"*.dt1", {}},
      {"..\\datafail\\*.dat", {"MIRL.DAT"}},
      {"pri*x.air", {"PRIMER.AIR"}},  // what follows '*' is ignored
  };
  for (const auto& c : cases) EXPECT_EQ(drive.List(c.pattern), c.names) << c.pattern;
  EXPECT_EQ(ErrorOf([&] { drive.List("c:\\mirl\\nothere\\*.air"); }), kErrPathNotFound);
}

// A valid name is a base of one to eight characters without extension, counted in CP866 bytes:
// PRIMER01 has eight and passes, PRIMER012 has nine. Russian letters count as letters, but 0xB0 is
// a drawing character and 0xF2 lies just past "ё" at 0xF1.
TEST(DosNameTest, Table) {
  struct Case {
    std::string name;
    bool ok;
  } cases[] = {
      {"a", true},           {"PRIMER01", true},     {"my_proj-", true},
      {"ПРОЕКТ"_cp, true},   {"ёЁжЖяЯ"_cp, true},     {"", false},
      {"PRIMER012", false},  {"a.air", false},       {"a b", false},
      {"..", false},         {"a\\b", false},        {"a/b", false},
      {"*", false},          {"a?", false},          {"c:x", false},
      {"\xB0", false},       {"\xF2", false},        {std::string("a\0", 2), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDosName(c.name), c.ok) << ToUtf8(c.name);
}

}  // namespace
}  // namespace platform
