/*
 * Runs the whole editor against a simulated system: a hand-over is written, the keys are queued in
 * advance, and RunToEnd plays them. A run ends in one of two ways: the keys run out, which leaves
 * the last screen standing for the Row and ColourAt checks, or another program is started, which
 * the outcome reports in started. The state of the Mirl44 object and the files on the simulated
 * drive are checked afterwards. The number of queued keys therefore has to match the fields and
 * messages exactly, and a new field on a screen shifts the answers after it.
 */
#include "heating/mirl44/mirl44.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "menu/frame/handover.h"
#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "tests/file_mutants.h"

namespace mirl44 {
namespace {

namespace keys = platform::keys;
using platform::testing::ProgramStarted;
using platform::testing::TestSystem;

// The two lines that stand before the name in the hand-over file the editor leaves behind.
const std::string kZeros = " 0             0 \r\n 0             0 \r\n";
const std::string kEmptyName = "";  // what mirl41 hands over for no name: an empty line 3

std::string Saver(const char* name) { return std::string("c:\\mirl\\savers\\") + name; }

using Outcome = frame::testing::ProgramRun;

// Callers check keysRanOut or started first, as the later checks make sense just for the expected
// ending.
Outcome RunToEnd(Mirl44& p) { return frame::testing::RunUnderFrame(p); }

// Enter on each of n fields, keeping their values.
void Skip(TestSystem& t, int n) {
  for (int i = 0; i < n; ++i) t.keys.Key(keys::KeyEnter);
}

// Both spellings of "no name" have to end in the same state, with an empty fileName and the
// built-in values on screen K.
TEST(Mirl44, AFreshStartShowsTheBuiltInBuilding) {
  // No name from mirl41: an empty line 3, or "" as earlier builds wrote it.
  for (const char* code : {"", "\"\""}) {
    TestSystem t;
    frame::WriteHandover(code);
    // The empty line answers the load dialog, and the small k opens the boiler screen from the
    // menu.
    t.keys.Line("").Key("k");
    Mirl44 p;
    EXPECT_TRUE(RunToEnd(p).keysRanOut) << code;
    EXPECT_EQ(t.Row(1), "              ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ КОТЛА");
    EXPECT_EQ(t.Row(3), "Коэффициент полезного действия котла,                   85.0 %");
    EXPECT_EQ(t.Row(10), "Постоянная времени котла,                                  30 мин");
    EXPECT_EQ(t.Row(24), "Для выхода - <Esc>, для коректирования - <Enter>, режимы управления -<R>.");
    EXPECT_EQ(t.ColourAt(24, 1), 10);
    EXPECT_EQ(p.fileName, "") << code;
  }
}

TEST(Mirl44, LeavingWithoutANameHandsBackAnEmptyLine) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  t.keys.Line(" q ").Key(keys::KeyEsc);  // the blanks around q are dropped
  Mirl44 p;
  ASSERT_TRUE(RunToEnd(p).started) << t.Dump();
  EXPECT_EQ(t.ReadFile(frame::kHandoverPath), kZeros + "\r\n");
  EXPECT_EQ(p.table(17, 1), 85);  // the built-in building was put in
}

// Runs the same lengths and speeds through screens 2 and 4, which share one calculation but keep
// their results in different table rows.
TEST(Mirl44, TheTransportDelayIsInWholeMinutes) {
  // length, velocity -> L / (60 v) minutes, shown as hours and minutes.
  struct Case {
    const char *length, *velocity;
    float minutes;
    const char* shown;
  };
  const Case cases[] = {
      {"180", "0.3", 10, "     0 час 10 мин"},
      {"600", "0.1", 100, "     1 час 40 мин"},
      {"1200", "0.2", 100, "     1 час 40 мин"},
      {"360", "0.6", 10, "     0 час 10 мин"},
      {"100", "0.7", 2, "     0 час  2 мин"},  // 2.38 minutes
  };
  for (char screen : {'2', '4'}) {
    for (const Case& c : cases) {
      TestSystem t;
      frame::WriteHandover(kEmptyName);
      // Length and speed are the first two of six fields; the four skipped after them complete the
      // edit, and the redraw then computes the delay.
      t.keys.Line("").Key(std::string(1, screen)).Key(keys::KeyEnter).Line(c.length).Line(c.velocity);
      Skip(t, 4);
      Mirl44 p;
      EXPECT_TRUE(RunToEnd(p).keysRanOut);
      // Column 3 of the section's own row holds the total, so 1 hour 40 minutes is checked there
      // as 100.
      const int row = screen == '2' ? 19 : 22;
      EXPECT_EQ(p.table(row, 3), c.minutes) << screen << " " << c.length << " " << c.velocity;
      EXPECT_EQ(t.Row(7), std::string("Расчетная величина транспортного запаздывания") + c.shown);
    }
  }
}

TEST(Mirl44, TheMenuOffersTheElevenScreens) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  t.keys.Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(5), "ХАРАКТЕРИСТИКИ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ ЗДАНИЯ");
  EXPECT_EQ(t.Row(7), "Котёл                                     - K");
  EXPECT_EQ(t.Row(18), "Прочие характеристики здания              - 0");
  EXPECT_EQ(t.Row(20), "   <Esc> - выход без сохранения");
  EXPECT_EQ(t.Row(21), "   <Enter> - cохранить изменения в файле:");
  EXPECT_EQ(t.ColourAt(21, 4), 10);
}

// Two runs: one types a new length, the other just opens the screen.
TEST(Mirl44, ScreenTwoShowsTheTransportDelay) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  t.keys.Line("").Key("2").Key(keys::KeyEnter).Line("1800");
  // The speed is among the five fields kept, so the 20 minutes come from 1800 m at the built-in
  // speed.
  Skip(t, 5);
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(5), "Средняя протяжённость теплотрассы до ЦТП,  1800 м");
  EXPECT_EQ(t.Row(7), "Расчетная величина транспортного запаздывания     0 час 20 мин");
  EXPECT_EQ(p.table(19, 3), 20);

  // Nothing is edited here, which shows that the delay is worked out on the first drawing already
  // and not just after an edit.
  TestSystem t2;
  frame::WriteHandover(kEmptyName);
  t2.keys.Line("").Key("2");
  Mirl44 p2;
  EXPECT_TRUE(RunToEnd(p2).keysRanOut);
  EXPECT_EQ(t2.Row(7), "Расчетная величина транспортного запаздывания     0 час 10 мин");
}

TEST(Mirl44, ChangeSaveAsAndGoBackWithTheNewName) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  // Screen K: efficiency 90, the other seven fields kept.
  t.keys.Line("").Key("K").Key(keys::KeyEnter).Line("90");
  Skip(t, 7);
  // Esc leaves screen K, Enter at the menu opens the save dialog, n turns down the current name,
  // the new name is typed without its extension, the empty line passes the message, and the last
  // Esc leaves the editor.
  t.keys.Key(keys::KeyEsc).Key(keys::KeyEnter).Key("n").Line("novyj").Line("").Key(keys::KeyEsc);
  Mirl44 p;
  const Outcome o = RunToEnd(p);
  ASSERT_TRUE(o.started);
  EXPECT_EQ(o.started->name, "mirl41.obj");
  EXPECT_EQ(o.started->directory, "C:\\MIRL\\OBJEKTS");
  EXPECT_EQ(t.ReadFile(frame::kHandoverPath), kZeros + "novyj.dt2\r\n");
  // The return has moved to the OBJEKTS directory, and the file is read by its bare name, so the
  // directory has to be changed back.
  platform::ChDir("c:\\mirl\\savers");
  const heatingdb::CharacteristicsTable saved = heatingdb::ReadCharacteristicsFile("novyj.dt2");
  EXPECT_EQ(saved(17, 1), 90);
  // A value that was passed over with Enter reaches the file unchanged.
  EXPECT_EQ(saved(16, 1), 30);
}

TEST(Mirl44, LeavingWithoutSavingHandsBackTheOldName) {
  TestSystem t;
  heatingdb::CharacteristicsTable b = heatingdb::BuiltInBuilding();
  // Marks the file, so that the 500 found later must have come from it and not from the built-in
  // building.
  b(9, 2) = 500;
  platform::ChDir("c:\\mirl\\savers");
  heatingdb::WriteCharacteristicsFile("dom.dt2", b);
  frame::WriteHandover("dom.dt2");
  // The first empty line takes the offered default name, the second passes the message that the
  // file is loaded.
  t.keys.Line("").Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(21), "   <Enter> - cохранить изменения в файле: dom.dt2");
  EXPECT_EQ(p.table(9, 2), 500);

  // The same start in a new system with its own copy of the file, this time followed by Esc, to
  // see the name handed back.
  TestSystem t2;
  platform::ChDir("c:\\mirl\\savers");
  heatingdb::WriteCharacteristicsFile("dom.dt2", b);
  frame::WriteHandover("dom.dt2");
  t2.keys.Line("").Line("").Key(keys::KeyEsc);
  Mirl44 p2;
  ASSERT_TRUE(RunToEnd(p2).started);
  EXPECT_EQ(t2.ReadFile(frame::kHandoverPath), kZeros + "dom.dt2\r\n");
}

TEST(Mirl44, LoadDialogOffersTheDefaultAndLoads) {
  TestSystem t;
  platform::ChDir("c:\\mirl\\savers");
  heatingdb::WriteCharacteristicsFile("dom.dt2", heatingdb::BuiltInBuilding());
  frame::WriteHandover("dom.dt2");
  // One empty line loads the file and no key follows it, so the run stops at the message and the
  // dialog is still on the screen.
  t.keys.Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(1), "ВВОД СУЩЕСТВУЮЩИХ ФАЙЛОВ БАЗЫ ДАННЫХ ПО ТЕПЛОТЕХНИЧЕСКИМ ХАРАКТЕРИСТИКАМ ЗДАНИЯ");
  EXPECT_EQ(t.Row(2), "                    (По умолчанию файл: dom.dt2 )");
  EXPECT_EQ(t.Row(4), "DOM     .DT2");
  EXPECT_EQ(t.Row(9), "Файл dom.dt2 загружен! Для продолжения нажмите <Enter>.");
}

TEST(Mirl44, AMissingFileBecomesTheDefaultOfTheDialog) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  // The second line passes the error message; the dialog is then drawn again and offers the name
  // that was not found.
  t.keys.Line("net").Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(2), "                    (По умолчанию файл: net.dt2 )");
  EXPECT_EQ(p.fileName, "net.dt2");
}

// The blank in "a b" makes the save fail after the edit. The run has to resume at the menu with
// the 90 still in the table and with no name taken over from the failed save.
TEST(Mirl44, EditsSurviveATrappedError) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  t.keys.Line("").Key("K").Key(keys::KeyEnter).Line("90");
  Skip(t, 7);
  // Save as a name that is no DOS name: the message, then the menu.
  t.keys.Key(keys::KeyEsc).Key(keys::KeyEnter).Key("N").Line("a b").Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(5), "ХАРАКТЕРИСТИКИ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ ЗДАНИЯ");
  EXPECT_EQ(p.table(17, 1), 90);
  EXPECT_EQ(p.fileName, "");
}

// With mirl41.obj removed the return cannot succeed. The editor must then undo its preparations:
// the current directory is SAVERS again, the hand-over file is gone and the menu is back. The last
// empty line passes the error message.
TEST(Mirl44, AFailedReturnKeepsTheEditorInSavers) {
  TestSystem t;
  std::filesystem::remove(t.Host("c:\\mirl\\objekts\\mirl41.obj"));
  frame::WriteHandover(kEmptyName);
  t.keys.Line("").Key(keys::KeyEsc).Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
  EXPECT_FALSE(std::filesystem::exists(t.Host(frame::kHandoverPath)));
  EXPECT_EQ(t.Row(5), "ХАРАКТЕРИСТИКИ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ ЗДАНИЯ");
}

TEST(Mirl44, SavingWithoutANameWarns) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  // The first Enter opens the save dialog and the second accepts the current name, which is empty
  // here.
  t.keys.Line("").Key(keys::KeyEnter).Key(keys::KeyEnter);
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(5), "Некоректное имя файла! Для продолженеия нажмите <Enter>.");
  EXPECT_EQ(t.ColourAt(5, 1), 12);
}

TEST(Mirl44, FieldsRefuseWhatTheModelCannotRunWith) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  // Screen 0: the time step 7 and 720 are asked again, 300 taken; the nodes
  // 1 and 2.5 asked again, 8 taken.
  t.keys.Line("").Key("0").Key(keys::KeyEnter);
  // Screen 0 has ten fields: the time step is the ninth and the number of nodes the tenth. A
  // refused answer keeps the same field open, so the three answers for each of them follow one
  // another.
  Skip(t, 8);
  t.keys.Line("7").Line("720").Line("300").Line("1").Line("2.5").Line("8");
  // Screen 1: 0 boilers is ignored, 12 asked again, 2 taken.
  t.keys.Key(keys::KeyEsc).Key("1").Key(keys::KeyEnter).Line("12").Line("2");
  // The two design temperatures that follow the number of boilers.
  Skip(t, 2);
  // Screen 9: a window coefficient of 8 or more is asked again.
  t.keys.Key(keys::KeyEsc).Key("9").Key(keys::KeyEnter);
  // The three areas come before the three coefficients. The limit is the built-in 8 in table(8,
  // 3), so 9 is refused and 3 taken.
  Skip(t, 3);
  t.keys.Line("9").Line("3");
  Skip(t, 2);
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(p.table(13, 4), 300);
  EXPECT_EQ(p.table(7, 2), 8);
  EXPECT_EQ(p.table(18, 1), 2);
  EXPECT_EQ(p.table(8, 4), 3);
}

TEST(Mirl44, ScreenZeroEditsInColourTenAndRecomputesTheMass) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  // Enter keeps the floor area, and 2000 goes into the second field, the volume.
  t.keys.Line("").Key("0").Key(keys::KeyEnter).Key(keys::KeyEnter).Line("2000");
  Skip(t, 8);
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  // The run never goes back to the menu after the edit, so the new mass must come from the
  // screen's own afterEdit.
  EXPECT_EQ(t.Row(8), "Вес внутренней среды помещений,                2400 кг");
  EXPECT_EQ(t.Row(2), "                   ПРОЧИЕ ХАРАКТЕРИСТИКИ ЗДАНИЯ");
}

TEST(Mirl44, TypingOverAValueBlanksItFirst) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  // Screen K, efficiency: "9" typed over 85.0; the keys run out before Enter.
  t.keys.Line("").Key("K").Key(keys::KeyEnter).Type("9");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  // The value's four cells, columns 57 to 60, were blanked before the 9 was put in the first of
  // them; otherwise the old ".0" would still show.
  EXPECT_EQ(t.Row(3), "Коэффициент полезного действия котла,                   9    %");
  EXPECT_EQ(t.ColourAt(3, 57), 11);
}

TEST(Mirl44, RegulationChoices) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  // r opens the list, 1 chooses and returns to screen K, and R opens the list once more, where the
  // run stops with the new choice highlighted.
  t.keys.Line("").Key("K").Key("r").Key("1").Key("R");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(p.table(17, 4), 1);
  EXPECT_EQ(t.Row(5), "         ВЫБЕРИТЕ СПОСОБ РЕГУЛИРОВАНИЯ РАСХОДА ТОПЛИВА");
  // The title is on row 5 and a blank line follows, so option 0 is on row 7 and option 1 on row 8.
  EXPECT_EQ(t.ColourAt(8, 1), 11);  // option 1 is in force
  EXPECT_EQ(t.ColourAt(7, 1), 7);

  // Screen 1's choice lasts only while the screen is open.
  TestSystem t2;
  frame::WriteHandover(kEmptyName);
  t2.keys.Line("").Key("1").Key("r").Key("1").Key("r");
  Mirl44 p2;
  EXPECT_TRUE(RunToEnd(p2).keysRanOut);
  EXPECT_EQ(t2.ColourAt(8, 1), 11);
  // The list shows the new choice in force, yet the table cell has not changed.
  EXPECT_EQ(p2.table(18, 2), 0);
}

TEST(Mirl44, SaveAndLoadRoundTrip) {
  TestSystem t;
  frame::WriteHandover(kEmptyName);
  t.keys.Line("").Key(keys::KeyEnter).Key("n").Line("a").Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  const std::string bytes = t.ReadFile(Saver("a.dt2"));
  // One line for each of the table's rows 0 to 25.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 26);
  // Read by its bare name without changing directory, as the run stopped at the menu with SAVERS
  // still current. The tolerance below is relative, so a cell holding 0 must come back as exactly
  // 0.
  const heatingdb::CharacteristicsTable saved = heatingdb::ReadCharacteristicsFile("a.dt2");
  for (int r = 0; r < 26; ++r)
    for (int c = 1; c <= 5; ++c)
      EXPECT_NEAR(saved(r, c), p.table(r, c), 1e-6 * std::fabs(p.table(r, c))) << r << "," << c;
  EXPECT_NEAR(saved(10, 2), 75.007f, 0.001f);  // the recomputed coefficient is what is saved
}

}  // namespace
}  // namespace mirl44

namespace mirl44 {
namespace {

TEST(Mirl44, LoadsTheShippedBuilding) {
  TestSystem t;
  t.InstallData("savers/zdanie.dt2");
  frame::WriteHandover("zdanie.dt2");
  t.keys.Line("").Line("");
  Mirl44 p;
  EXPECT_TRUE(RunToEnd(p).keysRanOut);
  EXPECT_EQ(t.Row(5), "ХАРАКТЕРИСТИКИ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ ЗДАНИЯ");
  // 436.5 is a value of the shipped file, so this also shows that its fraction survives the
  // reading.
  EXPECT_EQ(p.table(9, 2), 436.5f);
}

}  // namespace
}  // namespace mirl44

namespace mirl44 {
namespace {

// Load the default file, leave whatever follows with Enter, then save with
// Enter at the menu and at the save question.
void LoadAndSave(TestSystem& t) {
  t.keys.Line("").Line("").Key(keys::KeyEnter).Key(keys::KeyEnter).Line("");
}

// Every damaged copy of the shipped building is either loaded and saved back
// the same, or refused: it never names the table, the built-in building is
// put in, and the save cannot go over the file.
TEST(Mirl44, DamagedFilesAreRefusedAndNeverSavedOver) {
  TestSystem t;
  t.InstallData("savers/zdanie.dt2");
  const std::string shipped = t.ReadFile(Saver("zdanie.dt2"));
  int refused = 0;
  for (const mutants::Mutant& m : mutants::MutantsOf(shipped, false)) {
    t.WriteFile(Saver("zdanie.dt2"), m.bytes);
    frame::WriteHandover("zdanie.dt2");
    LoadAndSave(t);
    Mirl44 p;
    EXPECT_TRUE(RunToEnd(p).keysRanOut) << m.what;
    // The name tells the two outcomes apart, as a refused file never becomes the current one. A
    // mutant that loads has been saved by now, so the file is read again and compared with the
    // table.
    if (p.fileName == "zdanie.dt2") {
      const heatingdb::CharacteristicsTable saved = heatingdb::ReadCharacteristicsFile("zdanie.dt2");
      for (int r = 0; r < 26; ++r)
        for (int c = 1; c <= 5; ++c)
          EXPECT_NEAR(saved(r, c), p.table(r, c), 1e-6 * std::fabs(p.table(r, c))) << m.what << " " << r << "," << c;
      continue;
    }
    ++refused;
    EXPECT_EQ(p.fileName, "") << m.what;
    heatingdb::CharacteristicsTable builtIn = heatingdb::BuiltInBuilding();
    builtIn(10, 2) = p.table(10, 2);  // the menu computes this coefficient anew
    EXPECT_EQ(p.table.cells, builtIn.cells) << m.what;
    // The save keys were pressed in the refused case too, so the damaged bytes must still be there
    // unchanged.
    EXPECT_EQ(t.ReadFile(Saver("zdanie.dt2")), m.bytes) << m.what;
  }
  // Without this the test would pass even if each mutant were loaded and the checks for refusal
  // never ran.
  EXPECT_GT(refused, 0);
}

// Puts one value at a time into an otherwise good file, so a refusal can be traced to that cell.
// The last two cases mark the border: 0 and the highest number of boilers still load.
TEST(Mirl44, AFileWithValuesTheScreensRefuseIsNotLoaded) {
  struct Case {
    int row, column;
    float value;
    bool loads;
  } cases[] = {
      {18, 1, 12, false},   // twelve boilers: the boiler screen selects nine
      {13, 4, 7, false},    // a time step that does not meet the hours
      {7, 2, 1.5f, false},  // a part of a node
      {8, 4, 9, false},     // a window passing more heat than its inner surface takes (8)
      {18, 1, 0, true},     // 0 is what a field keeps, not a value it refuses
      {18, 1, 9, true},
  };
  for (const Case& c : cases) {
    TestSystem t;
    platform::ChDir("c:\\mirl\\savers");
    heatingdb::CharacteristicsTable building = heatingdb::BuiltInBuilding();
    building(c.row, c.column) = c.value;
    heatingdb::WriteCharacteristicsFile("dom.dt2", building);
    frame::WriteHandover("dom.dt2");
    // No key follows the name, so a refused file leaves its message on the screen, and a loaded
    // one has already set fileName and the table.
    t.keys.Line("");
    Mirl44 p;
    EXPECT_TRUE(RunToEnd(p).keysRanOut);
    const std::string where = std::to_string(c.row) + "," + std::to_string(c.column);
    if (c.loads) {
      EXPECT_EQ(p.fileName, "dom.dt2") << where;
      EXPECT_EQ(p.table(c.row, c.column), c.value) << where;
    } else {
      EXPECT_NE(t.Dump().find("Ошибка в файле данных! Для продолжения нажмите Enter."), std::string::npos)
          << where << t.Dump();
      EXPECT_EQ(p.fileName, "") << where;
    }
  }
}

}  // namespace
}  // namespace mirl44
