// The program as the menu starts it: its main menu, one calculation, the way
// back with section code 3, and the files it cannot work without.
#include <gtest/gtest.h>

#include "heatsupply/mirl35/tests/harness.h"
#include "platform/keys.h"

namespace mirl35 {
namespace {

namespace keys = platform::keys;
using Program = test::Drive;

// No key is queued, so the run stops while the menu waits for one and the rows read below are the
// untouched menu.
TEST_F(Program, MainMenu) {
  RunProgram();
  EXPECT_EQ(t.Row(5), "ПОТРЕБИТЕЛИ ТЕПЛОТЫ") << t.Dump();
  EXPECT_EQ(t.Row(6), "");
  EXPECT_EQ(t.Row(7), "Микрорайон с известной застройкой:");
  EXPECT_EQ(t.Row(8), "  расход тепла на отопление и вентиляцию - 1");
  EXPECT_EQ(t.Row(9), "  расход тепла на горячее водоснабжение  - 2");
  EXPECT_EQ(t.Row(10), "Микрорайон с неизвестной застройкой:");
  EXPECT_EQ(t.Row(13), "Расход тепла на технологические нужды    - 5");
  EXPECT_EQ(t.Row(14), "Часовой расход горячей воды              - 6");
  EXPECT_EQ(t.Row(16), "Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(16, 1), 10);
  // The menu must leave the help directory current. A later test finds the same directory again
  // after a failed calculation.
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\HELPS");
}

TEST_F(Program, WalkOneCalculationAndBackToTheMenu) {
  // 7 lies just past the last menu key and x is no digit. If either started something, the keys
  // queued next would land in the wrong prompts.
  t.keys.Key("7").Key("x");  // ignored
  // Key 6 takes 100 consumers, Esc leaves the text shown between the inputs, then come 10 l/h, 100
  // fixtures, 0.2 l/s and a use coefficient of 1.
  t.keys.Key("6").Line("100").Key(keys::KeyEsc).Line("10").Line("100").Line("0.2").Line("1");
  // The first Esc ends the calculation and returns to the menu; the one queued after it leaves the
  // menu and starts mirl.exe.
  t.keys.Key("P").Key(keys::KeyEsc);
  t.keys.Key(keys::KeyEsc);
  RunProgram();
  ASSERT_TRUE(started) << t.Dump();
  EXPECT_EQ(started->name, "mirl.exe");
  EXPECT_EQ(started->directory, "C:\\MIRL");
  // The handover file is compared byte for byte, blanks and line ends included; its last line is
  // the section code 3.
  EXPECT_EQ(t.ReadFile(test::kHandover), " 0             0 \r\n 0             0 \r\n3\r\n");
  EXPECT_EQ(t.printer.Lines().at(1), "    ОПРЕДЕЛЕНИЕ РАСХОДОВ ГОРЯЧЕЙ ВОДЫ С УЧЕТОМ ВЕРОЯТНОСТИ ИСПОЛЬЗОВАНИЯ ");
}

TEST_F(Program, EnterStartsAScreenAgainAndEscReturnsToAFreshMenu) {
  // 0 hours gives no result, yet Enter must still start the screen again. The second pass has a
  // result, 3.6 · 1000000 / (1000 · 3600) = 1 MW, and Esc leaves it.
  t.keys.Key("5").Line("1").Line("1").Line("0").Key(keys::KeyEnter);
  t.keys.Line("3.6").Line("1000000").Line("1000").Key(keys::KeyEsc);
  RunProgram();
  EXPECT_EQ(t.Row(5), "ПОТРЕБИТЕЛИ ТЕПЛОТЫ") << t.Dump();
  EXPECT_EQ(t.Row(16), "Выход - <Esc>");
}

// Without its tables the program cannot work: the error is shown and the
// program goes back to the menu program.
TEST_F(Program, MissingOrBadTableIsShownAndLeadsBackToTheMenu) {
  struct Case {
    const char* name;
    // Kept as a function so that the damage is done inside the loop, after the good tables have
    // been put back.
    std::function<void()> spoil;
    const char* message;
  } cases[] = {
      {"missing", [this] { platform::DriveC().Kill("c:\\mirl\\datafail\\mirl352.dat"); },
       "Файл не найден! Для продолжения нажмите Enter."},
      {"short", [this] { t.WriteFile("c:\\mirl\\datafail\\mirl351.dat", "407, 0\r\n0.015, 0.202\r\n"); },
       "Ошибка в файле данных! Для продолжения нажмите Enter."},
  };
  for (const Case& c : cases) {
    t.InstallData("datafail/mirl351.dat");
    t.InstallData("datafail/mirl352.dat");
    c.spoil();
    // Without the reset, the start recorded for the previous case would satisfy the last check of
    // this one.
    started.reset();
    // This run has no key to answer the message and stops on it, so the text can be read. The
    // second run meets the same spoiled file, and the queued Enter takes it back to the menu
    // program.
    RunProgram();
    EXPECT_TRUE(ScreenHas(c.message)) << c.name << "\n" << t.Dump();
    t.keys.Line("");
    RunProgram();
    EXPECT_TRUE(started) << c.name;
  }
}

TEST_F(Program, MissingTableThenEnterReturnsToTheMenuProgram) {
  platform::DriveC().Kill("c:\\mirl\\datafail\\mirl351.dat");
  // Enter is queued before the start, so a single run passes the message. The handover must then
  // equal the one written by a normal exit.
  t.keys.Line("");
  RunProgram();
  ASSERT_TRUE(started) << t.Dump();
  EXPECT_EQ(started->name, "mirl.exe");
  EXPECT_EQ(t.ReadFile(test::kHandover), " 0             0 \r\n 0             0 \r\n3\r\n");
}

TEST_F(Program, MissingHelpTextIsShownAndTheMenuComesBack) {
  platform::DriveC().Kill("c:\\mirl\\helps\\help4.txt");
  // The help text is due after the volume, so the last, empty line is the Enter that answers the
  // error message.
  t.keys.Key("1").Line("-30").Line("1000").Line("");
  RunProgram();
  EXPECT_EQ(t.Row(5), "ПОТРЕБИТЕЛИ ТЕПЛОТЫ") << t.Dump();
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\HELPS");
  // The same inputs without the final Enter stop on the message itself, which the first run had
  // already passed.
  t.keys.Key("1").Line("-30").Line("1000");
  RunProgram();
  EXPECT_TRUE(ScreenHas("Файл не найден! Для продолжения нажмите Enter.")) << t.Dump();
}

}  // namespace
}  // namespace mirl35
