/*
 * Drives the whole menu program with scripted keys and checks what it leaves behind: the screen,
 * the hand-over file, the current directory, the started program and the exit status. Each test
 * builds a TestSystem, prepares files and keys on it, and only then calls RunMenu, which turns the
 * three ways a run can stop into an Outcome. When the script runs out the screen stays as the menu
 * left it, so the rows can be compared afterwards.
 */
#include "menu/mirl/mirl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace mirl {
namespace {

using platform::testing::KeysExhausted;
using platform::testing::ProgramStarted;
using platform::testing::TestSystem;
namespace keys = platform::keys;

const char* const kFile = "c:\\mirl\\datafail\\mirl.dat";
// The two lines of numbers that stand ahead of the section code. A test adds the code and a line
// end to get a complete record.
const std::string kRecord = " 0             0 \r\n 0             0 \r\n";

bool HandoverExists(const TestSystem& t) { return std::filesystem::exists(t.Host(kFile)); }

// Runs the menu program with the scripted keys: its status when it ended,
// the program it started, or nothing when the keys ran out (the screen then
// shows where it waits).
struct Outcome {
  std::optional<int> status;
  std::optional<ProgramStarted> started;
};
Outcome RunMenu() {
  Outcome o;
  MenuProgram p;
  try {
    // The trap in Run catches RunTimeError only, so a program start or the end of the script
    // passes through it as an exception and leaves status empty.
    o.status = p.Run();
  } catch (const ProgramStarted& s) {
    o.started = s;
  } catch (const KeysExhausted&) {
  }
  return o;
}

// Expected rows carry no trailing blanks: the menu prints one after the 1 of row 7 and after the 2
// of row 8, and neither appears here.
void ExpectMainMenu(const TestSystem& t) {
  EXPECT_EQ(t.Row(5), "     РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ") << t.Dump();
  EXPECT_EQ(t.Row(6), "");
  EXPECT_EQ(t.Row(7), "Раздел теплотехники помещения      - 1");
  EXPECT_EQ(t.Row(8), "Раздел вентиляции                  - 2");
  EXPECT_EQ(t.Row(9), "Раздел теплоснабжения              - 3");
  EXPECT_EQ(t.Row(10), "Раздел отопления                   - 4");
  EXPECT_EQ(t.Row(11), "Pаздел кондиционирования           - 5");
  EXPECT_EQ(t.Row(12), "Раздел газоснабжения               - 6");
  EXPECT_EQ(t.Row(13), "Раздел теплогенерирующих установок - 7");
  EXPECT_EQ(t.Row(14), "");
  EXPECT_EQ(t.Row(15), "Выход - <Esc>");
  EXPECT_EQ(t.Row(16), "");
  EXPECT_EQ(t.Row(17), "Для выбора режима работы нажмите соответствующую клавишу");
  EXPECT_EQ(t.Row(18), "");
}

TEST(Mirl, MainMenuRowsAndColours) {
  TestSystem t;
  RunMenu();
  ExpectMainMenu(t);
  // The first two section lines end with a blank.
  EXPECT_EQ(t.system.screen.At(7, 39).ch, ' ');
  EXPECT_EQ(t.ColourAt(7, 1), 7);
  EXPECT_EQ(t.ColourAt(15, 1), 10);
  // The exit line is 13 characters long, so columns 1 and 13 are its two ends.
  EXPECT_EQ(t.ColourAt(15, 13), 10);
  EXPECT_EQ(t.ColourAt(17, 1), 7);
  EXPECT_EQ(platform::CurrentColor(), 7);
}

// The missing file sends StartUp into the trap before it has changed the directory. The trap
// deletes the file it has just rewritten, changes the directory itself and goes on to the menus
// without a second StartUp.
TEST(Mirl, NoHandoverShowsTheMainMenuAndLeavesNoFile) {
  TestSystem t;
  RunMenu();
  ExpectMainMenu(t);
  EXPECT_FALSE(HandoverExists(t));
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\OBJEKTS");
}

TEST(Mirl, EscInTheMainMenuEndsWithoutAHandoverFile) {
  TestSystem t;
  // Starting in another directory shows that the program itself moves to OBJEKTS.
  platform::ChDir("c:\\mirl");
  t.keys.Key(keys::KeyEsc);
  Outcome o = RunMenu();
  EXPECT_EQ(o.status, 0);
  EXPECT_FALSE(HandoverExists(t));
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\OBJEKTS");
}

struct SubMenu {
  const char* key;
  int titleColumn;
  const char* title;
  std::vector<const char*> items;
  const char* exitLine;
};

// A copy of the texts in mirl.cpp, kept apart from its table: a changed menu line must be changed
// in both places, leading blanks included.
const SubMenu kSubMenus[] = {
    {"1", 1, "   ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ПОМЕЩЕНИЙ",
     {"   Теплотехнические характеристики ограждающих конструкций   - 1",
      "   Теплопотери помещения                                     - 2",
      "   Теплопоступления от оборудования в помещении              - 3",
      "   Другие теплопоступления в помещении                       - 4",
      "   Влаговыделения                                            - 5",
      "   Расчет выделения вредных веществ                          - 6"},
     "   Выход - <Esc>"},
    {"2", 1, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ",
     {"   Воздухообмен                 - 1", "   Воздухораспределители        - 2",
      "   Воздушно-тепловые завесы     - 3", "   Воздушные души               - 4",
      "   Вытяжные системы             - 5", "   Приточные системы            - 6",
      "   Аэрация                      - 7", "   Аеродинамика вентсистем      - 8",
      "   Oчистные устройства          - 9", "   Pассеивание вредных выбросов - 0"},
     "Выход - <Esc>"},
    {"3", 1, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ",
     {"   Потребители теплоты          - 1", "   Теплоснабжение калориферов   - 2",
      "   Тепловые сети                - 3", "   Элементы теплотрас           - 4",
      "   Режимы регулирования         - 5", "   Тепловые пункты              - 6",
      "   Технологическое оборудование - 7"},
     "Выход - <Esc>"},
    {"4", 1, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ОТОПЛЕНИЯ",
     {"   Стационарный тепловой режим зданий     - 1", "   Нестационарный тепловой режим зданий   - 2",
      "   Гидравлический режим системы отопления - 3", "   Выбор оборудования системы отопления   - 4",
      "   Тепловые пункты              - 5"},
     "Выход - <Esc>"},
    {"5", 10, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ",
     {"   Подбор воздухонагревателей центральных кондиционеров КТЦ - 1",
      "   Подбор оросительных камер центральных кондиционеров КТЦ  - 2"},
     "Выход - <Esc>"},
};

TEST(Mirl, TheFiveSubMenus) {
  for (const SubMenu& m : kSubMenus) {
    TestSystem t;
    t.keys.Key(m.key);
    RunMenu();
    // Section 5 has its title at column 10, so 9 blanks come before the 2 that the title itself
    // begins with.
    EXPECT_EQ(t.Row(5), std::string(m.titleColumn - 1, ' ') + m.title) << m.key;
    EXPECT_EQ(t.Row(6), "") << m.key;
    // Items start on row 7. The ten of section 2 fill rows 7 to 16, which puts the empty row at 17
    // and the exit line at 18.
    int row = 7;
    for (const char* item : m.items) EXPECT_EQ(t.Row(row++), item) << m.key;
    EXPECT_EQ(t.Row(row++), "") << m.key;
    EXPECT_EQ(t.Row(row), m.exitLine) << m.key;
    // Column 4 holds a letter in both forms of the exit line, the one indented by three blanks and
    // the one that starts at column 1.
    EXPECT_EQ(t.ColourAt(row, 4), 10) << m.key;
    EXPECT_EQ(platform::CurrentColor(), 7) << m.key;
    EXPECT_EQ(t.Row(row + 1), "") << m.key;
  }
}

TEST(Mirl, EscInASubMenuShowsTheMainMenu) {
  for (const SubMenu& m : kSubMenus) {
    TestSystem t;
    t.keys.Key(m.key).Key(keys::KeyEsc);
    RunMenu();
    ExpectMainMenu(t);
  }
}

TEST(Mirl, EveryProgramStartsWithItsCode) {
  struct Case {
    const char* section;
    const char* key;
    const char* program;
  };
  // One case for each item in mirl.cpp that names a program; an item that gains a program needs a
  // line here.
  const Case cases[] = {
      {"1", "6", "mirl15.obj"}, {"2", "1", "mirl21.obj"}, {"2", "2", "mirl22.obj"},
      {"2", "3", "mirl23.obj"}, {"2", "5", "mirl25.obj"}, {"2", "6", "mirl26.obj"},
      {"2", "7", "mirl27.obj"}, {"2", "8", "mirl28.obj"}, {"3", "1", "mirl35.obj"},
      {"3", "3", "mirl31.obj"}, {"3", "5", "mirl34.obj"}, {"3", "6", "mirl33.obj"},
      {"4", "2", "mirl41.obj"}, {"5", "1", "mirl50.obj"}, {"5", "2", "mirl51.obj"},
  };
  for (const Case& c : cases) {
    TestSystem t;
    t.keys.Key(c.section).Key(c.key);
    Outcome o = RunMenu();
    // An assertion that stops the test, because the next lines read through the optional.
    ASSERT_TRUE(o.started) << c.program;
    EXPECT_EQ(o.started->name, c.program);
    EXPECT_EQ(o.started->directory, "C:\\MIRL\\OBJEKTS");
    // The last line of the record is the section, not the item key: keys 2 and 8 leave a 2 there.
    EXPECT_EQ(t.ReadFile(kFile), kRecord + c.section + "\r\n") << c.program;
  }
}

TEST(Mirl, KeysWithoutAProgramAreIgnored) {
  TestSystem t;
  // 6 and 7 are printed in the main menu, but IsSection accepts only 1 to 5.
  t.keys.Key("6").Key("7").Key("0").Key("a").Key(keys::KeyDown).Idle(2);
  // 2 opens a sub-menu in which 4, 9 and 0 are lines without a program, so the menu gives them no
  // key.
  t.keys.Key("2").Key("4").Key("9").Key("0").Key(keys::KeyPgDn).Key("x");
  Outcome o = RunMenu();
  EXPECT_FALSE(o.started);
  EXPECT_FALSE(o.status);
  EXPECT_EQ(t.Row(5), "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ");
  EXPECT_FALSE(HandoverExists(t));

  TestSystem t2;
  t2.keys.Key("1").Key("1").Key("5").Key(keys::KeyEsc).Key("4").Key("1").Key("5");
  o = RunMenu();
  EXPECT_FALSE(o.started);
  EXPECT_EQ(t2.Row(5), "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ОТОПЛЕНИЯ");
}

// The failed start leaves the menu loop as an error. The trap removes the hand-over file, and
// since code_ still holds 2, Menus opens the same section again.
TEST(Mirl, MissingProgramShowsTheSubMenuAgainAndLeavesNoFile) {
  TestSystem t;
  std::filesystem::remove(t.Host("c:\\mirl\\objekts\\mirl28.obj"));
  t.keys.Key("2").Key("8");
  Outcome o = RunMenu();
  EXPECT_FALSE(o.started);
  EXPECT_EQ(t.Row(5), "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ");
  // Item 8 stands on row 14, seven rows below the first item.
  EXPECT_EQ(t.Row(14), "   Аеродинамика вентсистем      - 8");
  EXPECT_FALSE(HandoverExists(t));
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\OBJEKTS");

  // The trap stays in force: another program of the same sub-menu starts,
  // and Esc there still leads to the main menu.
  TestSystem t2;
  std::filesystem::remove(t2.Host("c:\\mirl\\objekts\\mirl28.obj"));
  // Two failures in a row, then a program that is there.
  t2.keys.Key("2").Key("8").Key("8").Key("1");
  o = RunMenu();
  ASSERT_TRUE(o.started);
  EXPECT_EQ(o.started->name, "mirl21.obj");

  TestSystem t3;
  std::filesystem::remove(t3.Host("c:\\mirl\\objekts\\mirl50.obj"));
  // Here code_ comes from the file and not from a key, and it must still bring section 5 back
  // after the failed start.
  t3.WriteFile(kFile, kRecord + "5\r\n");
  t3.keys.Key("1").Key(keys::KeyEsc);
  RunMenu();
  ExpectMainMenu(t3);
  EXPECT_FALSE(HandoverExists(t3));
}

TEST(Mirl, HandedOverSectionOpensAtOnce) {
  TestSystem t;
  t.WriteFile(kFile, kRecord + "5\r\n");
  RunMenu();
  EXPECT_EQ(t.Row(5), "           РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ");
  EXPECT_FALSE(HandoverExists(t));

  TestSystem t2;
  t2.WriteFile(kFile, kRecord + "5\r\n");
  // Esc in a section opened from the file leads on to the main menu, though that menu was never
  // shown before.
  t2.keys.Key(keys::KeyEsc);
  RunMenu();
  ExpectMainMenu(t2);
}

TEST(Mirl, ShortHandoverFileShowsTheMainMenuAndStays) {
  TestSystem t;
  // The 2 stands where the first number of the record belongs, so it is not taken for a section
  // code; the read runs past the end and the trap leaves the file alone.
  t.WriteFile(kFile, "2\r\n");
  RunMenu();
  ExpectMainMenu(t);
  EXPECT_EQ(t.ReadFile(kFile), "2\r\n");
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\OBJEKTS");
}

TEST(Mirl, OtherCodesShowTheMainMenuAndTheFileIsGone) {
  // All four records are complete, so they are read and removed, but IsSection refuses the codes:
  // 7 and 0 lie outside 1 to 5, the other two are longer than one character.
  for (const char* code : {"7", "proekt.dt2", "0", "22"}) {
    TestSystem t;
    t.WriteFile(kFile, kRecord + code + "\r\n");
    RunMenu();
    ExpectMainMenu(t);
    EXPECT_FALSE(HandoverExists(t)) << code;
  }
}

// StartUp turns the bad-data error into the one for a short file, which the trap answers without
// touching the file.
TEST(Mirl, UnreadableHandoverFileShowsTheMainMenuAndStays) {
  TestSystem t;
  // Not a number where the record has one: read as a short record.
  t.WriteFile(kFile, "x 0\r\n");
  RunMenu();
  ExpectMainMenu(t);
  EXPECT_EQ(t.ReadFile(kFile), "x 0\r\n");
}

TEST(Mirl, OtherErrorsEndTheMenuProgramWithOneLineOnStandardError) {
  // The menu ends without a word on its screen; the line on the standard error
  // says what is missing.
  struct Case {
    const char* what;
    // Applied after the test system is set up and before the menu runs.
    void (*damage)(TestSystem&);
    const char* line;
  };
  const Case cases[] = {
      {"no datafail", [](TestSystem& t) { std::filesystem::remove_all(t.Host("c:\\mirl\\datafail")); },
       "mirl: нет каталога C:\\MIRL\\DATAFAIL.\n"},
      {"mirl.dat a directory",
       [](TestSystem& t) { std::filesystem::create_directory(t.Host(kFile)); },
       "mirl: C:\\MIRL\\DATAFAIL\\MIRL.DAT не является файлом.\n"},
  };
  for (const Case& c : cases) {
    TestSystem t;
    c.damage(t);
    ::testing::internal::CaptureStderr();
    Outcome o = RunMenu();
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(o.status) << c.what;
    // The status is the code of the error that ended the run; the test asks only that it is not 0.
    EXPECT_NE(*o.status, 0) << c.what;
    EXPECT_EQ(err, c.line) << c.what;
  }
}

}  // namespace
}  // namespace mirl
