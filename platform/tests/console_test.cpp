/*
 * Checks the console functions: line input with its echo and editing, key polling, printing,
 * program starts, file listing and text over graphics. Each test creates its own TestSystem, which
 * is installed as the system in use, then scripts keys or files and compares the screen, cursor,
 * output or raised error.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace platform {
namespace {

using testing::TestSystem;

using platform::testing::ErrorOf;

TEST(Console, LineInputEchoesInCurrentColourWithBackspace) {
  TestSystem t;
  Locate(5, 10);
  Color(10);
  // The backspace removes the 2, leaving 1, 5 and я in columns 10 to 12.
  t.keys.Type("12").Key(keys::KeyBackspace).Type("5я").Key(keys::KeyEnter);
  EXPECT_EQ(LineInput(), "15"_cp + "я"_cp);
  EXPECT_EQ(t.Row(5), "         15я");
  EXPECT_EQ(t.ColourAt(5, 10), 10);
  EXPECT_EQ(t.ColourAt(5, 12), 10);
  EXPECT_EQ(CsrLin(), 6);
  EXPECT_EQ(Pos(), 1);
}

TEST(Console, LineInputEscClearsAndWithoutLineEndCursorStays) {
  TestSystem t;
  Locate(2, 1);
  // Esc drops "abc", and the Up key adds nothing to the line.
  t.keys.Type("abc").Key(keys::KeyEsc).Key(keys::KeyUp).Type("x").Key(keys::KeyEnter);
  EXPECT_EQ(LineInput(false), "x");
  EXPECT_EQ(t.Row(2), "x");
  EXPECT_EQ(CsrLin(), 2);
  EXPECT_EQ(Pos(), 2);
}

TEST(Console, LineInputBackspaceFollowsEchoThatScrolled) {
  TestSystem t;
  // The a and b fill columns 79 and 80, so c scrolls the screen and lands on the new row 25. The
  // two backspaces must then remove c there and b on row 24, where the line started out as row 25.
  Locate(25, 79);
  t.keys.Type("abc").Key(keys::KeyBackspace).Key(keys::KeyBackspace).Key(keys::KeyEnter);
  EXPECT_EQ(LineInput(), "a");
  EXPECT_EQ(t.Row(24), std::string(78, ' ') + "a");
  EXPECT_EQ(t.Row(25), "");
  EXPECT_EQ(CsrLin(), 25);
}

TEST(Console, ScriptedKeysRunOut) {
  TestSystem t;
  t.keys.Idle(2).Key("a");
  EXPECT_EQ(InKey(), "");
  EXPECT_EQ(InKey(), "");
  EXPECT_EQ(WaitKey(), "a");
  EXPECT_THROW(InKey(), testing::KeysExhausted);
}

TEST(Console, InKeyRaisesPendingArithmeticError) {
  TestSystem t;
  t.keys.Key("a");
  // volatile keeps the compiler from working out the division in advance, so it really happens at
  // run time.
  volatile double zero = 0;
  volatile double r = 1 / zero;
  (void)r;
  EXPECT_EQ(ErrorOf([] { InKey(); }), kErrDivisionByZero);
  // The key is still queued, so the error must be raised before a key is taken.
  EXPECT_EQ(InKey(), "a");
}

TEST(Console, PrinterCapturesLinesAndFails) {
  TestSystem t;
  LPrintLn("Итого"_cp);
  LPrint("a");
  EXPECT_EQ(t.printer.raw, "Итого"_cp + "\r\na");
  EXPECT_EQ(t.printer.Lines(), (std::vector<std::string>{"Итого", "a"}));
  t.printer.failWith = kErrOutOfPaper;
  EXPECT_EQ(ErrorOf([] { LPrintLn("x"); }), kErrOutOfPaper);
}

TEST(Console, RunStartsExistingProgramAndRaises53ForMissing) {
  TestSystem t;
  ChDir("c:\\mirl");
  try {
    // Qualified because a test body is a member of a class derived from testing::Test, whose own
    // Run would be found first.
    platform::Run("mirl.exe");
    FAIL() << "no start";
  } catch (const testing::ProgramStarted& s) {
    EXPECT_EQ(s.directory, "C:\\MIRL");
    EXPECT_EQ(s.name, "mirl.exe");
  }
  std::filesystem::remove(t.Host("c:\\mirl\\objekts\\mirl25.obj"));
  ChDir("c:\\mirl\\objekts");
  EXPECT_EQ(ErrorOf([] { platform::Run("mirl25.obj"); }), kErrFileNotFound);
}

TEST(Console, FilesListsNamesOrRaises53) {
  TestSystem t;
  ChDir("c:\\mirl\\savers");
  EXPECT_EQ(ErrorOf([] { Files("*.air"); }), kErrFileNotFound);
  // Written in the reverse of the order expected in the listing, so the check also covers sorting.
  t.WriteFile("c:\\mirl\\savers\\primer.air", "");
  t.WriteFile("c:\\mirl\\savers\\b.air", "");
  Locate(3, 1);
  Files("*.air");
  EXPECT_EQ(t.Row(3), "B       .AIR    PRIMER  .AIR");
  EXPECT_EQ(CsrLin(), 4);
}

TEST(Console, TestSystemDriveAndData) {
  TestSystem t;
  EXPECT_EQ(DriveC().CurDir(), "C:\\MIRL\\OBJEKTS");
  t.WriteFile("c:\\mirl\\datafail\\x.dat", "1\r\n");
  EXPECT_EQ(t.ReadFile("c:\\mirl\\datafail\\x.dat"), "1\r\n");
  EXPECT_EQ(t.clock.TimeOfDay(), "08:00:00");
  // 61.5 seconds after 08:00:00; the half second is dropped in the text.
  t.clock.Sleep(61500);
  EXPECT_EQ(t.clock.TimeOfDay(), "08:01:01");
  std::filesystem::path root = t.root;
  {
    // While inner exists it is the installed system; its end must bring t back and leave t's
    // directory alone.
    TestSystem inner;
    EXPECT_EQ(&Sys(), &inner.system);
  }
  EXPECT_EQ(&Sys(), &t.system);
  EXPECT_TRUE(std::filesystem::exists(root));
}

TEST(Console, GraphicsModeTextClearsItsCells) {
  TestSystem t;
  ScreenMode(9);
  EXPECT_EQ(CurrentScreenMode(), 9);
  Sys().graphics.FillBox(0, 0, 639, 349, 4);
  Locate(2, 3);
  Print("ab");
  // With cells of 8 by 14 pixels, column 3 starts at x = 2 * 8 = 16 and row 2 at y = 14. Two
  // characters therefore clear x 16 to 31 and y 14 to 27, and x 32 keeps colour 4.
  EXPECT_EQ(Sys().graphics.Point(16, 14), 0);   // cell (2,3) top left
  EXPECT_EQ(Sys().graphics.Point(31, 27), 0);   // cell (2,4) bottom right
  EXPECT_EQ(Sys().graphics.Point(32, 14), 4);   // beside the text
  Cls();
  EXPECT_EQ(Sys().graphics.Point(320, 100), 0);
  ScreenMode(0);
  EXPECT_FALSE(Sys().graphicsMode);
}

}  // namespace
}  // namespace platform
