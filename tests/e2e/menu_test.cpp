// The menu program as a user sees it in a terminal.
#include <gtest/gtest.h>

#include "tests/e2e/suite.h"

namespace {

using e2e::Suite;

const char* kMainTitle = "     РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ";
const char* kHandover = "mirl/datafail/mirl.dat";

// The wait for the title comes first because the Row checks below read the screen once, without
// waiting. A failed ASSERT_TRUE returns from this helper alone, so the calling test carries on
// after it.
void ExpectMainMenu(const Suite& s) {
  ASSERT_TRUE(s.WaitForRow(5, kMainTitle)) << s.Dump();
  EXPECT_EQ(s.Row(7), "Раздел теплотехники помещения      - 1");
  EXPECT_EQ(s.Row(8), "Раздел вентиляции                  - 2");
  EXPECT_EQ(s.Row(9), "Раздел теплоснабжения              - 3");
  EXPECT_EQ(s.Row(10), "Раздел отопления                   - 4");
  EXPECT_EQ(s.Row(11), "Pаздел кондиционирования           - 5");
  EXPECT_EQ(s.Row(12), "Раздел газоснабжения               - 6");
  EXPECT_EQ(s.Row(13), "Раздел теплогенерирующих установок - 7");
  EXPECT_EQ(s.Row(15), "Выход - <Esc>");
  EXPECT_EQ(s.Row(17), "Для выбора режима работы нажмите соответствующую клавишу");
}

TEST(MenuE2E, MainMenuAndEscLeavesNoHandover) {
  Suite s;
  s.Start();
  ExpectMainMenu(s);
  // The exit line is bright green, the prompt under it light grey again.
  EXPECT_NE(s.RowWithColours(15).find("\x1b[92m"), std::string::npos) << s.RowWithColours(15);
  s.Key("Escape");
  // The pane outlives its program because Start sets remain-on-exit; without that there would be
  // no pane left to ask whether it is dead.
  ASSERT_TRUE(s.WaitEnded()) << s.Dump();
  EXPECT_FALSE(std::filesystem::exists(s.File(kHandover)));
}

TEST(MenuE2E, SubMenusOpenAndEscReturns) {
  // Title and first item are compared with whole rows, so their leading blanks count.
  struct Case {
    const char* key;
    int row;
    const char* title;
    const char* firstItem;
  };
  // Sections 6 and 7 stand in the main menu but have no row here: their keys open nothing, as
  // IgnoredKeysDoNothing expects.
  const Case cases[] = {
      {"1", 5, "   ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ПОМЕЩЕНИЙ",
       "   Теплотехнические характеристики ограждающих конструкций   - 1"},
      {"2", 5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ", "   Воздухообмен                 - 1"},
      {"3", 5, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ", "   Потребители теплоты          - 1"},
      {"4", 5, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ОТОПЛЕНИЯ", "   Стационарный тепловой режим зданий     - 1"},
      {"5", 5, "           РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ",
       "   Подбор воздухонагревателей центральных кондиционеров КТЦ - 1"},
  };
  Suite s;
  s.Start();
  ExpectMainMenu(s);
  // One session serves all cases, so each Esc has to bring the main menu back before the next key
  // is sent.
  for (const Case& c : cases) {
    s.Key(c.key);
    ASSERT_TRUE(s.WaitForRow(c.row, c.title)) << c.key << "\n" << s.Dump();
    EXPECT_EQ(s.Row(7), c.firstItem);
    s.Key("Escape");
    ExpectMainMenu(s);
  }
}

TEST(MenuE2E, IgnoredKeysDoNothing) {
  Suite s;
  s.Start();
  ExpectMainMenu(s);
  // Nothing is checked after the single keys. That they did nothing shows in the next step, where
  // "2" still opens the ventilation section from the main menu.
  s.Key("6");
  s.Key("7");
  s.Key("F1");
  s.Key("Up");
  s.Key("2");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
  // The same idea inside the sub-menu: had one of these keys opened a screen, the single Esc below
  // would not lead back to the main menu.
  for (const char* k : {"4", "9", "0", "F5", "PageDown"}) s.Key(k);
  s.Key("Escape");
  ExpectMainMenu(s);
}

TEST(MenuE2E, MissingProgramShowsTheSubMenuAgain) {
  Suite s;
  // Removed before the start, while the drive belongs to this test alone; other tests lay out
  // their own copy.
  std::filesystem::remove(s.File("mirl/objekts/mirl28.obj"));
  s.Start();
  ExpectMainMenu(s);
  s.Key("2");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
  s.Key("8");
  // One Esc reaches the main menu only if the sub-menu was showing again after the failed start of
  // item 8.
  s.Key("Escape");
  ExpectMainMenu(s);
  EXPECT_FALSE(std::filesystem::exists(s.File(kHandover)));
}

TEST(MenuE2E, HandoverFileOpensItsSection) {
  Suite s;
  // The third line picks the section: 5 opens air conditioning directly, without the main menu.
  // The file is used once and is gone when the section shows.
  s.WriteFile(kHandover, " 0             0 \r\n 0             0 \r\n5\r\n");
  s.Start();
  ASSERT_TRUE(s.WaitForRow(5, "           РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ")) << s.Dump();
  EXPECT_FALSE(std::filesystem::exists(s.File(kHandover)));
  s.Key("Escape");
  ExpectMainMenu(s);
}

TEST(MenuE2E, ShortHandoverFileStaysInPlace) {
  Suite s;
  // With a single line there is no third line to read, so the 2 does not open section 2 and the
  // file keeps its bytes.
  s.WriteFile(kHandover, "2\r\n");
  s.Start();
  ExpectMainMenu(s);
  EXPECT_EQ(s.ReadFile(kHandover), "2\r\n");
}

TEST(MenuE2E, UnknownCodeShowsMainMenuAndDeletesTheFile) {
  Suite s;
  // Complete in form, but 7 has no sub-menu: unlike the short file, this one is deleted although
  // the main menu comes up.
  s.WriteFile(kHandover, " 0             0 \r\n 0             0 \r\n7\r\n");
  s.Start();
  ExpectMainMenu(s);
  EXPECT_FALSE(std::filesystem::exists(s.File(kHandover)));
}

}  // namespace
