// mirl28 through the real program: a run that ends before the network has
// settled says so, and a damaged project is refused without a word lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/suite.h"

namespace {

using e2e::Suite;

// One text in two places: the mode menu shows it after 19 blanks, the results view from the first
// column, and WaitForRow compares leading blanks too.
const char* const kNote = "Расчет не закончен! Повторите расчет.";

// False means either that mirl28.obj is absent or that a screen did not come up in time. In the
// first case nothing was started, so the caller's dump shows 25 empty rows.
bool OpenDuctNetworks(Suite& s) {
  if (!std::filesystem::exists(s.File("mirl/objekts/mirl28.obj"))) return false;
  s.Start();
  if (!s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) return false;
  s.Key("2");
  s.Key("8");
  return s.WaitFor("АЭРОДИНАМИЧЕСИЙ  РАСЧЕТ  ВЕНТСИСТЕМ");
}

// The duct networks with the shipped primer.air opened through W.
bool OpenPrimer(Suite& s) {
  if (!OpenDuctNetworks(s)) return false;
  s.Key("w");
  if (!s.WaitFor("PRIMER  .AIR")) return false;
  s.Type("primer");
  s.Key("Enter");
  return s.WaitFor("Файл: primer.air");
}

TEST(DuctNetworkE2E, UnsettledRunIsReportedUntilRepeated) {
  Suite s;
  ASSERT_TRUE(OpenPrimer(s)) << s.Dump();
  EXPECT_EQ(s.Row(24), "") << "the shipped project shows no results yet";
  s.Key("2");
  ASSERT_TRUE(s.WaitForRow(24, std::string(19, ' ') + kNote)) << s.Dump();
  s.Key("3");
  s.Key("Right");
  ASSERT_TRUE(s.WaitFor("начальное│конечное│участка")) << s.Dump();
  EXPECT_TRUE(s.WaitForRow(24, kNote)) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("Pежимы pаботы:")) << s.Dump();
  // Six more runs on top of the first, sent without waiting between them; the wait for the results
  // table after "3" covers them all. Row 24 must then be blank in the results and in the menu.
  for (int i = 0; i < 6; ++i) s.Key("2");
  s.Key("3");
  ASSERT_TRUE(s.WaitFor("Коеффициенты_местных_сопротивлений")) << s.Dump();
  EXPECT_EQ(s.Row(24), "") << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("Pежимы pаботы:")) << s.Dump();
  EXPECT_EQ(s.Row(24), "") << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
}

TEST(DuctNetworkE2E, DamagedProjectIsRefusedAndNotWrittenOver) {
  Suite s;
  ASSERT_TRUE(OpenPrimer(s)) << s.Dump();
  // The file loses its last row behind the program's back.
  std::string damaged = s.ReadFile("mirl/savers/primer.air");
  // Cuts 40 * 3 = 120 bytes off the end and leaves the bytes before them as they were.
  damaged.resize(damaged.size() - 40 * 3);
  s.WriteFile("mirl/savers/primer.air", damaged);
  s.Key("w");
  ASSERT_TRUE(s.WaitFor("PRIMER  .AIR")) << s.Dump();
  s.Type("primer");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Ошибка в файле данных! Для продолжения нажмите Enter.")) << s.Dump();
  s.Key("Enter");
  // The refused load leaves the name of the project opened before on the screen.
  ASSERT_TRUE(s.WaitFor("Файл: primer.air")) << s.Dump();
  s.Key("s");
  ASSERT_TRUE(s.WaitFor("Введите НОВОЕ имя файла (********) или для выхода <Enter>:")) << s.Dump();
  // After the refusal "s" asks for a new name instead of saving straight to primer.air. An empty
  // Enter leaves the question, and the damaged bytes must still be there.
  s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Pежимы pаботы:")) << s.Dump();
  EXPECT_EQ(s.ReadFile("mirl/savers/primer.air"), damaged);
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
}

}  // namespace
