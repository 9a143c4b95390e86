#include <gtest/gtest.h>

#include <string>

#include "menu/frame/handover.h"
#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "ventilation/mirl28/mirl28.h"
#include "ventilation/mirl28/tests/network_fixture.h"
#include "common/network/duct_columns.h"
#include "common/network/project_file.h"

namespace mirl28 {
namespace {

namespace k = platform::keys;
using namespace network::duct;
using platform::testing::ProgramStarted;

const char* const kSavers = "c:\\mirl\\savers\\";

// mirl28 whose module state lives on from one run of the frame to the next,
// so that a test can look at the screen between groups of keys: only the
// first start loads the empty table.
struct TestMirl28 : Mirl28 {
  bool started = false;
  void Load() override {
    if (!started) Mirl28::Load();
    started = true;
    platform::ChDir("c:\\mirl\\savers");
    frame::SetWorkDirectory("c:\\mirl\\savers");
  }
};

// mirl28 as the menu starts it: a hand-over file with the code, then its
// start-up, menu and screens on the virtual screen. Every Run starts at the
// menu again (as after an error) with the table as the last run left it.
struct Session : frame::testing::ScreenDrive {
  TestMirl28 program;

  Session() { program.Load(); }
  // Runs until the scripted keys are used up.
  void Run() {
    RunProgram(program, "2");
    EXPECT_TRUE(keysRanOut) << t.Dump();
  }
  std::string Saved(const std::string& name) const { return t.ReadFile(kSavers + name); }
};

TEST(Mirl28Screens, WalkFromProjectToResultsAndBack) {
  Session s;
  s.t.InstallData("savers/primer.air");
  // W primer -> item 2 -> item 3 (sheet 1, sheet 2) -> S -> Esc.
  s.t.keys.Key("w").Line("primer").Key("2").Key("3").Key(k::KeyRight);
  s.Run();
  EXPECT_EQ(s.program.projectName, "primer.air");
  EXPECT_EQ(s.t.Row(1), platform::ToUtf8(
      "───┬───┬───┬────┬─────┬────────┬─────┬─────────┬────────┬───────┐"_cp));
  // Sheet 2: the fan row shows its flow and its rise, with blank duct cells.
  EXPECT_EQ(s.t.Row(6).rfind("  1│  1│  2│", 0), 0u) << s.t.Row(6);
  const std::string fan = s.t.Row(7);
  EXPECT_EQ(fan.find("  2│  2│  2│    │     │"), 0u) << fan;
  const network::SectionTable& table = s.program.table;
  EXPECT_GT(table(2, Flow), 0.5f) << "the fan runs";
  EXPECT_NEAR(table(2, EndPressure) - table(2, StartPressure),
              table(2, FanA) + table(2, FanB) * table(2, Flow) -
                  table(2, FanC) * table(2, Flow) * table(2, Flow),
              1.0);

  // Back to the menu, save, leave: the project holds the results, and the
  // menu program is started with the ventilation section's code.
  s.t.keys.Key("s").Key(k::KeyEsc);
  frame::WriteHandover("2");
  const ProgramStarted launched = s.RunProgramToStart(s.program);
  EXPECT_EQ(launched.name, "mirl.exe");
  EXPECT_EQ(launched.directory, "C:\\MIRL");
  EXPECT_EQ(s.t.ReadFile("c:\\mirl\\datafail\\mirl.dat"),
            " 0             0 \r\n 0             0 \r\n2\r\n");
  platform::ChDir(kSavers);
  const network::SectionTable saved = network::ReadProjectFile("primer.air");
  EXPECT_EQ(saved.rows[2][Flow], table(2, Flow));
  EXPECT_EQ(saved.rows[5][EndPressure], table(5, EndPressure));
}

TEST(Mirl28Screens, MenuScreen) {
  Session m;
  m.Run();
  EXPECT_EQ(m.t.Row(2), std::string(17, ' ') + "АЭРОДИНАМИЧЕСИЙ  РАСЧЕТ  ВЕНТСИСТЕМ");
  EXPECT_EQ(m.t.Row(4), std::string(29, ' ') + "Pежимы pаботы:");
  EXPECT_EQ(m.t.Row(6), std::string(21, ' ') + "H - Справка");
  EXPECT_EQ(m.t.Row(11), std::string(21, ' ') + "<Esc> - Выход");
  EXPECT_EQ(m.t.ColourAt(11, 22), 10);
  EXPECT_EQ(m.t.ColourAt(13, 20), 7);
  EXPECT_EQ(m.t.Row(19), std::string(19, ' ') + "7 - Расчет тонкой диафрагмы");
  EXPECT_EQ(m.t.Row(22), std::string(19, ' ') + "Файл:");
  // An unknown key does nothing; S without a project opens the save-as dialog.
  m.t.keys.Key("x").Key("S");
  m.Run();
  EXPECT_TRUE(m.ScreenHas("Введите НОВОЕ имя файла (********) или для выхода <Enter>:"));
}

TEST(Mirl28Screens, NewProject) {
  Session s;
  // A count out of range is asked again.
  s.t.keys.Key("n").Line("").Line("Novy").Line("0").Line("3.5").Line("5");
  s.Run();
  EXPECT_EQ(s.program.projectName, "novy.air");
  EXPECT_EQ(s.program.table.RowCount(), 5);
  EXPECT_FLOAT_EQ(s.program.table.roughness, 0.1f);
  EXPECT_FLOAT_EQ(s.program.table.temperature, 20);
  EXPECT_EQ(s.t.Row(22), std::string(19, ' ') + "Файл: novy.air");
  const std::string created = s.Saved("novy.air");
  EXPECT_EQ(created.substr(0, 9), ".1,5,20\r\n");

  // The same name again: refused, nothing replaced, the table kept.
  s.program.table(1, StartNode) = 4;
  s.t.keys.Key("N").Line("novy");
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Файл уже существует! Для продолжения нажмите Enter.")) << s.t.Dump();
  EXPECT_EQ(s.Saved("novy.air"), created);
  EXPECT_EQ(s.program.table(1, StartNode), 4);

  // Q gives up; the menu comes back with the project as it was.
  s.t.keys.Key(k::KeyEnter).Key("n").Line("q");
  s.Run();
  EXPECT_EQ(s.program.projectName, "novy.air");
  EXPECT_EQ(s.t.Row(22), std::string(19, ' ') + "Файл: novy.air");
}

TEST(Mirl28Screens, OpenRefusesBadFilesAndKeepsTheTable) {
  Session s;
  s.t.WriteFile(std::string(kSavers) + "korot.air", ".1,3,20\r\n1\r\n2\r\n");
  s.t.InstallData("savers/primer.air");
  s.t.keys.Key("w").Line("primer");
  s.Run();
  const network::SectionTable loaded = s.program.table;

  s.t.keys.Key("w").Line("korot");
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Ошибка в файле данных! Для продолжения нажмите Enter.")) << s.t.Dump();
  EXPECT_EQ(s.program.table.rows, loaded.rows);
  EXPECT_EQ(s.program.projectName, "primer.air");
  // A whole file whose duct has a negative diameter, which the form refuses.
  std::string minus = ".1,1,20\r\n1,2";
  for (int c = 3; c <= 20; ++c) minus += c == 12 ? ",-200" : ",0";
  s.t.WriteFile(std::string(kSavers) + "minus.air", minus + "\r\n");
  s.t.keys.Key(k::KeyEnter).Key("w").Line("minus");
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Ошибка в файле данных! Для продолжения нажмите Enter.")) << s.t.Dump();
  EXPECT_EQ(s.program.table.rows, loaded.rows);

  // A name that is not a DOS name never reaches the file system.
  s.t.keys.Key(k::KeyEnter).Key("w").Line("../primer");
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Плохое имя файла! Для продолжения нажмите Enter."));
  s.t.keys.Key(k::KeyEnter).Key("w").Line("nety");
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Файл не найден! Для продолжения нажмите Enter."));
  // An empty name returns to the menu with the table untouched.
  s.t.keys.Key(k::KeyEnter).Key("w").Line("");
  s.Run();
  EXPECT_EQ(s.program.table.rows, loaded.rows);
  EXPECT_EQ(s.program.projectName, "primer.air");
  EXPECT_TRUE(s.ScreenHas("Файл: primer.air"));
}

TEST(Mirl28Screens, SaveAsAndSave) {
  Session s;
  s.t.InstallData("savers/primer.air");
  s.t.keys.Key("w").Line("primer").Key("p").Line("kopia");
  s.Run();
  EXPECT_EQ(s.program.projectName, "kopia.air");
  EXPECT_EQ(s.Saved("kopia.air"), s.Saved("primer.air"));
  // S writes under the name loaded, with what the table holds now.
  s.program.table(3, Length) = 12.5f;
  s.t.keys.Key("s");
  s.Run();
  platform::ChDir(kSavers);
  EXPECT_EQ(network::ReadProjectFile("kopia.air").rows, s.program.table.rows);
  EXPECT_NE(s.Saved("kopia.air"), s.Saved("primer.air"));
  // P with Enter writes nothing and keeps the name.
  s.t.keys.Key("P").Line("");
  s.Run();
  EXPECT_EQ(s.program.projectName, "kopia.air");
}

TEST(Mirl28Screens, RowEditor) {
  Session s;
  // Row 1: a duct 1 -> 2 of 200 mm, 10 m, with an orifice of 250 mm (wider
  // than the duct: none), a bend of 0.3, then Q.
  s.t.keys.Key("1").Key(k::KeyEnter).Key(k::KeyEnter)
      .Line("1").Line("2").Line("200").Line("10").Line("250").Line("").Line(".3").Line("q");
  s.Run();
  const network::SectionTable& t = s.program.table;
  EXPECT_EQ(t(1, StartNode), 1);
  EXPECT_EQ(t(1, EndNode), 2);
  EXPECT_EQ(t(1, Diameter), 200);
  EXPECT_EQ(t(1, Length), 10);
  EXPECT_EQ(t(1, OrificeDiameter), 0);
  EXPECT_FLOAT_EQ(t(1, BendZeta), 0.3f);
  EXPECT_FLOAT_EQ(t(1, Roughness), 0.1f) << "a duct gets the general roughness";
  EXPECT_EQ(s.t.Row(5), "Номер по порядку -       1");
  EXPECT_EQ(s.t.Row(8), "Диаметр воздуховода (эквивалентный), мм -  200");
  EXPECT_EQ(s.t.ColourAt(8, 1), 7);
  EXPECT_EQ(s.t.ColourAt(11, 1), 8) << "a value of 0 is dimmed";

  // Row 2 becomes a fan: the editor moves on without asking more, and its
  // coefficients are left for the input check to ask.
  s.t.keys.Key("1").Key(k::KeyDown).Key(k::KeyEnter).Key(k::KeyEnter).Line("7").Line("7");
  s.Run();
  EXPECT_TRUE(IsFanRow(t, 2));
  EXPECT_EQ(t(2, FanA), 0) << "the form never puts a roughness into a fan";
  EXPECT_EQ(s.t.Row(5), "Номер по порядку -       3");

  // A negative length is refused; "0" alone clears a value.
  s.t.keys.Key("1").Key(k::KeyEnter).Key(k::KeyEnter).Line("").Line("").Line("0").Line("-5")
      .Line("q");
  s.Run();
  EXPECT_EQ(t(1, Diameter), 0);
  EXPECT_EQ(t(1, Length), 10);
}

TEST(Mirl28Screens, RowChangingKindByItsStartNodeAlone) {
  // Q right after the start node: the row has changed kind all the same, so a
  // duct's roughness and required flow never become a fan's a and b, nor a
  // fan's a and b a duct's roughness and required flow.
  Session s;
  network::SectionTable& t = s.program.table;
  t = testnet::TwoInletsAndFan();
  t(3, RequiredFlow) = 900;
  s.t.keys.Key("1").Key(k::KeyDown).Key(k::KeyDown).Key(k::KeyEnter).Key(k::KeyEnter)
      .Line("4").Line("q");
  s.Run();
  ASSERT_TRUE(IsFanRow(t, 3));
  EXPECT_EQ(t(3, FanA), 0);
  EXPECT_EQ(t(3, FanB), 0);
  EXPECT_EQ(t(3, FanC), 0);

  // The fan of row 4 moved to start at node 3: a duct 3 -> 4 again.
  s.t.keys.Key("1").Key(k::KeyDown).Key(k::KeyDown).Key(k::KeyDown).Key(k::KeyEnter)
      .Key(k::KeyEnter).Line("3").Line("q");
  s.Run();
  ASSERT_FALSE(IsFanRow(t, 4));
  EXPECT_FLOAT_EQ(t(4, Roughness), 0.1f) << "the general roughness, not the fan's a = 600";
  EXPECT_EQ(t(4, RequiredFlow), 0);
  EXPECT_EQ(t(4, FanC), 0);
  EXPECT_EQ(s.t.Row(19), "Коэффициент шероховатости, мм -      0.10");
}

TEST(Mirl28Screens, FanRowsKeepTheirCurveInTheForm) {
  Session s;
  network::SectionTable& t = s.program.table;
  t = testnet::TwoInletsAndFan();
  // Shown in the editor and paged past, the fan keeps a = 600.
  s.t.keys.Key("1").Key(k::KeyEnter).Key(k::KeyDown).Key(k::KeyDown).Key(k::KeyDown)
      .Key(k::KeyDown);
  s.Run();
  EXPECT_EQ(t(4, FanA), 600);
  EXPECT_EQ(t(1, Roughness), 0.1f);
  EXPECT_EQ(s.t.ColourAt(19, 1), 7);
}

TEST(Mirl28Screens, InputCheckReportsAndAsks) {
  Session s;
  network::SectionTable& t = s.program.table;
  s.t.keys.Key("1").Key(k::KeyEsc);  // leave the browser: the check runs
  s.Run();
  // An empty table: nothing to report, two cleared screens and the prompt.
  EXPECT_TRUE(s.ScreenHas("Для продолжения нажмите Enter?"));

  // A fan without a curve is asked for it (equal flows are asked again).
  t = testnet::TwoInletsAndFan();
  t(2, Diameter) = 0;
  t(3, Length) = 0;
  t(4, FanA) = t(4, FanC) = 0;
  s.t.keys.Key("1").Key(k::KeyEsc)
      .Line("600,0").Line("450,3600").Line("450,3600").Line("600,0").Line("450,3600")
      .Line("0,7200").Key(k::KeyEnter);
  s.Run();
  EXPECT_TRUE(s.ScreenHas("L1><L2><L3. Повторите ввод"));
  EXPECT_TRUE(s.ScreenHas("Коеффициенты апроксимации уравнения dP=a+b*L-c*L^2"));
  EXPECT_FLOAT_EQ(t(4, FanA), 600);
  EXPECT_NEAR(t(4, FanB), 0, 1e-3);
  EXPECT_FLOAT_EQ(t(4, FanC), 150);
  EXPECT_TRUE(s.ScreenHas("Итого число ошибок ввода-  2"));

  // The missing data, listed.
  s.t.keys.Key("1").Key(k::KeyEsc);
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Не введен диаметр воздуховода в строке -  2"));
  EXPECT_TRUE(s.ScreenHas("Не введена длина  воздуховода в строке -  3"));
  EXPECT_TRUE(s.ScreenHas("Итого число ошибок ввода-  2"));
  EXPECT_FALSE(s.ScreenHas("обнаружена точка")) << "no pressures asked while data is missing";

  // Complete: the start and end points at 0 Pa are asked.
  t(2, Diameter) = 160;
  t(3, Length) = 20;
  s.t.keys.Key("1").Key(k::KeyEsc).Line("-5").Line("0").Line("12");
  s.Run();
  EXPECT_EQ(t(1, StartPressure), -5);
  EXPECT_EQ(t(2, StartPressure), 0);
  EXPECT_EQ(t(5, EndPressure), 12);
  EXPECT_TRUE(s.ScreenHas("На участке  4 - 5 обнаружена точка конечного давления."));
  EXPECT_TRUE(s.ScreenHas("Текущее давление в этой точке, Па 0"));

  // Only the point still at 0 Pa is asked again; then the resistances.
  s.t.keys.Key("1").Key(k::KeyEsc).Line("0").Key(k::KeyEnter);
  s.Run();
  EXPECT_EQ(t(1, StartPressure), -5);
  EXPECT_GT(t(3, Resistance), 0) << "the resistances follow the check";
}

TEST(Mirl28Screens, InputCheckReportsANonPositiveResistance) {
  Session s;
  s.program.table = testnet::TwoInletsAndFan();
  s.program.table(5, TeePassZeta) = -5;  // outweighs friction and the outlet
  s.t.keys.Key("1").Key(k::KeyEsc);
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Сопротивление участка не положительно в строке -  5")) << s.t.Dump();
  EXPECT_TRUE(s.ScreenHas("Итого число ошибок ввода-  1"));
}

TEST(Mirl28Screens, InputCheckReportsNegativeSizesFromAFile) {
  // The editor and the loader refuse negative sizes; should a table hold them
  // all the same, the check lists the row instead of failing on the friction
  // factor.
  Session s;
  s.program.table = testnet::TwoInletsAndFan();
  s.program.table(2, Diameter) = -160;
  s.program.table(3, Roughness) = -1;
  s.t.keys.Key("1").Key(k::KeyEsc);
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Сопротивление участка не положительно в строке -  2")) << s.t.Dump();
  EXPECT_TRUE(s.ScreenHas("Сопротивление участка не положительно в строке -  3"));
  EXPECT_TRUE(s.ScreenHas("Итого число ошибок ввода-  2"));
  EXPECT_FALSE(s.ScreenHas("Недопустимые исходные данные"));
}

TEST(Mirl28Screens, SolverMessagesAreShownOnce) {
  Session s;
  network::SectionTable& t = s.program.table;
  // Five sections out of one node: the crossing cannot be solved.
  testnet::Duct(t, 1, 1, 2, 200, 5);
  for (int r = 2; r <= 5; ++r) testnet::Duct(t, r, 2, 10 + r, 100, 5);
  t(1, StartPressure) = 100;
  s.t.keys.Key("2");
  s.Run();
  const std::string dump = s.t.Dump();
  const std::string message = "Hерасчетная крестовина 1";
  ASSERT_NE(dump.find(message), std::string::npos) << dump;
  EXPECT_EQ(dump.find(message, dump.find(message) + 1), std::string::npos);
  EXPECT_GE(s.t.display.bells, 1);
}

TEST(Mirl28Screens, UnsettledNetworkIsReportedOnTheMenuAndTheSheets) {
  Session s;
  s.t.InstallData("savers/primer.air");
  const std::string note = "Расчет не закончен! Повторите расчет.";
  // One run from the shipped project's cold start is well off the balance
  // (its intake carries 3480 m3/h, the fan 3345).
  s.t.keys.Key("w").Line("primer").Key("2");
  s.Run();
  EXPECT_EQ(s.t.Row(24), std::string(19, ' ') + note);
  EXPECT_EQ(s.t.ColourAt(24, 20), 12);
  s.t.keys.Key("3");
  s.Run();
  EXPECT_EQ(s.t.Row(24), note);
  s.t.keys.Key("3").Key(k::KeyRight);
  s.Run();
  EXPECT_EQ(s.t.Row(2), platform::ToUtf8(" N │ N │ N │ 0вв│  l  │  Lp    │  Vp │    Pp   │   Pр   │  dP   │"_cp));
  EXPECT_EQ(s.t.Row(24), note) << "on the second sheet too";
  EXPECT_EQ(s.t.ColourAt(24, 1), 12);
  // Further runs settle it, and the note goes.
  for (int run = 0; run < 6; ++run) s.t.keys.Key("2");
  s.Run();
  EXPECT_EQ(s.t.Row(24), "");
  s.t.keys.Key("3");
  s.Run();
  EXPECT_EQ(s.t.Row(24), "");
}

TEST(Mirl28Screens, ResultSheetsPaging) {
  Session s;
  s.program.table = network::SectionTable(30, 0.1f, 20);
  s.t.keys.Key("3").Key(k::KeyEnd);
  s.Run();
  EXPECT_EQ(s.t.Row(6).rfind(" 13│", 0), 0u);
  EXPECT_EQ(s.t.Row(23).rfind(" 30│", 0), 0u);
  s.t.keys.Key("3");
  for (int i = 0; i < 30; ++i) s.t.keys.Key(k::KeyDown);
  s.t.keys.Key(k::KeyLeft).Key(k::KeyRight).Key(k::KeyRight);
  s.Run();
  EXPECT_EQ(s.t.Row(2), platform::ToUtf8(" N │ N │ N │ 0вв│  l  │  Lp    │  Vp │    Pp   │   Pр   │  dP   │"_cp));
  EXPECT_EQ(s.t.Row(6).rfind(" 28│", 0), 0u) << "Down stops at the third row from the end";
  EXPECT_EQ(s.t.Row(8).rfind(" 30│", 0), 0u);
  EXPECT_EQ(s.t.Row(9), "") << "lines below the last row are cleared";
}

TEST(Mirl28Screens, MissingHelpFileLeavesTheProjectsDirectoryCurrent) {
  Session s;
  s.t.InstallData("savers/primer.air");
  // No help files installed: H on the first field fails to open help00.txt;
  // after the message the menu and W work in the projects' directory.
  s.t.keys.Key("1").Key(k::KeyEnter).Key(k::KeyEnter).Line("h");
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Файл не найден! Для продолжения нажмите Enter."));
  s.t.keys.Key("1").Key(k::KeyEnter).Key(k::KeyEnter).Line("h").Key(k::KeyEnter).Key("w");
  s.Run();
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
  EXPECT_TRUE(s.ScreenHas("PRIMER  .AIR")) << s.t.Dump();
  EXPECT_EQ(s.t.Row(1), "") << "the whole screen is the window again";
}

TEST(Mirl28Screens, HelpFileFromTheEditor) {
  Session s;
  s.t.InstallData("helps/help01.txt");
  s.t.keys.Key("1").Key(k::KeyEnter).Key(k::KeyEnter).Line("1").Line("2").Line("H");
  s.Run();
  EXPECT_EQ(s.t.Row(1), std::string(22, ' ') + "Просмотр вспомогательной информации");
  EXPECT_EQ(s.t.ColourAt(1, 23), 10);
  EXPECT_NE(s.t.Row(2).find("ДИАМЕТР ВОЗДУХОВОДА"), std::string::npos) << s.t.Dump();
  // Esc: back in the editor, on the same field, in the projects' directory.
  s.t.keys.Key("1").Key(k::KeyEnter).Key(k::KeyEnter).Line("").Line("").Line("H")
      .Key(k::KeyEsc).Line("160").Line("q");
  s.Run();
  EXPECT_EQ(s.program.table(1, Diameter), 160);
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
  EXPECT_EQ(s.t.Row(8), "Диаметр воздуховода (эквивалентный), мм -  160");
}

TEST(Mirl28Screens, RoughnessTemperatureAndCalculator) {
  Session s;
  s.t.keys.Key("6").Key("y").Line("-1").Line(".2").Line("-300").Line("10");
  s.Run();
  EXPECT_FLOAT_EQ(s.program.table.roughness, 0.2f);
  EXPECT_FLOAT_EQ(s.program.table.temperature, 10);

  s.t.keys.Key("7").Line("0").Line("200").Line("1000").Line("100");
  s.Run();
  EXPECT_TRUE(s.ScreenHas("Внутренний диаметр диафрагмы, мм 153."));
  EXPECT_TRUE(s.ScreenHas("Скорость воздуха во внутреннем сечении диафрагм, м/сек 15.09")) << s.t.Dump();
  EXPECT_TRUE(s.ScreenHas("Для продолжения нажмите любую клавишу?"));
}

TEST(Mirl28Screens, HelpPageAndBoundaryMenu) {
  Session s;
  s.t.keys.Key("h");
  s.Run();
  EXPECT_EQ(s.t.Row(1), std::string(33, ' ') + "Пояснения:");
  EXPECT_EQ(s.t.Row(6), "700.");
  EXPECT_EQ(s.t.Row(23).substr(0, 16), std::string(16, ' '));

  s.program.table = testnet::TwoInletsAndFan();
  s.t.keys.Key("5").Key("2").Line("-3").Line("-4").Key("1").Line("n")
      .Key("3").Line("7");
  s.Run();
  EXPECT_EQ(s.program.table(1, StartPressure), -3);
  EXPECT_EQ(s.program.table(2, StartPressure), -4);
  EXPECT_EQ(s.program.table(5, EndPressure), 7);
  EXPECT_TRUE(s.ScreenHas("Выход в меню - <Esc>"));
}

}  // namespace
}  // namespace mirl28
