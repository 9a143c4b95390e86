// Whole calculations through the real programs, from the menu and back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/e2e/suite.h"

namespace {

using e2e::Suite;

// Accepts n fields as they stand. The keys go out without pauses, so the caller must wait for the
// form before and for a text of the result after.
void Enters(Suite& s, int n) {
  for (int i = 0; i < n; ++i) s.Key("Enter");
}

// Needs no running program: the constructor has already laid out the drive, so tests ask this
// before Start.
bool Built(const Suite& s, const char* program) {
  return std::filesystem::exists(s.File(std::string("mirl/objekts/") + program));
}

TEST(WalkE2E, AirExchangeDeficitWithTheDefaults) {
  Suite s;
  ASSERT_TRUE(Built(s, "mirl21.obj"));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("2");
  s.Key("1");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ВОЗДУХООБМЕНА")) << s.Dump();
  s.Key("1");
  ASSERT_TRUE(s.WaitFor("PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ")) << s.Dump();
  // Ten fields keep their defaults. The count belongs to this form: with fewer keys the result
  // would not appear, and the wait below would time out.
  Enters(s, 10);
  // The defaults give a 10 kW deficit: about 2102 m3/h of supply air at about 36 °C.
  ASSERT_TRUE(s.WaitFor("Недостатки теплоты в помещении, Вт")) << s.Dump();
  EXPECT_TRUE(s.WaitFor("Расход приточного водуха                          2102 м3/час")) << s.Dump();
  s.Key("Escape");
  // Waits for an item of the program's menu rather than its title, which shows that the result
  // screen has given way to the menu.
  ASSERT_TRUE(s.WaitFor("Расчет воздухообмена по влаге")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
}

TEST(WalkE2E, SprayChamberThenTheChart) {
  Suite s;
  ASSERT_TRUE(Built(s, "mirl51.obj"));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("5");
  s.Key("2");
  ASSERT_TRUE(s.WaitFor("Pасчет оросительной камеры ОКФ КТЦ-2а")) << s.Dump();
  s.Key("1");
  ASSERT_TRUE(s.WaitFor("Расход воздуха, м3/час")) << s.Dump();
  Enters(s, 9);
  ASSERT_TRUE(s.WaitFor("Общее число работающих форсунок")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("I-d диаграмма")) << s.Dump();
  // The chart is opened from the menu of the same program after the spray chamber result, so this
  // also covers going from one calculation to another without leaving mirl51.
  s.Key("3");
  ASSERT_TRUE(s.WaitFor("t= 10.00 oC")) << s.Dump();
  EXPECT_TRUE(s.WaitFor("<Esc> - выход")) << s.Dump();
  // The first Esc closes the chart and returns to the program's menu; the second, below, leaves
  // the program for its sub-menu.
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("I-d диаграмма")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "           РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ")) << s.Dump();
}

TEST(WalkE2E, AirHeaterSelectionPrintedToTheReportFile) {
  Suite s;
  ASSERT_TRUE(Built(s, "mirl50.obj"));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("5");
  s.Key("1");
  ASSERT_TRUE(s.WaitFor("Pасчет воздухонагревателей для КТЦ-2а")) << s.Dump();
  s.Key("1");
  ASSERT_TRUE(s.WaitFor("Расход воздуха, м3/час")) << s.Dump();
  Enters(s, 6);
  ASSERT_TRUE(s.WaitFor("Расчетная теплопроизводительность калориферов,   158.07 кВт")) << s.Dump();
  // Sent only after the 158.07 kW result is on the screen, so the report is printed from a
  // finished calculation.
  s.Key("P");
  // With no printer set, reports go to savers/prn.txt in UTF-8.
  for (int i = 0; i < 100 && s.ReadFile("mirl/savers/prn.txt").find("2263") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The loop above ends when 2263 turns up or after 100 looks 20 ms apart, about two seconds. It
  // reports nothing itself: if the time ran out, the expectations below fail and print what was
  // read.
  const std::string report = s.ReadFile("mirl/savers/prn.txt");
  EXPECT_NE(report.find("Расчет калориферов кондиционера КТЦ-2а"), std::string::npos) << report;
  EXPECT_NE(report.find("Общий расход теплоносителя, кг/час 2263"), std::string::npos) << report;
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("Pасчет воздухонагревателей для КТЦ-3")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "           РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ")) << s.Dump();
}

TEST(WalkE2E, DuctNetworkSampleProjectCalculatedAndSaved) {
  Suite s;
  ASSERT_TRUE(Built(s, "mirl28.obj"));
  const std::string before = s.ReadFile("mirl/savers/primer.air");
  // ReadFile gives an empty string for a missing file, so this line makes sure the sample is
  // there. Without it, any file written later would pass as a changed project.
  ASSERT_FALSE(before.empty());
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("2");
  s.Key("8");
  ASSERT_TRUE(s.WaitFor("АЭРОДИНАМИЧЕСИЙ  РАСЧЕТ  ВЕНТСИСТЕМ")) << s.Dump();
  s.Key("w");
  ASSERT_TRUE(s.WaitFor("PRIMER  .AIR")) << s.Dump();
  // The name is typed without its extension; the program adds it, as the status text primer.air
  // shows.
  s.Type("primer");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Файл: primer.air")) << s.Dump();
  s.Key("2");
  s.Key("3");
  ASSERT_TRUE(s.WaitFor("Коеффициенты_местных_сопротивлений")) << s.Dump();
  s.Key("Right");
  ASSERT_TRUE(s.WaitFor("начальное│конечное│участка")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("Pежимы pаботы:")) << s.Dump();
  // Here "s" writes to primer.air without asking for a name, because the project was loaded
  // intact. After a refused load it asks for a new one, as the duct network tests expect.
  s.Key("s");
  // There is no message to wait for, so the file itself is polled until its bytes differ from
  // those read before the start.
  for (int i = 0; i < 100 && s.ReadFile("mirl/savers/primer.air") == before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_NE(s.ReadFile("mirl/savers/primer.air"), before) << "the results were not saved";
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
}

TEST(WalkE2E, HeatNetworkSampleCalculatedAndItsSecondSheetPrinted) {
  Suite s;
  ASSERT_TRUE(Built(s, "mirl31.obj"));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("3");
  s.Key("3");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ТУПИКОВЫХ ВОДЯНЫХ ТЕПЛОВЫХ СЕТЕЙ")) << s.Dump();
  s.Key("W");
  ASSERT_TRUE(s.WaitFor("PRIMER  .TPL")) << s.Dump();
  s.Type("primer");
  s.Key("Enter");
  s.Key("2");
  // The first run after loading a network with a booster has not settled.
  ASSERT_TRUE(s.WaitFor("Расчет не закончен! Повторите расчет.")) << s.Dump();
  // In this program the note has to be answered with Enter before the menu takes keys again; the
  // duct program leaves its note on row 24 and needs no answer.
  s.Key("Enter");
  s.Key("3");
  s.Key("Right");
  // The heading mixes Latin and Cyrillic letters, as in "Lyч", and the search compares bytes. Copy
  // such texts when changing them, since a retyped look-alike letter would not match.
  ASSERT_TRUE(s.WaitFor(" N │ Na │ Nв │ Dтp│ Lyч│    S     │   Gp  │  dPp  │ Paзp │")) << s.Dump();
  s.Key("P");
  for (int i = 0; i < 100 && s.ReadFile("mirl/savers/prn.txt").find("  8│   0│   1│") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string report = s.ReadFile("mirl/savers/prn.txt");
  // Not the same text as on the screen: the printed S column is 8 characters wide instead of 10,
  // and the last one 5 instead of 6.
  EXPECT_NE(report.find(" N │ Na │ Nв │ Dтp│ Lyч│    S   │   Gp  │  dPp  │ Paзp│"), std::string::npos) << report;
  EXPECT_NE(report.find("  8│   0│   1│"), std::string::npos) << report;
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("Pежимы pаботы:")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ")) << s.Dump();
}

TEST(WalkE2E, AirDistributorsStartTheirSubProgramsAndTakeThemBack) {
  Suite s;
  // All three programs are needed: mirl22 shows the menu, and the two sub-programs are started
  // from it with keys 1 and 2.
  ASSERT_TRUE(Built(s, "mirl22.obj") && Built(s, "mirl220.obj") && Built(s, "mirl221.obj"));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("2");
  s.Key("2");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ")) << s.Dump();
  s.Key("1");
  ASSERT_TRUE(s.WaitFor("ГОРИЗОНТАЛЬНЫЕ И НАКЛОННЫЕ КОМПАКТНЫЕ СТРУИ")) << s.Dump();
  // Esc in a sub-program has to lead back to the air distributor menu and not to the ventilation
  // sub-menu, which is expected only after the last Esc.
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ")) << s.Dump();
  s.Key("2");
  ASSERT_TRUE(s.WaitFor("ПОДАЧА ВОЗДУХА СВЕРХУ-ВНИЗ ЗАКРУЧЕННЫМИ СТРУЯМИ")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
  // Programs started from programs must not leave the handover file behind either, or the next
  // start would open a section by itself.
  EXPECT_FALSE(std::filesystem::exists(s.File("mirl/datafail/mirl.dat")));
}

// Carries its leading blanks because it is compared with the whole of row 5.
const char* kHeatingMenu = "         НЕСТАЦИОНАРНЫЙ ТЕПЛОВОЙ РЕЖИМ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ";

TEST(WalkE2E, HeatingRunOnTheShippedDatabasesAndItsResults) {
  Suite s;
  ASSERT_TRUE(Built(s, "mirl41.obj") && Built(s, "mirl410.obj"));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("4");
  s.Key("2");
  ASSERT_TRUE(s.WaitForRow(5, kHeatingMenu)) << s.Dump();
  // Asks for three files in turn: the .dt1 and .dt2 databases by name, then the .dt3 file for the
  // results, where an empty Enter takes tgq3.dt3.
  s.Key("3");
  ASSERT_TRUE(s.WaitFor("ZIMA23  .DT1")) << s.Dump();
  s.Type("zima23");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("ZDANIE  .DT2")) << s.Dump();
  s.Type("zdanie");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("(при пустом нажатии <Enter> будет использован файл: tgq3.dt3 )")) << s.Dump();
  s.Key("Enter");
  // The simulation starts on its boiler screen; Esc ends the run early.
  ASSERT_TRUE(s.WaitFor("РЕЖИМ РАБOТЫ КОТЛА", 8000)) << s.Dump();
  s.Key("Escape");
  // A run ended early still asks this question; Enter without an answer passes it and brings the
  // menu back.
  ASSERT_TRUE(s.WaitFor("Ваша оценка")) << s.Dump();
  s.Key("Enter");
  ASSERT_TRUE(s.WaitForRow(5, kHeatingMenu)) << s.Dump();
  s.Key("4");
  ASSERT_TRUE(s.WaitFor("TGQ3    .DT3")) << s.Dump();
  // The name the run took by default above, now opened for viewing through item 4.
  s.Type("tgq3");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Открыт файл: tgq3.dt3")) << s.Dump();
  // The state at time 0 is the first record.
  EXPECT_EQ(s.Row(4).rfind("   0 │", 0), 0u) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, kHeatingMenu)) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ОТОПЛЕНИЯ")) << s.Dump();
}

TEST(WalkE2E, BuildingEditorSavesUnderANewNameThatBecomesCurrent) {
  Suite s;
  ASSERT_TRUE(Built(s, "mirl41.obj") && Built(s, "mirl44.obj"));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("4");
  s.Key("2");
  ASSERT_TRUE(s.WaitForRow(5, kHeatingMenu)) << s.Dump();
  s.Key("2");
  // A fresh installation has no characteristics file chosen yet.
  ASSERT_TRUE(s.WaitFor("ZDANIE  .DT2")) << s.Dump();
  s.Type("zdanie");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Файл zdanie.dt2 загружен!")) << s.Dump();
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Котёл                                     - K")) << s.Dump();
  s.Key("K");
  ASSERT_TRUE(s.WaitFor("ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ КОТЛА")) << s.Dump();
  // One Enter moves past the first field, so 90 lands in the efficiency. The first of the eight
  // Enters that follow confirms it and the others pass the remaining fields; the form then shows
  // 90.0 %.
  s.Key("Enter");
  s.Type("90");
  Enters(s, 8);
  ASSERT_TRUE(s.WaitFor("Коэффициент полезного действия котла,                   90.0 %")) << s.Dump();
  s.Key("Escape");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Сохранить файл zdanie.dt2 ?")) << s.Dump();
  // Declines saving to zdanie.dt2 and leads to the question for another name, so the shipped
  // building file is not the one written.
  s.Key("n");
  ASSERT_TRUE(s.WaitFor("С НОВЫМ ИМЕНЕМ")) << s.Dump();
  s.Type("novyj");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Файл novyj.dt2 сохранен!")) << s.Dump();
  s.Key("Enter");
  // The save line now names novyj.dt2: saving under a new name also switched the editor to that
  // file.
  ASSERT_TRUE(s.WaitFor("<Enter> - cохранить изменения в файле: novyj.dt2")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, kHeatingMenu)) << s.Dump();
  // Opening the editor again shows that the choice outlasts it: the first time a file had to be
  // picked from the list, now novyj.dt2 is offered as the default.
  s.Key("2");
  ASSERT_TRUE(s.WaitFor("(По умолчанию файл: novyj.dt2 )")) << s.Dump();
  EXPECT_TRUE(std::filesystem::exists(s.File("mirl/savers/novyj.dt2")));
}

}  // namespace
