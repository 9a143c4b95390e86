/*
 * Plays the disturbance dialogs of Mirl41 against a scripted keyboard and a test drive: create,
 * load, save, change of period, and the screen that leads to them. A test queues its keys first,
 * then calls a dialog, because a dialog that finds no key left throws KeysExhausted. What comes
 * out is read from four places that have to agree: the table in memory, disturbanceName, the files
 * in c:\mirl\savers and the rows of the screen. Much of the checking concerns failure and
 * cancellation, where the table, its name and the file on disk must not drift apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "heating/heatingdb/disturbance_file.h"
#include "heating/mirl41/mirl41.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "tests/file_mutants.h"

namespace mirl41 {
namespace {

namespace keys = platform::keys;
using platform::testing::KeysExhausted;
using platform::testing::TestSystem;

const char* const kZeroRow = "0,0,0,0,0,0,0\r\n";

// Hours run from 0 to the period inclusive, so there is one row more than the period: ZeroFile(3)
// is the line "3" and four rows of zeros.
std::string ZeroFile(int period) {
  std::string s = std::to_string(period) + "\r\n";
  for (int h = 0; h <= period; ++h) s += kZeroRow;
  return s;
}

// mirl41 in c:\mirl\savers, as after its start-up.
struct Mirl41Disturbances : ::testing::Test {
  // Declared before the program, so the test system is built first and destroyed last.
  TestSystem t;
  Mirl41 p;
  // Several tests count on the table reaching hour 24 after this call and set no period of their
  // own.
  void SetUp() override { p.Load(); }
  bool Exists(const char* name) const { return std::filesystem::exists(t.Host(std::string("c:\\mirl\\savers\\") + name)); }
  std::string File(const char* name) const { return t.ReadFile(std::string("c:\\mirl\\savers\\") + name); }
  void Put(const char* name, const std::string& bytes) const {
    t.WriteFile(std::string("c:\\mirl\\savers\\") + name, bytes);
  }
  // A table whose cell (h, c) is 10·h + c.
  void FillNumbered() {
    // Goes as far as the table reaches now, so a test that wants another period must replace the
    // table before filling it. Cell (3, 2) gets 32 and (24, 7) gets 247; no two cells share a
    // value, so a shifted row or column shows.
    for (int h = 0; h <= p.table.LastHour(); ++h)
      for (int c = 1; c <= 7; ++c) p.table(h, c) = static_cast<float>(10 * h + c);
  }
};

TEST_F(Mirl41Disturbances, CreateWritesZerosAndTheTableFollows) {
  // No ".dt1" yet: the empty listing is passed over.
  t.keys.Line("a").Line("3").Line("");
  // The three queued lines answer the name prompt, the period prompt and the message that the file
  // was created. The name is typed without its extension; the dialog adds ".dt1".
  p.CreateDisturbances();
  EXPECT_EQ(File("a.dt1"), ZeroFile(3));
  EXPECT_EQ(p.disturbanceName, "a.dt1");
  EXPECT_EQ(p.table.LastHour(), 3);  // the period and the table agree
  EXPECT_EQ(t.Row(3), "Введите имя НОВОГО файла (********) или для выхода <Enter>:a");
  EXPECT_EQ(t.Row(4), "Введите продолжительность рассматриваемого периода времени, час 3");
  EXPECT_EQ(t.Row(6), "Файл a.dt1 создан! Для продолжения нажмите <Enter>.");
}

TEST_F(Mirl41Disturbances, CreateAsksAgainForAPartOfAnHour) {
  // A period is a whole number of hours: "2.5" is refused and the prompt comes back, "2" is taken,
  // and the last line answers the closing message.
  t.keys.Line("a").Line("2.5").Line("2").Line("");
  p.CreateDisturbances();
  EXPECT_EQ(File("a.dt1"), ZeroFile(2));
}

TEST_F(Mirl41Disturbances, CreateWithAPeriodBelowOneChangesNothing) {
  FillNumbered();
  // A period of 0 ends the dialog without another key. The table must keep both its 24 hours and
  // its cells, so (3, 2) is still 10·3 + 2.
  t.keys.Line("a").Line("0");
  p.CreateDisturbances();
  EXPECT_FALSE(Exists("a.dt1"));
  EXPECT_EQ(p.table.LastHour(), 24);
  EXPECT_EQ(p.table(3, 2), 32);
}

TEST_F(Mirl41Disturbances, CreateNeverReplacesAnExistingFile) {
  Put("a.dt1", "1\r\n1,2,3,4,5,6,7\r\n1,2,3,4,5,6,7\r\n");
  p.disturbanceName = "zima.dt1";
  // Typed in capitals on purpose: "A" has to be recognised as the a.dt1 already on the drive.
  t.keys.Line("A");
  try {
    p.CreateDisturbances();
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrFileExists);
  }
  EXPECT_EQ(File("a.dt1"), "1\r\n1,2,3,4,5,6,7\r\n1,2,3,4,5,6,7\r\n");
  // The table in memory is not a.dt1: a save right after must not go there.
  EXPECT_EQ(p.disturbanceName, "zima.dt1");
  // In the save dialog Enter accepts the current name, here zima.dt1, and the empty line answers
  // the message after the save. Had the failed creation already set the name to a.dt1, this save
  // would overwrite that file.
  t.keys.Key(keys::KeyEnter).Line("");
  p.SaveDialog();
  EXPECT_EQ(File("a.dt1"), "1\r\n1,2,3,4,5,6,7\r\n1,2,3,4,5,6,7\r\n");
}

TEST_F(Mirl41Disturbances, TheLoadedPeriodIsKeptAcrossVisitsAndSavedWhole) {
  Put("long.dt1", ZeroFile(48));
  t.keys.Line("long").Line("");
  p.LoadDisturbances();
  EXPECT_EQ(p.table.LastHour(), 48);
  // The screen opened again, the grid still reaches hour 48 ...
  t.keys.Key(keys::KeyEsc).Key("3").Key(keys::KeyEnd).Key(keys::KeyPgDn).Key(keys::KeyPgDn);
  // The first queued Esc closes the first visit; the other keys belong to the second. End puts the
  // page start at 48 - 18 = 30, and two pages down bring the cursor to row 23, which is hour 30 +
  // 23 - 5 = 48. The 7 goes into that last hour.
  t.keys.Key(keys::KeyEnter).Line("7").Key(keys::KeyEsc);
  // "4" opens the save dialog, Enter keeps long.dt1, the empty line answers its message and Esc
  // leaves the screen.
  t.keys.Key("4").Key(keys::KeyEnter).Line("").Key(keys::KeyEsc);
  p.DisturbanceScreen();  // Esc
  p.DisturbanceScreen();
  EXPECT_EQ(p.table(48, 1), 7);
  // ... and the save writes all 49 hours.
  const heatingdb::DisturbanceTable saved = heatingdb::ReadDisturbanceFile("long.dt1");
  EXPECT_EQ(saved.LastHour(), 48);
  EXPECT_EQ(saved(48, 1), 7);
}

TEST_F(Mirl41Disturbances, SaveAndLoadRoundTrip) {
  // A negative value, small fractions and large numbers, multiplied below by h + 1, so the file
  // has to carry magnitudes from 0.0001 up to 12345.5 · 25 = 308637.5.
  const float values[7] = {-3.5f, 0.44f, 1.25f, 150, 12345.5f, 0.0001f, 18};
  for (int h = 0; h <= 24; ++h)
    for (int c = 1; c <= 7; ++c) p.table(h, c) = values[c - 1] * static_cast<float>(h + 1);
  const heatingdb::DisturbanceTable before = p.table;
  t.keys.Key("n").Line("rt").Line("");
  p.SaveDialog();
  EXPECT_EQ(p.disturbanceName, "rt.dt1");
  // A table of another length takes the place of the saved one, so the 24 hours expected below can
  // come only from the file.
  p.table = heatingdb::NewDisturbanceTable(2);
  t.keys.Line("rt").Line("");
  p.LoadDisturbances();
  ASSERT_EQ(p.table.LastHour(), 24);
  // Seven significant digits: every value comes back to within one part in
  // ten million, and a second save writes the same bytes.
  for (int h = 0; h <= 24; ++h)
    for (int c = 1; c <= 7; ++c)
      EXPECT_NEAR(p.table(h, c), before(h, c), 1e-6 * std::fabs(before(h, c))) << h << "," << c;
  const std::string first = File("rt.dt1");
  t.keys.Key(keys::KeyEnter).Line("");
  p.SaveDialog();
  EXPECT_EQ(File("rt.dt1"), first);
}

TEST_F(Mirl41Disturbances, SaveWithoutANameAsksAgain) {
  // With no name set, Enter has nothing to accept: the empty line answers the refusal, the dialog
  // asks again and Esc leaves it.
  t.keys.Key(keys::KeyEnter).Line("").Key(keys::KeyEsc);
  p.SaveDialog();
  EXPECT_TRUE(std::filesystem::is_empty(t.Host("c:\\mirl\\savers")));
  // The same start with no further key stops the run at the refusal, which leaves the message on
  // the screen to be read.
  t.keys.Key(keys::KeyEnter);
  EXPECT_THROW(p.SaveDialog(), KeysExhausted);
  EXPECT_EQ(t.Row(5), "Некоректное имя файла! Для продолженеия нажмите <Enter>.");
}

TEST_F(Mirl41Disturbances, BadNamesAreRefused) {
  // "name.dt1" is refused because the dialog adds the extension itself, and "toolongname" has
  // eleven letters where a DOS name holds eight. A refusal leaves SaveDialog as an error instead
  // of a second prompt.
  for (const char* bad : {"../x", "a b", "name.dt1", "toolongname", "*"}) {
    t.keys.Key("N").Line(bad);
    try {
      p.SaveDialog();
      ADD_FAILURE() << bad;
    } catch (const platform::RunTimeError& e) {
      EXPECT_EQ(e.code, platform::kErrBadFileNumber) << bad;
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(t.Host("c:\\mirl\\savers")));
}

TEST_F(Mirl41Disturbances, ShorterPeriodKeepsItsHours) {
  FillNumbered();
  p.disturbanceName = "d.dt1";
  // 12 is the new period, Enter saves under d.dt1, and the two empty lines answer the save's
  // message and the closing line about the period.
  t.keys.Line("12").Key(keys::KeyEnter).Line("").Line("");
  p.ChangePeriod();
  ASSERT_EQ(p.table.LastHour(), 12);
  for (int h = 0; h <= 12; ++h)
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(p.table(h, c), 10 * h + c);
  EXPECT_EQ(heatingdb::ReadDisturbanceFile("d.dt1").LastHour(), 12);
  EXPECT_FALSE(Exists("mirl.tmp"));
  EXPECT_EQ(t.Row(13), "Продолжительность расчетного периода для файла d.dt1 составляет 12  час.");
}

TEST_F(Mirl41Disturbances, LongerPeriodAddsZeroHoursEvenWhenNotSaved) {
  // Set before FillNumbered, which fills just the hours the table has.
  p.table = heatingdb::NewDisturbanceTable(12);
  FillNumbered();
  // The file on disk covers one hour and the table twelve, so a save that happened in spite of Esc
  // would show in its bytes.
  Put("d.dt1", ZeroFile(1));
  p.disturbanceName = "d.dt1";
  t.keys.Line("24").Key(keys::KeyEsc).Line("");
  p.ChangePeriod();
  ASSERT_EQ(p.table.LastHour(), 24);
  for (int h = 0; h <= 12; ++h) EXPECT_EQ(p.table(h, 7), 10 * h + 7);
  // Hours 0 to 12 are carried over; 13 to 24 did not exist before and must come up as zeros.
  for (int h = 13; h <= 24; ++h)
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(p.table(h, c), 0);
  EXPECT_EQ(File("d.dt1"), ZeroFile(1));  // Esc in the save dialog
  EXPECT_FALSE(Exists("mirl.tmp"));
}

TEST_F(Mirl41Disturbances, PeriodZeroChangesNothingAndLeavesNoTemporaryFile) {
  FillNumbered();
  // -3 and 1.5 are refused and asked again, 0 ends the dialog with the period as it was, and the
  // empty line answers the message about that.
  t.keys.Line("-3").Line("1.5").Line("0").Line("");
  p.ChangePeriod();
  EXPECT_EQ(p.table.LastHour(), 24);
  EXPECT_EQ(p.table(24, 7), 247);
  EXPECT_FALSE(Exists("mirl.tmp"));
  EXPECT_EQ(t.Row(8), "Введите новую продолжительность расчетного периода, час? 0");
  EXPECT_EQ(t.Row(9), "Продолжительность расчетного периода НЕ изменена!");
}

TEST_F(Mirl41Disturbances, TemporaryFileIsRemovedWhenTheSaveFails) {
  // The period is changed first and the save comes after it, so the refused name "a b" arrives
  // when the table already ends at hour 6. The error passes out of ChangePeriod; the shorter table
  // stays and the temporary file must still be removed on the way.
  t.keys.Line("6").Key("n").Line("a b");
  EXPECT_THROW(p.ChangePeriod(), platform::RunTimeError);
  EXPECT_EQ(p.table.LastHour(), 6);
  EXPECT_FALSE(Exists("mirl.tmp"));
}

TEST_F(Mirl41Disturbances, ScreenShowsTheCurrentFile) {
  p.disturbanceName = "zima.dt1";
  t.keys.Key(keys::KeyEsc);
  p.DisturbanceScreen();
  EXPECT_EQ(t.Row(5), "            ВЫПОЛНЯЕМЫЕ  РАБОТЫ ПО ФАЙЛУ БАЗЫ ДАННЫХ");
  EXPECT_EQ(t.Row(6), "                        (файл zima.dt1 )");
  EXPECT_EQ(t.Row(14), "                      <Esc> - выход");
  // Columns count from 1; column 23 is where "<Esc>" begins.
  EXPECT_EQ(t.ColourAt(14, 23), 10);
}

TEST_F(Mirl41Disturbances, CancelledLoadLeavesTheTable) {
  FillNumbered();
  p.disturbanceName = "zima.dt1";
  // A cancelled load still stores the typed "q", without an extension, as disturbanceName, while
  // the table keeps its cells. Code that uses the name has to reckon with that value.
  t.keys.Line("q");
  p.LoadDisturbances();
  EXPECT_EQ(p.disturbanceName, "q");
  EXPECT_EQ(p.table(24, 7), 247);
}

TEST_F(Mirl41Disturbances, AFileThatCannotBeReadLeavesTheTableAndItsName) {
  FillNumbered();
  Put("bad.dt1", "24\r\n1,2,3\r\n");
  p.disturbanceName = "zima.dt1";
  // "bad" is a file whose first row has three values instead of seven; "net" has no file at all.
  // In both cases the name may change only after the whole file has been read, or a later save
  // would go to the wrong file.
  for (const char* typed : {"bad", "net"}) {
    t.keys.Line(typed);
    EXPECT_THROW(p.LoadDisturbances(), platform::RunTimeError) << typed;
    EXPECT_EQ(p.table(24, 7), 247) << typed;
    EXPECT_EQ(p.disturbanceName, "zima.dt1") << typed;
  }
  EXPECT_EQ(File("bad.dt1"), "24\r\n1,2,3\r\n");
}

TEST_F(Mirl41Disturbances, LoadTakesTheNameWithoutItsBlanks) {
  Put("zima.dt1", ZeroFile(2));
  // The blanks are dropped before the extension is added, and below " q " counts as a cancel for
  // the same reason.
  t.keys.Line(" zima ").Line("");
  p.LoadDisturbances();
  EXPECT_EQ(p.disturbanceName, "zima.dt1");
  EXPECT_EQ(p.table.LastHour(), 2);
  t.keys.Line(" q ");
  p.LoadDisturbances();
  EXPECT_EQ(p.disturbanceName, "q");
}

TEST_F(Mirl41Disturbances, APeriodChangeThroughTheTemporaryFileKeepsEveryValue) {
  // Values as a user types them, in every column, through a shorter and a
  // longer period: the hours both periods have come back unchanged.
  const double typed[7] = {-23.4, 0.437, 1.25, 150.5, 12345.6, 17.25, 18.5};
  for (int h = 0; h <= 24; ++h)
    for (int c = 1; c <= 7; ++c) {
      char text[32];
      // Rounding to three decimals gives a short number such as "12345.840". A float read from so
      // few digits survives being written as text and read again, which is why the checks below
      // ask for equality and not for nearness.
      std::snprintf(text, sizeof text, "%.3f", typed[c - 1] + 0.01 * h);
      p.table(h, c) = std::strtof(text, nullptr);  // as the grid stores "-23.39"
    }
  const heatingdb::DisturbanceTable before = p.table;
  p.disturbanceName = "d.dt1";
  // Esc in the save dialog leaves d.dt1 unwritten, so the first change carries the values through
  // the temporary file alone. The second change ends with a save.
  t.keys.Line("12").Key(keys::KeyEsc).Line("");
  p.ChangePeriod();
  t.keys.Line("30").Key(keys::KeyEnter).Line("").Line("");
  p.ChangePeriod();
  ASSERT_EQ(p.table.LastHour(), 30);
  // Hours 13 to 24 held values before the cut to 12. They must return as zeros when the period
  // grows to 30, not as what they were.
  for (int h = 0; h <= 30; ++h)
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(p.table(h, c), h <= 12 ? before(h, c) : 0.0f) << h << "," << c;
  // And so does the saved file.
  const heatingdb::DisturbanceTable saved = heatingdb::ReadDisturbanceFile("d.dt1");
  for (int h = 0; h <= 12; ++h)
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(saved(h, c), before(h, c)) << h << "," << c;
  EXPECT_FALSE(Exists("mirl.tmp"));
}

}  // namespace
}  // namespace mirl41

namespace mirl41 {
namespace {

// Every damaged copy of the shipped disturbances is either loaded and saved
// back the same, or refused with the table and its name as they were, and a
// save then goes to that name, never over the damaged file.
TEST_F(Mirl41Disturbances, DamagedFilesAreRefusedAndNeverSavedOver) {
  t.InstallData("savers/zima23.dt1");
  const std::string shipped = File("zima23.dt1");
  int refused = 0;
  for (const mutants::Mutant& m : mutants::MutantsOf(shipped, true)) {
    Put("zima23.dt1", m.bytes);
    // A copy that loaded leaves its own table, name and file behind, so the starting state is set
    // up again for the next one.
    p.table = heatingdb::NewDisturbanceTable(24);
    FillNumbered();
    p.disturbanceName = "zima.dt1";
    const heatingdb::DisturbanceTable before = p.table;
    // No key is queued for the message after a load. A successful load therefore ends in
    // KeysExhausted and leaves code at 0, while a refusal brings its error code.
    t.keys.Line("zima23");
    int code = 0;
    try {
      p.LoadDisturbances();
    } catch (const KeysExhausted&) {
      // Loaded: the program waits at its "загружен" line.
    } catch (const platform::RunTimeError& e) {
      code = e.code;
    }
    if (code == 0) {
      EXPECT_EQ(p.disturbanceName, "zima23.dt1") << m.what;
      const heatingdb::DisturbanceTable loaded = p.table;
      t.keys.Key(keys::KeyEnter).Line("");
      p.SaveDialog();
      const heatingdb::DisturbanceTable back = heatingdb::ReadDisturbanceFile("zima23.dt1");
      // Fatal, because the loop below indexes loaded by the hours of back.
      ASSERT_EQ(back.LastHour(), loaded.LastHour()) << m.what;
      for (int h = 0; h <= back.LastHour(); ++h)
        for (int c = 1; c <= 7; ++c)
          EXPECT_NEAR(back(h, c), loaded(h, c), 1e-6 * std::fabs(loaded(h, c))) << m.what << " " << h << "," << c;
      continue;
    }
    ++refused;
    // Two refusals are accepted: data that does not read as numbers or ranges the loader takes,
    // and a file that ends too early. Another code stops the test.
    ASSERT_TRUE(code == platform::kErrBadData || code == platform::kErrInputPastEnd) << m.what << " " << code;
    EXPECT_EQ(p.disturbanceName, "zima.dt1") << m.what;
    EXPECT_EQ(p.table.rows, before.rows) << m.what;
    t.keys.Key(keys::KeyEnter).Line("");
    p.SaveDialog();
    EXPECT_EQ(File("zima23.dt1"), m.bytes) << m.what;
  }
  // Without a single refused copy the second half of the loop would have checked nothing.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace mirl41
