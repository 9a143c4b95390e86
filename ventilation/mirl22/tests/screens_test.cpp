// The program under its frame: the menu, the starts of the sub-programs, the
// reference screens, and a walk through each kind of calculation.
#include <gtest/gtest.h>

#include <functional>

#include "menu/frame/program.h"
#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "ventilation/mirl22/mirl22.h"
#include "ventilation/mirl22/shared/reference_screens.h"

namespace mirl22 {
namespace {

using platform::keys::KeyDown;
using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::keys::KeyPgUp;
using platform::testing::ProgramStarted;

using frame::testing::kHandover;

// Drives the whole program with scripted keys and reads back the screen, the printer and the
// files. Run suits scripts that end while the program still waits for a key, leaving that screen
// to inspect; RunToStart suits scripts that end by starting another program.
class Mirl22Test : public frame::testing::ScreenTest {
 public:
  void Handover() { ScreenTest::Handover("2"); }
  // Runs the program until the scripted keys run out.
  void Run() { RunProgramUntilKeysEnd<Mirl22>("2"); }
  ProgramStarted RunToStart() {
    Handover();
    Mirl22 p;
    return RunProgramToStart(p);
  }
  // The first row that holds the text, or 0.
  int RowOf(const std::string& utf8) const {
    // Screen rows count from 1, which leaves 0 free to mean that the text was not found.
    for (int r = 1; r <= 25; ++r)
      if (t.Row(r).find(utf8) != std::string::npos) return r;
    return 0;
  }
  // The comparison is exact, and some labels mix Latin letters with Cyrillic ones, so retyping a
  // label in one alphabet makes the match fail.
  void ExpectMenu() {
    EXPECT_EQ(t.Row(5), "РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ") << t.Dump();
    EXPECT_EQ(t.Row(7), "Компактные струи                                      - 1");
    EXPECT_EQ(t.Row(9), "Неполные веерные струи:");
    EXPECT_EQ(t.Row(11), "   pешотка регулируемая РР                            - 4");
    EXPECT_EQ(t.Row(15), "Перфорированные потолочные панели                     - 8");
    EXPECT_EQ(t.Row(17), "Выход - <Esc>");
    EXPECT_EQ(t.ColourAt(17, 1), 10);
  }
};

TEST_F(Mirl22Test, MenuIgnoresOtherKeys) {
  // The script ends after these four keys, so an unchanged menu shows that none of them left it.
  for (const char* k : {"9", "0", "a", "P"}) t.keys.Key(k);
  Run();
  ExpectMenu();
}

TEST_F(Mirl22Test, KeysOneAndTwoStartTheSubPrograms) {
  struct Case { const char* key; const char* program; } cases[] = {{"1", "mirl220.obj"}, {"2", "mirl221.obj"}};
  for (const Case& c : cases) {
    t.keys.Key(c.key);
    ProgramStarted s = RunToStart();
    EXPECT_EQ(s.name, c.program);
    EXPECT_EQ(s.directory, "C:\\MIRL\\OBJEKTS");
    // The handover keeps its two lines of zeros and the menu code 2 when a sub-program is started.
    EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n2\r\n");
  }
}

TEST_F(Mirl22Test, MissingSubProgramIsReportedAndTheMenuFollows) {
  // The file has to be gone before the key is pressed, since the program reports it missing only
  // when asked to start it.
  std::filesystem::remove(t.Host("c:\\mirl\\objekts\\mirl220.obj"));
  t.keys.Key("1");
  Run();
  EXPECT_TRUE(ScreenHas("Файл не найден! Для продолжения нажмите Enter.")) << t.Dump();
  // The second run repeats the key and adds Enter, which dismisses the message and brings the menu
  // back.
  t.keys.Key("1").Key(KeyEnter);
  Run();
  ExpectMenu();
}

TEST_F(Mirl22Test, EscReturnsToTheMenuProgram) {
  t.keys.Key(KeyEsc);
  ProgramStarted s = RunToStart();
  EXPECT_EQ(s.name, "mirl.exe");
  // The menu program starts from the root directory of the installation, unlike the sub-programs,
  // which start from OBJEKTS.
  EXPECT_EQ(s.directory, "C:\\MIRL");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n2\r\n");
}

// Key 4 up to the jet table: 1800 m3/h through one grille of 0.1 m2.
void GrilleToTable(platform::testing::TestSystem& t) {
  // The answers follow the order of the questions, so a question added or moved shifts all later
  // ones. They end with height 4, working zone 2, free area 0.1 and tilt 0, after which the jet
  // table waits for a key.
  t.keys.Key("4");
  for (const char* l : {"1800", "1", "16", "20", "16", "0.3", "1.4", "20", "12", "6", "4", "2", "0.1", "0"})
    t.keys.Line(l);
}

TEST_F(Mirl22Test, WalkThroughAGrilleAndBackToTheVentilationMenu) {
  GrilleToTable(t);
  // Enter leaves the jet table for the results, the first Esc leaves the results for the menu, and
  // the second leaves the program.
  t.keys.Key(KeyEnter).Key(KeyEsc).Key(KeyEsc);
  ProgramStarted s = RunToStart();
  EXPECT_EQ(s.name, "mirl.exe");
  EXPECT_EQ(s.directory, "C:\\MIRL");
  EXPECT_EQ(t.ReadFile(kHandover), " 0             0 \r\n 0             0 \r\n2\r\n");
}

TEST_F(Mirl22Test, ReferenceScreensPrintThirteenAndFifteenLines) {
  struct Case { std::function<void()> screen; int lines; const char* second; } cases[] = {
      {[] { KReferenceScreen(); }, 13, "Расчетные условия                      │_________Значения_К_при________│"},
      {[] { KReferenceScreen(ReferenceVariant::Mirl220); }, 13,
       "Расчетные условия                      │         Значения К при        │"},
      {[] { WorkZoneAirReferenceScreen(); }, 15, "              Параметры воздуха для производственных помещений"},
  };
  for (const Case& c : cases) {
    platform::Cls();
    // Starting from row 1, a screen of 13 ended lines must leave the cursor on row 14, which
    // checks the line count without reading every row.
    platform::Locate(1, 1);
    c.screen();
    EXPECT_EQ(platform::CsrLin(), c.lines + 1);
    EXPECT_EQ(t.Row(1), "");
    EXPECT_EQ(t.Row(2), c.second);
    EXPECT_EQ(t.Row(c.lines), "");
  }
  platform::Cls();
  platform::Locate(1, 1);
  WorkZoneAirReferenceScreen();
  // The Mirl22 rule has a hyphen before its last corner; the other variant, checked below, has a
  // full ruling character there.
  EXPECT_EQ(t.Row(6), "───────────┼───────────────┼──────────┼──────────┼──────────┼─────────-┤");
  EXPECT_EQ(t.Row(3), "───────────┬───────────────┬─────────────────────┬─────────────────────┐");
  platform::Cls();
  platform::Locate(1, 1);
  WorkZoneAirReferenceScreen(ReferenceVariant::Mirl221);
  // Without its top border the table still keeps an empty row 3, so the rule stays on row 6.
  EXPECT_EQ(t.Row(3), "");
  EXPECT_EQ(t.Row(6), "───────────┼───────────────┼──────────┼──────────┼──────────┼──────────┤");
}

TEST_F(Mirl22Test, GrilleTableAdjustsAndShowsTheLegend) {
  GrilleToTable(t);
  // One PgUp raises the height from 4 to 4.1 m and one Down turns the tilt from 0 to 1 degree;
  // both show in the heading at once.
  t.keys.Key(KeyPgUp).Key(KeyDown);
  Run();
  EXPECT_EQ(t.Row(1), "──────┬─────────┬───────┐") << t.Dump();
  EXPECT_EQ(t.Row(2), " X, м │  V, м/с │ dT, С │  Высота установки решотки,     4.1 м");
  EXPECT_EQ(t.Row(3), "──────┼─────────┼───────┤  Угол наклона лопаток решотки,   1 град");
  // The first of twenty rows lies at 20 / 20 = 1 m, still in the reverse flow, where v = √(0.1 /
  // 12) · 0.78 · 5 = 0.356 m/s. Only the start of the row is compared because the legend shares
  // the line.
  EXPECT_EQ(t.Row(4).rfind("  1.0 │   0.36  │", 0), 0u) << t.Row(4);
  EXPECT_NE(t.Row(4).find("Цветовые обозначения:"), std::string::npos);
  // Twenty table rows starting at row 4 end at row 23, with the key hint directly below.
  EXPECT_EQ(t.Row(23).rfind(" 20.0 │", 0), 0u) << t.Row(23);
  EXPECT_EQ(t.Row(24), "Для продолжения- <Enter>;изменение наклона- стрелки;изменение высоты- PgUp/Dn");
  EXPECT_EQ(t.ColourAt(24, 1), 10);
}

TEST_F(Mirl22Test, GrilleResultAndPrint) {
  GrilleToTable(t);
  t.keys.Key(KeyEnter).Key("p");
  Run();
  EXPECT_EQ(t.Row(3), "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ  PР") << t.Dump();
  EXPECT_EQ(t.Row(5), "Расход воздуха через один воздухораспределитель, м3/час 1800");
  // 1800 m3/h through 0.1 m2 is 1800 / (0.1 · 3600) = 5 m/s.
  EXPECT_EQ(t.Row(9), "Cкорость выхода воздуха из воздухораспределителя, м/с 5");
  // Free format drops the zero before the decimal point.
  EXPECT_EQ(t.Row(10), "Площадь живого сечения  .1");
  EXPECT_TRUE(ScreenHas("Потери давления в воздухорасределителе, Па"));
  // The row of the hint depends on how many result lines precede it, so it is searched for instead
  // of fixed.
  const int hint = RowOf("Для коректирования нажмите <Enter>; для печати -<P>; для выхода -<Esc>.");
  ASSERT_GT(hint, 0);
  EXPECT_EQ(t.ColourAt(hint, 1), 10);
  std::vector<std::string> printed = t.printer.Lines();
  ASSERT_GT(printed.size(), 5u);
  EXPECT_EQ(printed[0], "");
  EXPECT_EQ(printed[1], "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ  PР");
}

TEST_F(Mirl22Test, FailedTestAndEnterStartTheDialogueAgain) {
  t.keys.Key("3");
  // The form stops at the zero count, before the remaining questions, so two answers are enough.
  Lines({"1000", "0"});  // no distributors
  t.keys.Key(KeyEnter);
  Run();
  EXPECT_EQ(t.Row(5), "РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ  НРВ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Общий расход воздуха, м3/час          ?");
}

TEST_F(Mirl22Test, NrvAsksTheOpeningsOnTheAreaLine) {
  t.keys.Key("3");
  Lines({"4000", "2", "20", "16", "16", "0.3", "1.4", "10", "20", "5", "3", "2", "0.056", "2"});
  Run();
  EXPECT_EQ(t.Row(2), "Параметры воздухораспределителей НРВ") << t.Dump();
  // 4000 m3/h shared by two distributors.
  EXPECT_EQ(t.Row(20), "Расход воздуха через один воздухораспределитель, м3/час 2000");
  // Both answers stand on one line because the first prompt leaves the cursor behind its answer.
  EXPECT_EQ(t.Row(21), "Задайте площадь живого сечения (F)? 0.056 и значение n? 2");
  // Both openings count: 2000 / (0.056 · 2 · 3600) = 4.960317 m/s. That is just under the
  // recommended range, which is only advice, so the dialogue goes on to the tilt.
  EXPECT_EQ(t.Row(22), "Рекомендуемая скорость выхода воздуха 5-11м/с. По расчету, м/с 4.960317");
  EXPECT_EQ(t.Row(23), "Задайте угол наклона (от -30{вверх}до +45{вниз}), град?");
}

TEST_F(Mirl22Test, VpepTableMovesTheWorkplace) {
  t.keys.Key("6");
  Lines({"3000", "1", "18", "20", "24", "0.3", "1.4", "12", "6", "3", "4", "5", "0.44"});
  t.keys.Key(platform::keys::KeyUp);
  Run();
  // X was typed as 4, and one Up brings the workplace 0.1 m nearer.
  EXPECT_EQ(t.Row(2), " X, м │  V, м/с │ dT, С │  Расстояние X до рабочего места,  3.9 м") << t.Dump();
  // Y was typed as 5 but is held to half the zone width of 6 m.
  EXPECT_EQ(t.Row(3), "──────┼─────────┼───────┤  Расстояние Y до рабочего места,  3.0 м");
}

TEST_F(Mirl22Test, PlaneJetWalk) {
  t.keys.Key("7");
  Lines({"10000", "2", "16", "20", "24", "0.3", "1.4", "5", "3", "0.16", "0.51", "0.22", "0.2", "1.7"});
  t.keys.Key("P");
  Run();
  EXPECT_EQ(t.Row(2), "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ ВПК") << t.Dump();
  EXPECT_EQ(t.Row(6), "Количество в-ха на 1 воздухораспределитель, м3/час 5000");
  EXPECT_TRUE(ScreenHas("Действительная скорость воздуха в рабочей зоне,"));
  // The printed title keeps a trailing blank that the expected screen row does not have; index 0
  // is the empty line before it.
  EXPECT_EQ(t.printer.Lines().at(1), "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ ВПК ");
}

TEST_F(Mirl22Test, PlaneJetRefusesFourDistributorsAndStartsAgain) {
  t.keys.Key("7");
  // The interaction table has rows for two and three distributors only, so four are refused as
  // soon as the count is typed.
  Lines({"10000", "4"});
  t.keys.Key(KeyEnter);
  Run();
  EXPECT_EQ(t.Row(5), "РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ ВПК") << t.Dump();
}

TEST_F(Mirl22Test, PlaneJetSpacingMustBePositiveLikeTheHeight) {
  // Two distributors cannot stand 0 m or less apart: the form stops at the
  // closing prompt as for a height of 2 m, and Enter asks the height again.
  for (const char* l : {"0", "-1"}) {
    t.keys.Key("7");
    Lines({"10000", "2", "16", "20", "24", "0.3", "1.4", "5", l});
    t.keys.Key(KeyEnter);
    Run();
    EXPECT_EQ(t.Row(5), "Высота установки воздухораспределителя (обычно >2м), м?") << l << t.Dump();
    EXPECT_FALSE(ScreenHas("Количество воздуха на 1 воздухораспределитель")) << l;
    // The spacing is the divisor of x / l, so a zero let through would end in the division error.
    EXPECT_FALSE(ScreenHas("Деление на ноль")) << l;
  }
}

TEST_F(Mirl22Test, PanelWalk) {
  t.keys.Key("8");
  Lines({"6", "12", "0.6", "1.2", "10", "5", "1", "20", "4", "3600", "16", "20"});
  t.keys.Key("p");
  Run();
  EXPECT_EQ(t.Row(2), "ПОДАЧА ВОЗДУХА ПЕРФОРИРОВАННЫМИ ПАНЕЛЯМИ") << t.Dump();
  // The sides are typed as 0.6 and 1.2 but shown with the larger first, as are those of the
  // ceiling.
  EXPECT_EQ(t.Row(8), "Pазмеры одной перфорированной панели: 1.2 * .6 м");
  EXPECT_EQ(t.Row(10), "Pазмеры потолка: 12 * 6 м");
  // The path is 4 - 2 = 2 m, shorter than 4 · 0.6 = 2.4 m, where the initial section ends.
  EXPECT_EQ(t.Row(15), "Рабочая зона находится в пределах начального участока струи.");
  EXPECT_EQ(t.Row(24), "Для продолжения нажмите <Enter>; для печати -<P>; для выхода -<Esc>.");
  std::vector<std::string> printed = t.printer.Lines();
  ASSERT_GT(printed.size(), 12u);
  EXPECT_EQ(printed[10], "Высота установки панели, м   4 ");
}

TEST_F(Mirl22Test, PanelAreaLargerThanTheCeilingAsksThePanelsAgain) {
  t.keys.Key("8");
  // Twenty panels of 4 m2 make 80 m2 against a ceiling of 72.
  Lines({"6", "12", "2", "2", "20"});
  Run();
  EXPECT_TRUE(ScreenHas("Общая площадь панелей больше площади потолка?!")) << t.Dump();
  const int r = RowOf("Общая площадь панелей больше площади потолка?!");
  EXPECT_EQ(t.ColourAt(r, 1), 12);
  // Only the panels are asked again; the ceiling sizes already typed are kept.
  EXPECT_EQ(t.Row(r + 1), "Введите размеры одной перфорированной панели:");
}

TEST_F(Mirl22Test, TooColdSupplyCorrectsTheFlow) {
  t.keys.Key("8");
  // The panels cover a tenth of the ceiling, so 15 K is allowed and the lowest supply is 20 - 15 =
  // 5 °C. After the refused 0 come 20, which is no colder than the room, and then 10, which is
  // accepted.
  Lines({"6", "12", "0.6", "1.2", "10", "5", "1", "20", "4", "3600", "0", "20", "20", "10"});
  Run();
  EXPECT_TRUE(ScreenHas("Температура приточного воздуха очень низкая!")) << t.Dump();
  EXPECT_TRUE(ScreenHas("Минимально возможное значение, С 5"));
  // The new supply temperature as warm as the zone is asked again.
  EXPECT_EQ(t.Row(RowOf("Минимально возможное значение") + 2).rfind("Введите новое значение температуры притока, С?", 0), 0u);
  // The flow grows so that the cooling stays the same: 3600 · (20 - 0) / (20 - 10) = 7200.
  EXPECT_TRUE(ScreenHas("Cкоректированный расход приточного воздуха, м3/час  7200"));
}

}  // namespace
}  // namespace mirl22
