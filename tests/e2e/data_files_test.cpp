// The catalogues through the real programs: a table loaded and saved unchanged
// is the same file, and a damaged one is reported and never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/cp866.h"
#include "tests/e2e/suite.h"

namespace {

using e2e::Suite;

const char* const kSubstances = "mirl/datafail/mirl151.dat";
const char* const kFans = "mirl/datafail/mirlilor.dat";
const char* const kDamaged = "Ошибка в файле данных! Для продолжения нажмите Enter.";

// From the menu of section 1 into mirl15.
bool OpenSubstances(Suite& s) {
  s.Key("6");
  return s.WaitFor("РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(DataFilesE2E, SubstanceTableKeepsEveryRecordThroughItsSaves) {
  Suite s;
  if (!std::filesystem::exists(s.File("mirl/objekts/mirl15.obj"))) GTEST_SKIP();
  // Record 7 named with a comma, in quotes, as the item rule reads it.
  const std::string quoted = Replaced(s.ReadFile(kSubstances), platform::ToCp866("\r\nАцетон\r\n"),
                                      platform::ToCp866("\r\n\"Ацетон, тех.\"\r\n"));
  s.WriteFile(kSubstances, quoted);
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("1");
  ASSERT_TRUE(OpenSubstances(s)) << s.Dump();
  // The editor, Esc, and Enter to save: the file is written back as it was.
  s.Key("B");
  ASSERT_TRUE(s.WaitFor("Всего записей  25")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("Сохранить изменения? Да- <Enter> ; Нет- <Esc>.")) << s.Dump();
  s.Key("Enter");
  ASSERT_TRUE(s.WaitForRow(5, "РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ")) << s.Dump();
  EXPECT_EQ(s.ReadFile(kSubstances), quoted);
  // Started again, the program reads all 25 records without a word.
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ПОМЕЩЕНИЙ")) << s.Dump();
  ASSERT_TRUE(OpenSubstances(s)) << s.Dump();
  EXPECT_FALSE(s.WaitFor(kDamaged, 500)) << s.Dump();
  s.Key("B");
  ASSERT_TRUE(s.WaitFor("Всего записей  25")) << s.Dump();
  s.Key("Escape");
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ")) << s.Dump();

  // A count line out of range: the message, every record kept, and a save
  // the user declines at the question about the damaged file leaves it.
  const std::string damaged = Replaced(quoted, " 25\r\n", " 99999\r\n");
  s.WriteFile(kSubstances, damaged);
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ПОМЕЩЕНИЙ")) << s.Dump();
  s.Key("6");
  ASSERT_TRUE(s.WaitFor(kDamaged)) << s.Dump();
  s.Key("Enter");
  ASSERT_TRUE(s.WaitForRow(5, "РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ")) << s.Dump();
  s.Key("B");
  ASSERT_TRUE(s.WaitFor("Всего записей  25")) << s.Dump();
  s.Key("Escape");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Файл данных поврежден! Заменить его? Да- <Enter> ; Нет- <Esc>.")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ")) << s.Dump();
  EXPECT_EQ(s.ReadFile(kSubstances), damaged);
}

TEST(DataFilesE2E, FanCatalogueWithoutACountIsReportedAndKept) {
  Suite s;
  if (!std::filesystem::exists(s.File("mirl/objekts/mirl25.obj"))) GTEST_SKIP();
  const std::string damaged = Replaced(s.ReadFile(kFans), " 30\r\n", "x\r\n");
  s.WriteFile(kFans, damaged);
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("2");
  s.Key("5");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЕЛЕМЕНТОВ ВЫТЯЖНЫХ СИСТЕМ")) << s.Dump();
  // The fan menu (8), then what opens its editor and saves (8, Enter), twice:
  // the menu does not open and the file stays as it was.
  for (int i = 0; i < 2; ++i) {
    s.Key("8");
    ASSERT_TRUE(s.WaitFor(kDamaged)) << s.Dump();
    s.Key("8");
    s.Key("Enter");
    // The message stands below the menu until Enter.
    ASSERT_TRUE(s.WaitForRow(19, "")) << s.Dump();
    EXPECT_EQ(s.Row(5), "      РАСЧЕТ ЕЛЕМЕНТОВ ВЫТЯЖНЫХ СИСТЕМ") << s.Dump();
    EXPECT_EQ(s.ReadFile(kFans), damaged);
  }
}

}  // namespace
