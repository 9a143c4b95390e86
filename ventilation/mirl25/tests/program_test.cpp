// The whole program under its frame: the menu, a walk through one
// calculation back to the menu program, and the errors the trap answers.
#include <filesystem>

#include "ventilation/mirl25/mirl25.h"
#include "ventilation/mirl25/tests/screen_fixture.h"

namespace mirl25 {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::testing::ProgramStarted;

const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";

class ProgramTest : public ScreenTest {
 public:
  void Handover() { t.WriteFile(kHandover, " 0             0 \r\n 0             0 \r\n2\r\n"); }
  void RunProgram() {
    Handover();
    RunUntilKeysEnd([] {
      Mirl25 p;
      frame::RunCalcProgram(p);
    });
  }
  void ExpectMenu() {
    EXPECT_EQ(t.Row(5), "      РАСЧЕТ ЕЛЕМЕНТОВ ВЫТЯЖНЫХ СИСТЕМ") << t.Dump();
    EXPECT_EQ(t.Row(7), "Воздуховод равномерного всасывания                - 1");
    EXPECT_EQ(t.Row(14), "Вентиляторы                                       - 8");
    EXPECT_EQ(t.Row(16), "Минимальная скорость воздуха для систем аспирации - 0");
    EXPECT_EQ(t.Row(18), "Выход - <Esc>");
    EXPECT_EQ(t.ColourAt(18, 1), 10);
  }
};

TEST_F(ProgramTest, WalkThroughTheFumeCupboardAndBackToTheVentilationMenu) {
  Key("7").Keep(4).Type("1").Type(".5");
  Key(KeyEsc).Key(KeyEsc);
  Handover();
  Mirl25 p;
  const ProgramStarted launched = RunProgramToStart(p);
  EXPECT_EQ(launched.directory, "C:\\MIRL");
  EXPECT_EQ(launched.name, "mirl.exe");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n2\r\n");
}

TEST_F(ProgramTest, EveryItemOpensItsScreenAndEscReturns) {
  // Keys in the order of the menu; each screen left with Esc at its first key
  // question or its result.
  Key("1").Keep(5 + 2 + 1 + 1).Key(KeyEsc);  // duct: three pages, the hole area, result
  Key("2").Keep(7).Key(KeyEsc);
  Key("3").Keep(5).Key(KeyEsc);
  Key("4").Keep(7).Keep(1).Key(KeyEsc);
  Key("5").Key(KeyEsc);                      // rim: Esc at the type list
  Key("6").Keep(9).Keep(1).Key(KeyEsc);      // side: Esc at the scheme list
  Key("7").Keep(6).Key(KeyEsc);
  Key("8").Key(KeyEsc);
  Key("9").Keep(7).Keep(1).Key("1").Key(KeyEsc);
  Key("0").Keep(4).Key(KeyEsc).Key(KeyEsc);
  Key("x").Key(platform::keys::KeyDown);
  RunProgram();
  ExpectMenu();
  EXPECT_FALSE(std::filesystem::exists(t.Host(kHandover)));
}

TEST_F(ProgramTest, MissingCatalogueIsReportedAndTheMenuFollows) {
  std::filesystem::remove(t.Host("c:\\mirl\\datafail\\mirlilor.dat"));
  Key("8");
  RunProgram();
  EXPECT_TRUE(ScreenHas("Файл не найден! Для продолжения нажмите Enter.")) << t.Dump();
  Key("8").Key(KeyEnter);
  RunProgram();
  ExpectMenu();
}

TEST_F(ProgramTest, DamagedCatalogueIsReportedAndNeverSavedOver) {
  // A first line with no number, and one announcing 3 of the 30 fans: the
  // message, then the main menu; the editor's save (8, Enter) never runs.
  const char* kCatalogue = "c:\\mirl\\datafail\\mirlilor.dat";
  const std::string shipped = t.ReadFile(kCatalogue);
  for (const std::string first : {"x", " 3"}) {
    const std::string damaged = first + shipped.substr(shipped.find("\r\n"));
    t.WriteFile(kCatalogue, damaged);
    Key("8");
    RunProgram();
    EXPECT_TRUE(ScreenHas("Ошибка в файле данных! Для продолжения нажмите Enter.")) << first << t.Dump();
    Key("8").Key("8").Key(KeyEnter).Key(KeyEnter);
    RunProgram();
    ExpectMenu();
    EXPECT_EQ(t.ReadFile(kCatalogue), damaged) << first;
  }
}

TEST_F(ProgramTest, OverflowIsTrappedAndTheMenuFollows) {
  // A duct flow of 10^30 m3/h: its pressure loss overflows a single.
  Key("1").Type("1e30").Keep(4 + 2 + 1 + 1);
  RunProgram();
  EXPECT_TRUE(ScreenHas("Переполнение! Для продолжения нажмите Enter.")) << t.Dump();
  Key(KeyEnter);
  RunProgram();
  ExpectMenu();
}

TEST_F(ProgramTest, PrinterFaultIsReportedAndTheMenuFollows) {
  t.printer.failWith = 25;
  Key("9").Keep(7).Keep(1).Key("1").Key("p");
  RunProgram();
  EXPECT_TRUE(ScreenHas("Принтер не подключен! Для продолжения нажмите Enter.")) << t.Dump();
  t.printer.failWith = 27;
  Key("9").Keep(7).Keep(1).Key("1").Key("P").Key(KeyEnter);
  RunProgram();
  ExpectMenu();
  EXPECT_EQ(t.Dump().find("Нет бумаги!"), std::string::npos);
}

}  // namespace
}  // namespace mirl25
