/*
 * Runs a scripted calculation program under RunCalcProgram and checks its course from start to
 * return. The frame takes the handover file, calls Load, then Main, and starts the parent program
 * when Main returns. An error with a known message is shown, a line is read, and Main begins again
 * from its top; an error without one ends the run with a status. Starting a program arrives here
 * as a ProgramStarted exception. Tests that should get as far as Load must write a handover first,
 * and those that show an error must queue a line to answer it.
 */
#include "menu/frame/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "menu/frame/handover.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/testing.h"

namespace frame {
namespace {

using platform::testing::KeysExhausted;
using platform::testing::ProgramStarted;
using platform::testing::TestSystem;

const char* const kFile = "c:\\mirl\\datafail\\mirl.dat";

// Stands in for a real program: a test fills in the traits and the two functions, and the counters
// show how often the frame called back.
struct TestProgram : CalcProgram {
  ProgramTraits traits;
  std::function<void()> load;
  std::function<void(int pass)> main;
  int passes = 0;
  int afterErrors = 0;

  ProgramTraits Traits() const override { return traits; }
  void Load() override {
    // Both functions may be left unset; calling an empty std::function would throw.
    if (load) load();
  }
  void Main() override {
    // Counted before the call, so a pass that raises an error counts too and the first pass is
    // number 1.
    ++passes;
    if (main) main(passes);
  }
  void AfterError() override { ++afterErrors; }
};

// Runs the program to its end: the status it returned, or nullopt when it
// started another program (then `started` tells which).
std::optional<int> RunProgram(TestProgram& p, std::optional<ProgramStarted>* started = nullptr) {
  // Catches the start of another program and nothing else, so KeysExhausted still reaches the
  // test.
  try {
    return RunCalcProgram(p);
  } catch (const ProgramStarted& s) {
    if (started) *started = s;
    return std::nullopt;
  }
}

// A program whose first pass raises the code and whose second pass returns
// (so it goes back to the menu program).
TestProgram FailingOnce(int code, bool angle = false) {
  TestProgram p;
  p.traits.angleEnterWording = angle;
  // The code is captured by value because the function is still used after FailingOnce has
  // returned.
  p.main = [code](int pass) {
    if (pass == 1) {
      // The message appears at the cursor, so tests that use this program look for it on row 10.
      platform::Locate(10, 1);
      platform::Raise(code);
    }
  };
  return p;
}

TEST(Frame, NoHandoverEndsWithOneLineOnStderr) {
  TestSystem t;
  TestProgram p;
  ::testing::internal::CaptureStderr();
  // Status 1 comes before Main has run at all; the user is told on stderr to start from the main
  // program.
  EXPECT_EQ(RunProgram(p), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Запустите комплекс программой mirl.\n");
  EXPECT_EQ(p.passes, 0);
  EXPECT_FALSE(std::filesystem::exists(t.Host(kFile)));
}

TEST(Frame, ShortHandoverEndsAndIsLeftInPlace) {
  TestSystem t;
  t.WriteFile(kFile, "2\r\n");
  TestProgram p;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunProgram(p), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Запустите комплекс программой mirl.\n");
  EXPECT_EQ(p.passes, 0);
  // An incomplete handover is not consumed, unlike a complete one.
  EXPECT_EQ(t.ReadFile(kFile), "2\r\n");
}

TEST(Frame, StartTakesTheHandoverAndEscReturnsToTheMenu) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  p.traits.sectionCode = "3";
  // Load leaves another directory current, to show that the return starts from the trait's
  // directory regardless.
  p.load = [] { platform::ChDir("c:\\mirl\\helps"); };
  p.main = [&](int) {
    // The handover is already deleted when Main runs, so it cannot be taken a second time.
    EXPECT_FALSE(std::filesystem::exists(t.Host(kFile)));
    EXPECT_EQ(FileErrorMode(), 1);
  };
  std::optional<ProgramStarted> started;
  EXPECT_EQ(RunProgram(p, &started), std::nullopt);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->directory, "C:\\MIRL");
  EXPECT_EQ(started->name, "mirl.exe");
  // The code written for the parent is the program's own "3", not the "2" it was started with.
  EXPECT_EQ(t.ReadFile(kFile), " 0             0 \r\n 0             0 \r\n3\r\n");
}

TEST(Frame, SubProgramsReturnToTheirParent) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  // These two traits replace the default target, which is mirl.exe in C:\MIRL.
  p.traits.returnDirectory = "c:\\mirl\\objekts";
  p.traits.returnProgram = "mirl22.obj";
  std::optional<ProgramStarted> started;
  RunProgram(p, &started);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->directory, "C:\\MIRL\\OBJEKTS");
  EXPECT_EQ(started->name, "mirl22.obj");
}

// Several codes share a text: 52 and 64 a bad file name, 13 and 62 a bad data file, and 61, 67-72
// and 76 a disk error. Whatever the code, AfterError runs once, Main starts a second time, and
// that pass returns to the parent.
TEST(Frame, HandledErrorsShowTheirMessageAndResume) {
  struct Case {
    int code;
    const char* message;
  };
  const Case cases[] = {
      {25, "Принтер не подключен! Для продолжения нажмите Enter."},
      {27, "Нет бумаги! Для продолжения нажмите Enter."},
      {11, "Деление на ноль! Для продолжения нажмите Enter."},
      {6, "Переполнение! Для продолжения нажмите Enter."},
      {5, "Недопустимые исходные данные! Для продолжения нажмите Enter."},
      {52, "Плохое имя файла! Для продолжения нажмите Enter."},
      {64, "Плохое имя файла! Для продолжения нажмите Enter."},
      {53, "Файл не найден! Для продолжения нажмите Enter."},
      {54, "Плохой режим файла! Для продолжения нажмите Enter."},
      {55, "Файл уже открыт! Для продолжения нажмите Enter."},
      {57, "Ошибка ввода/вывода устройства! Для продолжения нажмите Enter."},
      {58, "Файл уже существует! Для продолжения нажмите Enter."},
      {61, "Ошибка диска! Для продолжения нажмите Enter."},
      {67, "Ошибка диска! Для продолжения нажмите Enter."},
      {68, "Ошибка диска! Для продолжения нажмите Enter."},
      {69, "Ошибка диска! Для продолжения нажмите Enter."},
      {70, "Ошибка диска! Для продолжения нажмите Enter."},
      {71, "Ошибка диска! Для продолжения нажмите Enter."},
      {72, "Ошибка диска! Для продолжения нажмите Enter."},
      {76, "Ошибка диска! Для продолжения нажмите Enter."},
      {13, "Ошибка в файле данных! Для продолжения нажмите Enter."},
      {62, "Ошибка в файле данных! Для продолжения нажмите Enter."},
  };
  for (const Case& c : cases) {
    TestSystem t;
    WriteHandover("2");
    TestProgram p = FailingOnce(c.code);
    // What the user types after the message is echoed and ignored.
    t.keys.Line("abc");
    std::optional<ProgramStarted> started;
    EXPECT_EQ(RunProgram(p, &started), std::nullopt) << c.code;
    EXPECT_EQ(t.Row(10), std::string(c.message) + "abc") << c.code;
    // Two passes show that work restarts at the top of Main and not at the statement that failed.
    EXPECT_EQ(p.passes, 2) << c.code;
    EXPECT_EQ(p.afterErrors, 1) << c.code;
    EXPECT_TRUE(started) << c.code;
  }
}

TEST(Frame, AngleWordingOfMirl26) {
  EXPECT_EQ(platform::ToUtf8(TrapMessage(25, true)), "Принтер не подключен! Для продолжения нажмите <Enter>.");
  EXPECT_EQ(platform::ToUtf8(TrapMessage(27, true)), "Нет бумаги! Для продолжения нажмите <Enter>.");
  EXPECT_EQ(platform::ToUtf8(TrapMessage(11, true)), "Деление на ноль! Для продолжения нажмите <Enter>.");
  EXPECT_EQ(platform::ToUtf8(TrapMessage(6, true)), "Переполнение! Для продолжения нажмите <Enter>.");
  EXPECT_EQ(platform::ToUtf8(TrapMessage(5, true)),
            "Недопустимые исходные данные! Для продолжения нажмите <Enter>.");
  // The file messages have no such variant.
  EXPECT_EQ(platform::ToUtf8(TrapMessage(53, true)), "Файл не найден! Для продолжения нажмите Enter.");
  // A code without a message gives the empty text.
  EXPECT_EQ(TrapMessage(4, false), "");

  // The same wording once more through a whole run, chosen by the program's trait.
  TestSystem t;
  WriteHandover("2");
  TestProgram p = FailingOnce(11, true);
  t.keys.Line("");
  RunProgram(p);
  EXPECT_EQ(t.Row(10), "Деление на ноль! Для продолжения нажмите <Enter>.");
}

TEST(Frame, MessageAtTheCursorInTheCurrentColour) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  p.main = [](int pass) {
    if (pass > 1) return;
    // Column 7 and colour 12 are set just before the error, so the message has to start after six
    // blanks and in that colour.
    platform::Locate(12, 7);
    platform::Color(12);
    // Div raises the division error, where a plain floating-point division would give infinity.
    platform::Div(1, 0);
  };
  t.keys.Line("");
  RunProgram(p);
  EXPECT_EQ(t.Row(12), "      Деление на ноль! Для продолжения нажмите Enter.");
  EXPECT_EQ(t.ColourAt(12, 7), 12);
}

TEST(Frame, ArithmeticLeftOverFromTheAbandonedWorkDoesNotEndTheProgram) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  p.main = [](int pass) {
    if (pass > 1) return;
    // An overflow not yet checked when a file error strikes.
    volatile double big = 1e308;
    // The result, 1e309, is beyond the range of a double, about 1.8e308. volatile makes the
    // multiplication really happen at run time, so the overflow is pending when the file error is
    // raised.
    volatile double product = big * 10;
    (void)product;
    platform::Locate(10, 1);
    platform::Raise(platform::kErrFileNotFound);
  };
  t.keys.Line("");
  std::optional<ProgramStarted> started;
  EXPECT_EQ(RunProgram(p, &started), std::nullopt);
  // The file error is the one reported; the pending overflow must neither replace it nor stop the
  // second pass.
  EXPECT_EQ(t.Row(10), "Файл не найден! Для продолжения нажмите Enter.");
  EXPECT_EQ(p.passes, 2);
  EXPECT_TRUE(started);
}

TEST(Frame, ResumeResetsScreenDirectoryAndFileMode) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  p.traits.usesFileErrorMode = true;
  p.load = [] { platform::ChDir("c:\\mirl\\savers"); };
  p.main = [&](int pass) {
    // The first pass changes the screen mode, the text window, the colour and the directory, then
    // fails inside WithNewFileMode. The raise leaves Main, so the checks below run on the second
    // pass.
    if (pass == 1) {
      platform::ScreenMode(9);
      platform::ViewPrint(2, 22);
      platform::Color(3);
      platform::ChDir("c:\\mirl\\helps");
      WithNewFileMode([] { platform::Raise(platform::kErrFileExists); });
    }
    EXPECT_EQ(platform::CurrentScreenMode(), 0);
    EXPECT_EQ(t.system.screen.WindowTop(), 1);
    EXPECT_EQ(t.system.screen.WindowBottom(), 25);
    EXPECT_EQ(platform::CurrentColor(), 7);
    // The directory restored is the one that was current when Load finished.
    EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
    EXPECT_EQ(FileErrorMode(), 1);
  };
  t.keys.Line("");
  RunProgram(p);
  EXPECT_EQ(p.passes, 2);
}

TEST(Frame, TheProgramsWorkDirectoryWins) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  p.load = [] {
    // With a work directory set, resuming goes there and not to the directory in which Load ended.
    SetWorkDirectory("c:\\mirl\\savers");
    platform::ChDir("c:\\mirl\\datafail");
  };
  p.main = [](int pass) {
    if (pass == 1) platform::Raise(platform::kErrDivisionByZero);
    EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
  };
  t.keys.Line("");
  RunProgram(p);
  EXPECT_EQ(p.passes, 2);
}

TEST(Frame, ErrorWhileLoadingShowsItsMessageAndTheMenu) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  int loads = 0;
  p.load = [&] {
    ++loads;
    platform::Raise(platform::kErrFileNotFound);
  };
  t.keys.Line("");
  RunProgram(p);
  // A failed Load is not tried again: after the message Main runs once, without the data, and its
  // return leads to the parent program.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(p.passes, 1);
  EXPECT_EQ(t.Row(1), "Файл не найден! Для продолжения нажмите Enter.");
}

TEST(Frame, UnhandledErrorEndsTheProgram) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  p.main = [](int) {
    platform::Locate(3, 1);
    platform::PrintLn("screen as it was"_cp);
    // Code 9 has no message, so nothing is printed or asked: Main is not repeated, the screen
    // keeps its text and the status is not 0.
    platform::Raise(9);
  };
  std::optional<int> status = RunProgram(p);
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  EXPECT_EQ(p.passes, 1);
  EXPECT_EQ(t.Row(3), "screen as it was");
  // The handover was taken at the start and no new one is written, as no other program is started.
  EXPECT_FALSE(std::filesystem::exists(t.Host(kFile)));
}

TEST(Frame, AFailedReturnToTheMenuIsAHandledFileError) {
  TestSystem t;
  WriteHandover("2");
  std::filesystem::remove(t.Host("c:\\mirl\\mirl.exe"));
  TestProgram p;
  // One answer for two failures: the first return fails with "file not found" and Main runs again,
  // then the second return fails and its message finds no key left. Without the exception this
  // would go on without end.
  t.keys.Line("");
  EXPECT_THROW(RunProgram(p), KeysExhausted);
  EXPECT_EQ(p.passes, 2);
  EXPECT_EQ(t.Row(1), "Файл не найден! Для продолжения нажмите Enter.");
}

TEST(Frame, ScriptedKeysRunningOutEndTheTest) {
  TestSystem t;
  WriteHandover("2");
  TestProgram p;
  p.main = [](int) { platform::WaitKey(); };
  // The frame's error handling must let this exception through; it is not one of the program's own
  // errors.
  EXPECT_THROW(RunProgram(p), KeysExhausted);
}

TEST(Frame, ListingThatFindsNothingIsPassedOverOnlyInNewFileMode) {
  TestSystem t;
  // Mode 1 is the normal state, in which an empty listing raises "file not found". WithNewFileMode
  // switches to mode 2 for the length of its function and then puts mode 1 back.
  SetFileErrorMode(1);
  platform::ChDir("c:\\mirl\\savers");
  try {
    ListFiles("*.air");
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrFileNotFound);
  }
  WithNewFileMode([] {
    EXPECT_EQ(FileErrorMode(), 2);
    ListFiles("*.air");
  });
  EXPECT_EQ(FileErrorMode(), 1);

  t.WriteFile("c:\\mirl\\savers\\primer.air", "");
  platform::Locate(4, 1);
  ListFiles("*.air");
  // The listing pads the name to eight characters before the extension.
  EXPECT_EQ(t.Row(4), "PRIMER  .AIR");
}

TEST(Frame, ContinuePromptWithQuestion) {
  TestSystem t;
  platform::Locate(20, 1);
  t.keys.Line("да");
  ContinuePrompt("Продолжить"_cp, true);
  // With true the prompt gets a question mark; the answer is echoed, and the cursor moves to the
  // next row.
  EXPECT_EQ(t.Row(20), "Продолжить? да");
  EXPECT_EQ(platform::CsrLin(), 21);
}

TEST(Frame, AirDensity) {
  TestSystem t;
  // The formula is 353 / (273 + t): 20 degrees gives 353 / 293, about 1.205 kg/m3.
  EXPECT_FLOAT_EQ(AirDensity(20), 353.0f / 293.0f);
  EXPECT_FLOAT_EQ(AirDensity(-30), 353.0f / 243.0f);
  // The ideal gas law with R = 287 J/(kg K) at normal pressure agrees within 0.5 %.
  EXPECT_NEAR(AirDensity(20), 101325.0 / (287.05 * 293.15), 0.006);
  try {
    // At -273 the divisor is 0, which must raise the division error and not return infinity.
    AirDensity(-273);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace frame
