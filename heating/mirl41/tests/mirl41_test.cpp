/*
 * Runs the whole of Mirl41 from the hand-over file it finds to the program it starts next. A test
 * creates the TestSystem, writes the hand-over onto its drive, queues the keys and calls RunToEnd,
 * in that order. The outcome tells whether another program was started, with its name and
 * directory, or the keys ran out. Ending a script early is the way to stop at a message and read
 * it. After that the tests look at the hand-over left for the next program, the screen and the
 * files in c:\mirl\savers.
 */
#include "heating/mirl41/mirl41.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "heating/heatingdb/results_file.h"
#include "heating/mirl41/tests/program_run.h"
#include "menu/frame/handover.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl41 {
namespace {

namespace keys = platform::keys;
using platform::testing::TestSystem;
using testing::HandOver;
using testing::HandoverText;
using testing::RunToEnd;

const std::string kZeros = " 0             0 \r\n 0             0 \r\n";

std::string Saver(const char* name) { return std::string("c:\\mirl\\savers\\") + name; }

// Enough for the choice screens: a .dt1 of period 1, which needs two rows, and a .dt2 of one line.
// No .dt3 is written, and the calculation starts without one.
void PutDatabases(const TestSystem& t) {
  t.WriteFile(Saver("zima.dt1"), "1\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n");
  t.WriteFile(Saver("dom.dt2"), "0\r\n");
}

TEST(Mirl41, EscReturnsToTheMenuProgramWithCode4) {
  TestSystem t;
  HandOver("4");
  // "7" is passed over by the menu, so the Esc behind it still ends the program.
  t.keys.Key("7").Key(keys::KeyEsc);
  Mirl41 p;
  const testing::Outcome o = RunToEnd(p);
  ASSERT_TRUE(o.started);
  EXPECT_EQ(o.started->name, "mirl.exe");
  EXPECT_EQ(o.started->directory, "C:\\MIRL");
  EXPECT_EQ(HandoverText(t), kZeros + "4\r\n");
  // The menu it left.
  EXPECT_EQ(t.Row(5), "         НЕСТАЦИОНАРНЫЙ ТЕПЛОВОЙ РЕЖИМ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ");
  EXPECT_EQ(t.Row(11), "              Анализ результатов расчёта              - 5");
  EXPECT_EQ(t.Row(13), "              Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(13, 15), 10);
}

TEST(Mirl41, Key2StartsTheEditorWithTheCurrentName) {
  TestSystem t;
  HandOver("dom.dt2");  // as mirl44 or mirl410 leave it
  t.keys.Key("2");
  Mirl41 p;
  const testing::Outcome o = RunToEnd(p);
  ASSERT_TRUE(o.started);
  EXPECT_EQ(o.started->name, "mirl44.obj");
  EXPECT_EQ(o.started->directory, "C:\\MIRL\\OBJEKTS");
  EXPECT_EQ(HandoverText(t), kZeros + "dom.dt2\r\n");
}

TEST(Mirl41, AnEmptyNameReachesTheEditorAsEmpty) {
  TestSystem t;
  HandOver("4");
  t.keys.Key("2");
  Mirl41 p;
  ASSERT_TRUE(RunToEnd(p).started);
  // An empty line 3, which mirl44 takes back as the empty name, not as a
  // short file.
  EXPECT_EQ(HandoverText(t), kZeros + "\r\n");
  EXPECT_EQ(frame::TakeHandover(0).sectionCode, "");
}

TEST(Mirl41, AnEmptyNameHandedBackOffersNoDefault) {
  // mirl44 left without a name: an empty line 3, or "" as earlier builds
  // wrote it.
  for (const char* code : {"", "\"\""}) {
    TestSystem t;
    PutDatabases(t);
    HandOver(code);
    // One answer for the first choice screen and none for the second, so the run stops with the
    // second screen displayed.
    t.keys.Key("3").Line("zima");
    Mirl41 p;
    EXPECT_TRUE(RunToEnd(p).keysRanOut) << code;
    EXPECT_EQ(p.characteristicsName, "") << code;
    EXPECT_EQ(t.Row(1), "ВЫБОР СУЩЕСТВУЮЩИХ ФАЙЛОВ БАЗЫ ДАННЫХ ПО ТЕПЛОТЕХНИЧЕСКИМ ХАРАКТЕРИСТИКАМ ЗДАНИЯ");
    EXPECT_EQ(t.Row(3), "DOM     .DT2") << code;  // no default line above the listing
  }
}

TEST(Mirl41, BlanksAroundAnAnswerAreDropped) {
  TestSystem t;
  PutDatabases(t);
  HandOver("dom.dt2");
  // "  " keeps the offered name as Enter does, " q " too.
  t.keys.Key("3").Line(" zima ").Line("  ").Line(" q ");
  Mirl41 p;
  ASSERT_TRUE(RunToEnd(p).started) << t.Dump();
  EXPECT_EQ(HandoverText(t), kZeros + "4\r\nzima.dt1\r\ndom.dt2\r\ntgq3.dt3\r\n");
}

TEST(Mirl41, CalculationStartsTheSimulationWithTheSixLineHandover) {
  TestSystem t;
  PutDatabases(t);
  HandOver("4");
  // The empty answer on the third screen takes the default results name, tgq3.dt3.
  t.keys.Key("3").Line("zima").Line("dom").Line("");
  Mirl41 p;
  const testing::Outcome o = RunToEnd(p);
  ASSERT_TRUE(o.started);
  EXPECT_EQ(o.started->name, "mirl410.obj");
  EXPECT_EQ(o.started->directory, "C:\\MIRL\\OBJEKTS");
  // Six lines: the two of zeros, the code "4", then the disturbances, the characteristics and the
  // results file, in that order.
  EXPECT_EQ(HandoverText(t), kZeros + "4\r\nzima.dt1\r\ndom.dt2\r\ntgq3.dt3\r\n");
}

TEST(Mirl41, AHandedBackNameIsTheDefaultOfTheChoice) {
  TestSystem t;
  PutDatabases(t);
  // Gives the third screen something to list, so the listing can be told from the default name
  // offered above it.
  t.WriteFile(Saver("old.dt3"), "");
  HandOver("dom.dt2");
  // Screen 2: Enter keeps the offered name; screen 3: "q" keeps tgq3.dt3.
  t.keys.Key("3").Line("zima").Line("").Line("q");
  Mirl41 p;
  ASSERT_TRUE(RunToEnd(p).started);
  EXPECT_EQ(HandoverText(t), kZeros + "4\r\nzima.dt1\r\ndom.dt2\r\ntgq3.dt3\r\n");
  EXPECT_EQ(t.Row(1), "       РЕЗУЛЬТАТЫ РАСЧЕТА НЕСТАЦИОНАРНЫХ ТЕПЛОВЫХ РЕЖИМОВ ЗДАНИЯ");
  EXPECT_EQ(t.Row(2), "      (при пустом нажатии <Enter> будет использован файл: tgq3.dt3 )");
  EXPECT_EQ(t.Row(4), "OLD     .DT3");
}

TEST(Mirl41, ChoiceScreensOfAFreshInstallationListNothing) {
  TestSystem t;
  HandOver("4");
  // With no databases one empty answer is enough to reach the message about wrong names, and the
  // run stops there for lack of keys.
  t.keys.Key("3").Line("");
  Mirl41 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(5), "Не верно указаны имена некоторых файлов базы данных!");
  EXPECT_EQ(t.Row(7), "Для выхода нажмите <Enter>");
}

TEST(Mirl41, AChosenFileThatIsNotThereStopsTheChoice) {
  TestSystem t;
  PutDatabases(t);
  HandOver("4");
  // There is no leto.dt1, though the other answers are acceptable. The fourth line answers the
  // message and brings back the menu.
  t.keys.Key("3").Line("leto").Line("dom").Line("").Line("");
  Mirl41 p;
  const testing::Outcome o = RunToEnd(p);
  EXPECT_FALSE(o.started);
  EXPECT_EQ(t.Row(5), "         НЕСТАЦИОНАРНЫЙ ТЕПЛОВОЙ РЕЖИМ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ");  // the menu again
  // The hand-over from the start has been used up, and a choice that failed must not leave a new
  // one.
  EXPECT_FALSE(std::filesystem::exists(t.Host(frame::kHandoverPath)));
}

TEST(Mirl41, AFailedStartComesBackToSavers) {
  // The pass without the confirming key stops at the message to read it; the other goes on to show
  // the state afterwards.
  for (bool confirm : {false, true}) {
    TestSystem t;
    PutDatabases(t);
    t.WriteFile(Saver("stary.dt3"), "");
    // Takes away the program to be started, so the start fails after the choice itself has
    // succeeded.
    std::filesystem::remove(t.Host("c:\\mirl\\objekts\\mirl410.obj"));
    HandOver("4");
    t.keys.Key("3").Line("zima").Line("dom").Line("");
    // After the message the viewer's listing shows the files of c:\mirl\savers.
    if (confirm) t.keys.Line("").Key("4");
    Mirl41 p;
    EXPECT_TRUE(RunToEnd(p).keysRanOut);
    // Nothing was started, so no hand-over may remain for a later program to pick up.
    EXPECT_FALSE(std::filesystem::exists(t.Host(frame::kHandoverPath)));
    if (!confirm) {
      EXPECT_NE(t.Dump().find("Файл не найден! Для продолжения нажмите Enter."), std::string::npos) << t.Dump();
    } else {
      // The simulation starts from C:\MIRL\OBJEKTS. After a failure the current directory has to
      // be SAVERS again, or the viewer would list the wrong files.
      EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
      EXPECT_EQ(t.Row(3), "STARY   .DT3");
    }
  }
}

TEST(Mirl41, APrinterFaultKeepsTheTable) {
  for (bool confirm : {false, true}) {
    TestSystem t;
    t.printer.failWith = platform::kErrOutOfPaper;
    HandOver("4");
    // Disturbances, edit: 5 into hour 0, then print hours 0 to 1.
    t.keys.Key("1").Key("3").Key(keys::KeyEnter).Line("5");
    // The waiting "p" ends the entry mode after 5 is stored, so the fault comes when the table
    // already holds a change that could be lost.
    t.keys.Key("p").Line("0").Line("1").Key(keys::KeyEnter);
    if (confirm) t.keys.Line("");
    Mirl41 p;
    EXPECT_TRUE(RunToEnd(p).keysRanOut);
    if (!confirm) {
      EXPECT_NE(t.Dump().find("Нет бумаги! Для продолжения нажмите Enter."), std::string::npos);
    } else {
      EXPECT_EQ(t.Row(5), "         НЕСТАЦИОНАРНЫЙ ТЕПЛОВОЙ РЕЖИМ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ");
      // Checks that the error, which cuts the printing short, does not leave the screen with a
      // narrowed window.
      EXPECT_EQ(t.system.screen.WindowTop(), 1);
      EXPECT_EQ(p.table(0, 1), 5);
    }
  }
}

// A results file of n records; record r holds 20 + r in field 5 and r in field 11.
void PutResults(const TestSystem& t, const char* name, int n) {
  // Records count from 1 while the viewer's time column counts from 0, so record r appears as time
  // r - 1.
  platform::RandomFile f(platform::DriveC(), Saver(name), heatingdb::kResultsRecordLength);
  for (int r = 1; r <= n; ++r) {
    heatingdb::ResultsRecord rec;
    rec[heatingdb::kRoomAirTemperature] = 20.0f + r;
    rec[heatingdb::kExternal1Surface] = static_cast<float>(r);
    heatingdb::PutResultsRecord(f, r, rec);
  }
  // Closed here so that the records are in the file before the program opens it.
  f.Close();
  (void)t;
}

TEST(Mirl41, ResultsViewerPagesThroughTheRecords) {
  TestSystem t;
  PutResults(t, "r.dt3", 24);
  HandOver("4");
  t.keys.Key("4").Line("r");
  Mirl41 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(2), "время│ T1кот│ Gco  │ Tср  │ Tст  │  Tв  │  TR  │ Giнф │  Qвр   │ Gгаза  │  Tн");
  // Record 1 is time 0, and its air temperature is 20 + 1 = 21.00.
  EXPECT_EQ(t.Row(4), "   0 │  0.0 │ 0.000│  0.00│  0.00│ 21.00│  0.00│ 0.000│    0.00│    0.00│  0.00");
  // Rows 4 to 23 hold twenty records, so the last one on the first page is time 19.
  EXPECT_EQ(t.Row(23).substr(0, 4), "  19");
  EXPECT_EQ(t.Row(24), "Открыт файл: r.dt3");

  // PgDn while record 20 is in the file; the rows past the end are empty.
  TestSystem t2;
  PutResults(t2, "r.dt3", 24);
  HandOver("4");
  // The first PgDn moves on by ten, to record 11; the second has no effect, since the file ends at
  // record 24. Right changes to the other set of columns.
  t2.keys.Key("4").Line("r").Key(keys::KeyPgDn).Key(keys::KeyPgDn).Key(keys::KeyRight);
  Mirl41 p2;
  EXPECT_TRUE(RunToEnd(p2).keysRanOut);
  EXPECT_EQ(t2.Row(2), "Время│ Tнс1 │ Tнс2 │ Tвс3 │ Tвс1 │ Tвс2 │ Tмк1 │ Tмк2 │");
  EXPECT_EQ(t2.Row(4), "  10 │ 11.00│  0.00│  0.00│  0.00│  0.00│  0.00│  0.00│");  // first record 11
  // Record 24, the last one, is 13 rows below record 11: row 4 + 13 = 17.
  EXPECT_EQ(t2.Row(17), "  23 │ 24.00│  0.00│  0.00│  0.00│  0.00│  0.00│  0.00│");
  EXPECT_EQ(t2.Row(18), "     │      │      │      │      │      │      │      │");
}

TEST(Mirl41, ResultsViewerOfAFreshInstallation) {
  TestSystem t;
  HandOver("4");
  // "novyj" has no file yet, and opening it creates an empty one in which Down must do no harm.
  // Esc leaves the viewer; the second "4" with an empty answer returns to the menu without a name.
  t.keys.Key("4").Line("novyj").Key(keys::KeyDown).Key(keys::KeyEsc).Key("4").Line("");
  Mirl41 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(p.resultsName, "");  // left with Enter
  EXPECT_TRUE(std::filesystem::exists(t.Host(Saver("novyj.dt3"))));
  EXPECT_EQ(t.Row(5), "         НЕСТАЦИОНАРНЫЙ ТЕПЛОВОЙ РЕЖИМ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ");
}

}  // namespace
}  // namespace mirl41

namespace mirl41 {
namespace {

TEST(Mirl41, TheShippedDatabasesRunTheChain) {
  TestSystem t;
  for (const char* f : {"savers/zima23.dt1", "savers/zdanie.dt2", "savers/tgq3.dt3"}) t.InstallData(f);
  HandOver("4");
  // Load the shipped disturbances, then start the calculation on them.
  t.keys.Key("1").Key("1").Line("zima23").Line("").Key(keys::KeyEsc);
  // The first empty answer keeps zima23.dt1, the name left by the load just before; the last one
  // takes tgq3.dt3.
  t.keys.Key("3").Line("").Line("zdanie").Line("");
  Mirl41 p;
  const testing::Outcome o = RunToEnd(p);
  ASSERT_TRUE(o.started) << t.Dump();
  EXPECT_EQ(o.started->name, "mirl410.obj");
  EXPECT_EQ(p.table.LastHour(), 24);
  EXPECT_EQ(HandoverText(t), kZeros + "4\r\nzima23.dt1\r\nzdanie.dt2\r\ntgq3.dt3\r\n");
}

}  // namespace
}  // namespace mirl41
