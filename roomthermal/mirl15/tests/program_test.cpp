// The whole program under its frame: start-up with the table, the menu, a
// walk through one calculation back to the menu program, and the errors.
#include "platform/cp866.h"
#include "roomthermal/mirl15/tests/screen_fixture.h"

namespace mirl15 {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::testing::ProgramStarted;

const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";
const char* kTable = "c:\\mirl\\datafail\\mirl151.dat";

class ProgramTest : public ScreenTest {
 public:
  void Handover() { t.WriteFile(kHandover, " 0             0 \r\n 0             0 \r\n1\r\n"); }
  void RunProgram() {
    // A fresh start, as a new process would have it (a run cut short by the
    // end of the keys may leave the picker's window set).
    platform::ViewPrintReset();
    platform::Color(7);
    Handover();
    RunUntilKeysEnd([] {
      Mirl15 program;
      frame::RunCalcProgram(program);
    });
  }
  void ExpectMenu() {
    EXPECT_EQ(t.Row(5), "РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ") << t.Dump();
    EXPECT_EQ(t.Row(6), "");
    EXPECT_EQ(t.Row(7), "В условиях свободной конвекции             - 1");
    EXPECT_EQ(t.Row(15), "При сжигании топлива                       - 9");
    EXPECT_EQ(t.Row(16), "От животных                                - 0");
    EXPECT_EQ(t.Row(17), "Пополнение базы данных по испар. веществам - В");
    EXPECT_EQ(t.Row(18), "");
    EXPECT_EQ(t.Row(19), "Выход - <Esc>");
    EXPECT_EQ(t.ColourAt(19, 1), 10);
    EXPECT_EQ(t.ColourAt(7, 1), 7);
  }
};

TEST_F(ProgramTest, MenuIgnoresOtherKeysAndTheCyrillicLetter) {
  t.keys.Key("a").Key("P").Key("\x82");  // CP866 "В"
  RunProgram();
  ExpectMenu();
  EXPECT_FALSE(std::filesystem::exists(t.Host(kHandover)));
}

TEST_F(ProgramTest, WalkThroughACalculationAndBackToTheMenuProgram) {
  // Key 3 with the defaults, Esc to the menu, Esc out.
  t.keys.Key("3");
  Keep(2);
  t.keys.Key(KeyEsc).Key(KeyEsc);
  Handover();
  Mirl15 program;
  const ProgramStarted launched = RunProgramToStart(program);
  EXPECT_EQ(launched.directory, "C:\\MIRL");
  EXPECT_EQ(launched.name, "mirl.exe");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n1\r\n");
}

TEST_F(ProgramTest, EveryMenuKeyOpensItsScreen) {
  struct Case {
    const char* key;
    int row;
    const char* text;
  } cases[] = {
      {"1", 1, "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ СВОБОДНОЙ КОНВЕКЦИИ"},
      {"2", 1, "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ ВЫНУЖДЕННОЙ КОНВЕКЦИИ"},
      {"3", 5, "ВЫДЕЛЕНИЕ ВОДОРОДА ПРИ ЗАРЯДКЕ АКKУМУЛЯТОРОВ"},
      {"4", 5, "ВЫДЕЛЕНИЕ РАСТВОРИТЕЛЕЙ ПРИ ВЫСЫХАНИИ ЛАКОКРАСОЧНЫХ ПОКРЫТИЙ"},
      {"5", 5, "   ВЫДЕЛЕНИЕ ГАЗОВ И ПАРОВ ЧЕРЕЗ НЕПЛОТНОСТИ АППАРАТУРЫ И ТРУБОПРОВОДОВ"},
      {"6", 5, "ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ ПЕРЕКАЧИВАНИИ НАСОСАМИ"},
      {"7", 5, "ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ РАБОТЕ ДИЗЕЛЕЙ"},
      {"8", 5, "ВЫДЕЛЕНИЕ ВРЕДНОСТЕЙ ПРИ РАБОТЕ КАРБЮРАТОРНЫХ ДВИГАТЕЛЕЙ"},
      {"9", 5, "ВЫДЕЛЕНИЕ ПРОДУКТОВ СГОРАНИЯ ТОПЛИВА"},
      {"b", 2, "  Ввод и коректирование теплофизических характеристик испаряющихся веществ"},
      {"B", 2, "  Ввод и коректирование теплофизических характеристик испаряющихся веществ"},
  };
  for (const Case& c : cases) {
    t.keys.Key(c.key);
    RunProgram();
    EXPECT_EQ(t.Row(c.row), c.text) << c.key << t.Dump();
  }
  t.keys.Key("0");
  RunProgram();
  EXPECT_TRUE(ScreenHas("ВЫДЕЛЕНИЕ ТЕПЛОТЫ, ВЛАГИ И УГЛЕКИСЛОГО ГАЗА ЖИВОТНЫМИ И ПТИЦЕЙ")) << t.Dump();
}

TEST_F(ProgramTest, MissingTableIsReportedAndTheHelpStillWorks) {
  std::filesystem::remove(t.Host(kTable));
  RunProgram();
  EXPECT_TRUE(ScreenHas("Файл не найден! Для продолжения нажмите Enter.")) << t.Dump();
  t.keys.Key(KeyEnter).Key("0");
  RunProgram();
  EXPECT_TRUE(ScreenHas("ВЫДЕЛЕНИЕ ТЕПЛОТЫ, ВЛАГИ И УГЛЕКИСЛОГО ГАЗА ЖИВОТНЫМИ И ПТИЦЕЙ")) << t.Dump();
  // The editor shows the single empty record.
  t.keys.Key(KeyEnter).Key("b");
  RunProgram();
  EXPECT_EQ(t.Row(3), "Всего записей  1");
}

TEST_F(ProgramTest, DamagedTableKeepsTheCompleteRecords) {
  t.WriteFile(kTable, " 3\r\nA\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\nB\r\n1\r\n");
  RunProgram();
  EXPECT_TRUE(ScreenHas("Ошибка в файле данных! Для продолжения нажмите Enter.")) << t.Dump();
  t.keys.Key(KeyEnter).Key("b");
  RunProgram();
  EXPECT_EQ(t.Row(3), "Всего записей  1");
  EXPECT_EQ(t.Row(7).rfind("  1│A ", 0), 0u) << t.Row(7);
}

TEST_F(ProgramTest, NameWithACommaSurvivesASaveAndTheNextStart) {
  const std::string fields = "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n";
  t.WriteFile(kTable, " 3\r\nA" + fields + "\"Ацетон, тех.\""_cp + fields + "C" + fields);
  t.keys.Key("b").Key(KeyEsc).Key(KeyEnter);
  RunProgram();
  ExpectMenu();
  EXPECT_EQ(t.ReadFile(kTable), " 3\r\nA" + fields + "\"Ацетон, тех.\""_cp + fields + "C" + fields);
  t.keys.Key("b").Key(platform::keys::KeyEnd);
  RunProgram();
  EXPECT_EQ(t.Row(3), "Всего записей  3") << t.Dump();
  EXPECT_EQ(t.Row(7).rfind("  3│C ", 0), 0u) << t.Row(7);
}

TEST_F(ProgramTest, DamagedTableIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string fields = "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n";
  const std::string damaged = " 99999\r\nA" + fields + "B" + fields;
  t.WriteFile(kTable, damaged);
  // The message, the two records kept; the save asks again, and Esc leaves
  // the file as it was.
  t.keys.Key(KeyEnter).Key("b").Key(KeyEsc).Key(KeyEnter);
  RunProgram();
  EXPECT_EQ(t.Row(3), "Всего записей  2") << t.Dump();
  EXPECT_EQ(t.Row(15), "Файл данных поврежден! Заменить его? Да- <Enter> ; Нет- <Esc>.") << t.Dump();
  EXPECT_EQ(t.ColourAt(15, 1), 12);
  t.keys.Key(KeyEnter).Key("b").Key(KeyEsc).Key(KeyEnter).Key(KeyEsc);
  RunProgram();
  ExpectMenu();
  EXPECT_EQ(t.ReadFile(kTable), damaged);
  // Enter there writes the records the table holds.
  t.keys.Key(KeyEnter).Key("b").Key(KeyEsc).Key(KeyEnter).Key(KeyEnter);
  RunProgram();
  ExpectMenu();
  EXPECT_EQ(t.ReadFile(kTable), " 2\r\nA" + fields + "B" + fields);
}

TEST_F(ProgramTest, MissingHelpFileResumesOnTheWholeScreen) {
  std::filesystem::remove(t.Host("c:\\mirl\\helps\\help14.txt"));
  t.keys.Key("4");
  Keep(4);
  t.keys.Key(KeyEnter);
  RunProgram();
  ExpectMenu();
  EXPECT_EQ(t.Row(23), "");
}

TEST_F(ProgramTest, DivisionByZeroWithoutADiffusionCoefficient) {
  // A record without D anywhere near its molar mass: D = 0, and the Schmidt
  // number divides by zero; the message, then the menu.
  t.WriteFile(kTable, " 1\r\nX\r\n 100\r\n 1000\r\n 50\r\n 0\r\n 0\r\n 0\r\n 0\r\n 5\r\n");
  t.keys.Key("1").Key(KeyEsc);
  Keep(7);
  t.keys.Key("1");
  Keep(1);
  RunProgram();
  EXPECT_TRUE(ScreenHas("Деление на ноль!")) << t.Dump();
}

}  // namespace
}  // namespace mirl15
