#include "menu/frame/handover.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/testing.h"

namespace frame {
namespace {

using platform::testing::ProgramStarted;
using platform::testing::TestSystem;

const char* const kFile = "c:\\mirl\\datafail\\mirl.dat";
const std::string kZeros = " 0             0 \r\n";

using platform::testing::ErrorOf;

bool DatafailEmpty(const TestSystem& t) {
  return std::filesystem::is_empty(t.Host("c:\\mirl\\datafail"));
}

TEST(Handover, WriteIsByteExact) {
  TestSystem t;
  WriteHandover("2");
  EXPECT_EQ(t.ReadFile(kFile), kZeros + kZeros + "2\r\n");
  WriteHandover("4", {"a.dt1", "b.dt2", "c.dt3"});
  EXPECT_EQ(t.ReadFile(kFile), kZeros + kZeros + "4\r\na.dt1\r\nb.dt2\r\nc.dt3\r\n");
  // Written beside the file and renamed: nothing else is left in the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.Host("c:\\mirl\\datafail")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(Handover, TakeReadsTheCodeAndDeletesTheFile) {
  TestSystem t;
  WriteHandover("3");
  EXPECT_EQ(TakeHandover(0).sectionCode, "3");
  EXPECT_TRUE(DatafailEmpty(t));

  // Files edited elsewhere: LF line ends, blanks before the code, a Ctrl-Z.
  t.WriteFile(kFile, "0 0\n0,0\n   proekt.dt2\n\x1a");
  EXPECT_EQ(TakeHandover(1).sectionCode, "proekt.dt2");
  EXPECT_TRUE(DatafailEmpty(t));
}

TEST(Handover, TheCodeIsTakenFromLineThreeAlone) {
  TestSystem t;
  // A heating chain that has no characteristics file yet hands over an empty
  // name: it reads as the empty text, not as the next line.
  WriteHandover("", {"d.dt1", "c.dt2", "r.dt3"});
  HandoverRecord r = TakeHandover(0, 3);
  EXPECT_EQ(r.sectionCode, "");
  EXPECT_EQ(r.fileNames[0], "d.dt1");
  // A comma ends the item; a quoted text is taken without its quotes.
  t.WriteFile(kFile, kZeros + kZeros + "  proekt.dt2 , x\r\n");
  EXPECT_EQ(TakeHandover(0).sectionCode, "proekt.dt2");
  t.WriteFile(kFile, kZeros + kZeros + "\"\"\r\n");
  EXPECT_EQ(TakeHandover(0).sectionCode, "");
}

TEST(Handover, TakeReadsTheExtraLines) {
  TestSystem t;
  WriteHandover("4", {"dist.dt1", "char.dt2", "tgq3.dt3"});
  HandoverRecord r = TakeHandover(0, 3);
  EXPECT_EQ(r.sectionCode, "4");
  EXPECT_EQ(r.fileNames, (std::vector<std::string>{"dist.dt1", "char.dt2", "tgq3.dt3"}));
  EXPECT_TRUE(DatafailEmpty(t));
}

TEST(Handover, MissingFileIs53) {
  TestSystem t;
  EXPECT_EQ(ErrorOf([] { TakeHandover(1); }), platform::kErrFileNotFound);
  EXPECT_TRUE(DatafailEmpty(t));
}

TEST(Handover, ShortFileIs62AndStaysUntouched) {
  TestSystem t;
  for (const std::string content : {"2\r\n", "", " 0             0 \r\n 0 \r\n"}) {
    t.WriteFile(kFile, content);
    EXPECT_EQ(ErrorOf([] { TakeHandover(1); }), platform::kErrInputPastEnd) << content;
    EXPECT_EQ(t.ReadFile(kFile), content);
  }
  // The heating chain's extra lines missing are a short file too.
  WriteHandover("4");
  EXPECT_EQ(ErrorOf([] { TakeHandover(0, 3); }), platform::kErrInputPastEnd);
  EXPECT_EQ(t.ReadFile(kFile), kZeros + kZeros + "4\r\n");
}

TEST(Handover, LaunchWritesTheCodeAndStartsFromTheDirectory) {
  TestSystem t;
  try {
    LaunchProgram("2", "c:\\mirl", "mirl.exe");
    FAIL() << "no program started";
  } catch (const ProgramStarted& s) {
    EXPECT_EQ(s.directory, "C:\\MIRL");
    EXPECT_EQ(s.name, "mirl.exe");
  }
  EXPECT_EQ(t.ReadFile(kFile), kZeros + kZeros + "2\r\n");
}

TEST(Handover, LaunchOfAMissingProgramIs53) {
  TestSystem t;
  std::filesystem::remove(t.Host("c:\\mirl\\objekts\\mirl28.obj"));
  EXPECT_EQ(ErrorOf([] { LaunchProgram("2", "c:\\mirl\\objekts", "mirl28.obj"); }),
            platform::kErrFileNotFound);
  // The record is written; the caller's trap decides what becomes of it.
  EXPECT_EQ(t.ReadFile(kFile), kZeros + kZeros + "2\r\n");
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\OBJEKTS");
}

}  // namespace
}  // namespace frame
