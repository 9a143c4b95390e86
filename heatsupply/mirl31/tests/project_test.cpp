// The file dialogs of the menu: W (open), N (new) and P (save as).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "heatsupply/mirl31/tests/harness.h"
#include "menu/frame/program.h"
#include "platform/cp866.h"

namespace mirl31 {
namespace {

using test::Harness;

// Path as the program sees it on its own drive C. The dialogs are given only the name, in either
// case, so "NET1" has to lead to this file.
const char* const kSample = "c:\\mirl\\savers\\net1.tpl";

// Counts line feeds only, so a last line without one is not counted. For project files the result
// is the table rows plus one header line.
int LineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// The header gives roughness 0.3, three rows and temperature 70; each row then has 20 values in
// column order. Value 13 is the design flow, 14 the design loss, and 15 and 17 the outer pump
// coefficients. A position changed here changes which column the tests below read.
std::string SampleFile() {
  std::string s = "0.3,3,70\r\n";
  s += "2,0,0,0,0,0,0,0,0,0,0,0,1,50,0,0,0,0,0,0\r\n";
  // A row with its numbers one a line loads the same.
  for (int c = 1; c <= 20; ++c) s += (c == 1 ? "1" : c == 2 ? "2" : c == 3 ? "100" : c == 4 ? "100" : "0") + std::string("\r\n");
  s += "0,1,0,0,0,0,0,0,0,0,0,0,0,0,300000,0,500,0,0,0\r\n";
  return s;
}

TEST(Project, OpenLoadsTheFileAndClearsTheWorkingValues) {
  Harness h;
  h.t.WriteFile(kSample, SampleFile());
  // A leftover flow planted in the old network; if loading kept the working values, the 5 would
  // still be there after the run.
  h.Net().branch[2].flow = 5;
  h.t.keys.Key("w").Line("NET1");
  h.Run();
  HeatNetwork& net = h.Net();
  EXPECT_EQ(net.RowCount(), 3);
  EXPECT_EQ(net.PipeRoughness(), 0.3f);
  EXPECT_EQ(net.CarrierTemperature(), 70);
  EXPECT_EQ(net.table(2, PipeDiameter), 100);
  EXPECT_EQ(net.table(3, PumpA), 300000);
  // One entry more than the three rows, because rows count from 1. It has to be an ASSERT, since
  // the next line indexes the vector.
  ASSERT_EQ(net.branch.size(), 4u);
  EXPECT_EQ(net.branch[2].flow, 0);
  EXPECT_EQ(net.projectName, "net1.tpl");
}

TEST(Project, OpenScreenAndCancel) {
  Harness h;
  h.t.WriteFile(kSample, SampleFile());
  // No name is scripted, so the keys run out while the dialog waits and its screen can be read.
  h.t.keys.Key("w");
  h.Run();
  EXPECT_EQ(h.t.Row(1), "NET1    .TPL");
  EXPECT_EQ(h.t.Row(3), "   Введите имя СУЩЕСТВУЮЩЕГО файла исходных данных (без расширения) или для");
  EXPECT_EQ(h.t.Row(4), "выхода набеpите <Enter>:");

  Harness blank;
  blank.t.WriteFile(kSample, SampleFile());
  // A name of spaces counts as a bare Enter: the start-up table of 22 rows stays, not the three of
  // the file.
  blank.t.keys.Key("w").Line("    ");
  blank.Run();
  EXPECT_EQ(blank.Net().RowCount(), 22);
}

TEST(Project, OpenFailuresKeepTheTable) {
  struct Case {
    const char* what;
    std::string file;     // "" for no file at all
    // nullptr where no name is asked for: in an empty directory the message comes straight after
    // W.
    const char* typed;
    const char* message;
  } cases[] = {
      {"no project at all", "", nullptr, "Файл не найден! Для продолжения нажмите Enter."},
      {"missing name", SampleFile(), "other", "Файл не найден! Для продолжения нажмите Enter."},
      {"bad name", SampleFile(), "a/b", "Плохое имя файла! Для продолжения нажмите Enter."},
      {"short file", "0.5,3,80\r\n1,2,3\r\n", "net1", "Ошибка в файле данных! Для продолжения нажмите Enter."},
      {"count too big", "0.5,701,80\r\n", "net1", "Ошибка в файле данных! Для продолжения нажмите Enter."},
      {"fractional count", "0.5,2.5,80\r\n", "net1", "Ошибка в файле данных! Для продолжения нажмите Enter."},
      {"zero count", "0.5,0,80\r\n", "net1", "Ошибка в файле данных! Для продолжения нажмите Enter."},
  };
  // Each broken file fails for one reason: three values where three rows of 20 are promised, a
  // count one above the limit of 700, a fraction, or zero.
  for (const Case& c : cases) {
    Harness h;
    if (!c.file.empty()) h.t.WriteFile(kSample, c.file);
    // A marker in the old table. The row count alone would miss a table that was emptied but kept
    // its size.
    test::SetRow(h.Net().table, 1, {2, 0, 0, 0, 1, 50});
    h.t.keys.Key("w");
    if (c.typed) h.t.keys.Line(c.typed);
    h.Run();
    EXPECT_TRUE(h.ScreenHas(c.message)) << c.what << "\n" << h.t.Dump();
    EXPECT_EQ(h.Net().RowCount(), 22) << c.what;
    EXPECT_EQ(h.Net().table(1, DesignLoss), 50) << c.what;
  }
}

TEST(Project, NewProjectIsWrittenAndLoaded) {
  struct Case {
    const char* count;
    // Rows the file should get: the typed count is kept within 20 to 700, an empty or negative
    // answer gives 20, and 25.5 gives 26.
    int rows;
  } cases[] = {{"5", 20}, {"1000", 700}, {"25.5", 26}, {"", 20}, {"-3", 20}};
  for (const Case& c : cases) {
    Harness h;
    // The first, empty line answers the prompt that an empty directory brings up; only then come
    // the name and the count. Where a project exists, as in the next test, the name is the first
    // answer.
    h.t.keys.Key("n").Line("").Line("new").Line(c.count);
    h.Run();
    const std::string file = h.t.ReadFile("c:\\mirl\\savers\\new.tpl");
    EXPECT_EQ(LineCount(file), c.rows + 1) << c.count;
    EXPECT_EQ(file.substr(0, file.find('\n') + 1), ".5," + std::to_string(c.rows) + ",80\r\n");
    // 41 characters are 20 zeros, 19 commas and the CR LF.
    EXPECT_EQ(file.substr(file.find('\n') + 1, 41), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(h.Net().RowCount(), c.rows);
    EXPECT_EQ(h.Net().PipeRoughness(), 0.5f);
    EXPECT_EQ(h.Net().CarrierTemperature(), 80);
    EXPECT_EQ(h.Net().projectName, "new.tpl");
    EXPECT_EQ(frame::FileErrorMode(), 1);
  }
}

TEST(Project, NewProjectNeverReplacesOneThatExists) {
  Harness h;
  h.t.WriteFile(kSample, SampleFile());
  h.t.keys.Key("n").Line("net1");
  h.Run();
  EXPECT_TRUE(h.ScreenHas("Файл уже существует! Для продолжения нажмите Enter."));
  // Compared byte for byte, so even a rewrite with the same values in another layout would fail.
  EXPECT_EQ(h.t.ReadFile(kSample), SampleFile());
  EXPECT_EQ(h.Net().RowCount(), 22);
}

TEST(Project, NewProjectInAnEmptyDirectoryAndGivingUp) {
  Harness h;
  // Q at the empty-directory prompt gives up before a name is asked for.
  h.t.keys.Key("n").Line("Q");
  h.t.keys.Key("2");  // the menu is back; the old table is still there
  h.Run();
  EXPECT_EQ(h.t.Row(5), "Расчёт выполнен.");
  // The answer is left in projectName just as typed, although no file was made.
  EXPECT_EQ(h.Net().projectName, "Q");
  EXPECT_TRUE(std::filesystem::is_empty(h.t.Host("c:\\mirl\\savers")));
}

TEST(Project, SaveAsWritesEveryColumnAndTheNewNameBecomesCurrent) {
  Harness h;
  HeatNetwork& net = h.Net();
  test::SetRow(net.table, 1, {2, 0, 0, 0, 1.25f, 50});
  // A calculated column, to show that results are saved along with the input. It must come out as
  // .1, without a leading zero.
  net.table(1, ComputedFlow) = 0.1f;
  // Last column of the last row, so the search for ",3" before a line end shows that the file is
  // written to its very end.
  net.table(22, GlandCompensatorPairs) = 3;
  // The second P opens the dialog again, which lists the new file and shows its name as the
  // current one.
  h.t.keys.Key("p").Line("saved").Key("p");
  h.Run();
  EXPECT_EQ(h.t.Row(3), "SAVED   .TPL");
  EXPECT_EQ(h.t.Row(5), "Текущее имя файла: saved.tpl");
  EXPECT_EQ(h.t.Row(6), "Введите НОВОЕ имя файла (********) или для выхода <Enter>:");
  const std::string file = h.t.ReadFile("c:\\mirl\\savers\\saved.tpl");
  EXPECT_EQ(LineCount(file), 23);
  // A fresh network has roughness 0, 22 rows and temperature 0.
  EXPECT_EQ(file.substr(0, 10), "0,22,0\r\n2,");
  EXPECT_NE(file.find("2,0,0,0,0,0,0,0,0,0,0,0,1.25,50,0,0,0,.1,0,0\r\n"), std::string::npos);
  EXPECT_NE(file.find(",3\r\n"), std::string::npos);
  // Read back, the table is the same.
  Harness reload;
  reload.t.WriteFile("c:\\mirl\\savers\\saved.tpl", file);
  reload.t.keys.Key("w").Line("saved");
  reload.Run();
  // Exact comparison of every value: the text form must lose nothing of a float such as 0.1.
  EXPECT_EQ(reload.Net().table.rows, net.table.rows);
}

TEST(Project, SaveAsCancelAndBadName) {
  Harness h;
  h.t.WriteFile(kSample, SampleFile());
  // Enter writes nothing; a bad name is reported, and FileErrorMode is 1 again.
  h.t.keys.Key("p").Line("").Key("p").Line("a.b");
  h.Run();
  EXPECT_TRUE(h.ScreenHas("Плохое имя файла! Для продолжения нажмите Enter.")) << h.t.Dump();
  EXPECT_EQ(frame::FileErrorMode(), 1);
  EXPECT_EQ(h.Net().projectName, "");
  // The one entry is the sample itself, so neither attempt left a file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(h.t.Host("c:\\mirl\\savers")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(Project, ModeIsNormalAgainAfterAFailedSaveAs) {
  Harness h;
  // The empty line passes the message about the bad name. W then finds an empty directory, and its
  // own message shows that errors are handled in the normal mode again.
  h.t.keys.Key("p").Line("a.b").Line("").Key("w");
  h.Run();
  EXPECT_TRUE(h.ScreenHas("Файл не найден! Для продолжения нажмите Enter.")) << h.t.Dump();
}

TEST(Project, SaveAsThatCannotBeWrittenIsReportedAndNothingIsLost) {
  // The name is held by a directory: the save fails, is reported, and the
  // table and the current name stay.
  Harness h;
  // The directory carries the full name that "held" becomes with its extension, so the name is
  // valid and only the writing can fail.
  std::filesystem::create_directory(h.t.Host("c:\\mirl\\savers") / "held.tpl");
  test::SetRow(h.Net().table, 1, {2, 0, 0, 0, 1, 50});
  h.Net().projectName = "old.tpl";
  h.t.keys.Key("p").Line("held");
  h.Run();
  // The program was still waiting for a key, so the failure did not end it.
  EXPECT_TRUE(h.keysRanOut);
  EXPECT_TRUE(h.ScreenHas("Ошибка диска! Для продолжения нажмите Enter.")) << h.t.Dump();
  EXPECT_EQ(h.Net().projectName, "old.tpl");
  EXPECT_EQ(h.Net().table(1, DesignLoss), 50);
  EXPECT_TRUE(std::filesystem::is_directory(h.t.Host("c:\\mirl\\savers") / "held.tpl"));
}

}  // namespace
}  // namespace mirl31
