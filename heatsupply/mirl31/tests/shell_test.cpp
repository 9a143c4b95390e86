// The program as the menu starts it: its menu, help, roughness and
// temperature screen, the calculation screen and the way back.
#include <gtest/gtest.h>

#include "heatsupply/mirl31/tests/harness.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace mirl31 {
namespace {

namespace keys = platform::keys;
using test::Cells;
using test::Harness;

TEST(Shell, MenuLayout) {
  Harness h;
  // The checks read the menu as it stands once both keys are used up.
  h.t.keys.Key("s").Key("x");
  h.Run();
  EXPECT_TRUE(h.keysRanOut);
  EXPECT_EQ(Cells(3, 18, 39), "РАСЧЕТ ТУПИКОВЫХ ВОДЯНЫХ ТЕПЛОВЫХ СЕТЕЙ");
  EXPECT_EQ(Cells(5, 30, 14), "Pежимы pаботы:");
  EXPECT_EQ(Cells(6, 21, 11), "H - Справка");
  EXPECT_EQ(Cells(7, 21, 13), "S - Сохранить");
  EXPECT_EQ(Cells(10, 21, 17), "P - Сохранить как");
  EXPECT_EQ(Cells(11, 21, 13), "<Esc> - выход");
  EXPECT_EQ(h.t.ColourAt(11, 21), 10);
  EXPECT_EQ(h.t.ColourAt(13, 19), 7);
  EXPECT_EQ(Cells(13, 19, 34), "1 - Коpектиpование числовых данных");
  EXPECT_EQ(Cells(18, 19, 57), "6 - Koэффициент шероховатости и температура теплоносителя");
  // Start-up: savers is current, the table holds 22 empty rows.
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
  EXPECT_EQ(h.Net().RowCount(), 22);
  // Zero until the user sets a roughness or opens a project.
  EXPECT_EQ(h.Net().PipeRoughness(), 0);
}

TEST(Shell, EscReturnsToTheHeatSupplySection) {
  Harness h;
  h.t.keys.Key(keys::KeyEsc);
  h.Run();
  // Leaving the program means starting the next one; without that, the lines below would read an
  // empty value.
  ASSERT_TRUE(h.started);
  EXPECT_EQ(h.started->name, "mirl.exe");
  EXPECT_EQ(h.started->directory, "C:\\MIRL");
  // The exact text matters, spaces and CR LF included, because the started program gets its state
  // through this file.
  EXPECT_EQ(h.t.ReadFile(test::kHandover), " 0             0 \r\n 0             0 \r\n3\r\n");
}

TEST(Shell, HelpScreen) {
  Harness h;
  h.t.keys.Key("h");
  h.Run();
  EXPECT_EQ(Cells(1, 34, 8), "Справка:");
  EXPECT_EQ(h.t.Row(2), "   Пpи запуске пpогpаммы пpоисходит автоматический  ввод  данных из файла на");
  EXPECT_EQ(h.t.Row(21), "вправо - второй лист.");
  EXPECT_EQ(Cells(23, 17, 46), "Для пpодолжения pаботы нажмите клавишу <Enter>");
}

TEST(Shell, CalculationRightAfterStartUp) {
  Harness h;
  // A table of empty rows is no error: the calculation finds nothing to object to and reports
  // success.
  h.t.keys.Key("2");
  h.Run();
  EXPECT_EQ(h.t.Row(5), "Расчёт выполнен.");
  EXPECT_EQ(h.t.ColourAt(5, 1), 7);
  EXPECT_EQ(h.t.Row(7), "Для продолжения работы нажмите <Enter>");
}

TEST(Shell, CalculationMessagesInColourFour) {
  Harness h;
  // One row that breaks two rules: its node 2 occurs in no other row, and it has a design loss of
  // 50 but no flow. Both messages must appear, one below the other.
  test::SetRow(h.Net().table, 1, {2, 0, 0, 0, 0, 50});
  h.t.keys.Key("2");
  h.Run();
  EXPECT_EQ(h.t.Row(5), "Пропущен участок или нарушена их последовательность N= 1");
  EXPECT_EQ(h.t.Row(6), "Hе введён расход N= 1");
  EXPECT_EQ(h.t.ColourAt(6, 1), 4);
  EXPECT_EQ(h.t.Row(8), "Для продолжения работы нажмите <Enter>");
}

TEST(Shell, RingMessage) {
  Harness h;
  HeatNetwork& net = h.Net();
  test::SetRow(net.table, 1, {4, 0, 0, 0, 1, 50});
  // Sections 1-4, 2-4 and 3-4 all end in node 4. In a dead-end network a node is fed by one
  // section only, so this must be refused as a ring.
  for (int r = 2; r <= 4; ++r) test::SetRow(net.table, r, {static_cast<float>(r - 1), 4, 100, 100});
  h.t.keys.Key("2");
  h.Run();
  EXPECT_EQ(h.t.Row(5), "Сеть кольцевая, количество колец -  1");
  EXPECT_EQ(h.t.Row(6), "В данной програме расчет кольцевых сетей не предусмотрен!");
}

TEST(Shell, RoughnessAndTemperatureRefuseValuesThatBreakThePhysics) {
  Harness h;
  // Roughness: a negative value is asked again, then 0.2; temperature: Q keeps it.
  h.t.keys.Key("6").Key("y").Line("-1").Line("0.2").Key("q");
  // Again: roughness kept, temperature 250 refused, then 95.
  h.t.keys.Key("6").Key("Q").Key("Y").Line("250").Line("95");
  // A third visit, left open, so that the screen shows the value kept from the first one.
  h.t.keys.Key("6");
  h.Run();
  EXPECT_EQ(h.Net().PipeRoughness(), 0.2f);
  EXPECT_EQ(h.Net().CarrierTemperature(), 95);
  // The number is shown without its leading zero, as in the project files.
  EXPECT_EQ(h.t.Row(5), "Текущее значение коефициента шероховатости -    .2");
  EXPECT_EQ(h.t.Row(7), "  Будем менять?  <Y> - Да ; <Q> - Нет");
}

TEST(Shell, RoughnessAboveTenMillimetresIsAskedAgain) {
  // 1E+30 mm was once taken and changed the flows by 456 %.
  struct Case {
    const char* typed;
    // Roughness expected at the end. The limits 0 and 10 themselves are accepted; values outside
    // them are asked for again and replaced by the 0.3 that follows.
    float kept;
  } cases[] = {{"1E+30", 0.3f}, {"10.5", 0.3f}, {"-0.1", 0.3f}, {"10", 10}, {"0", 0}};
  for (const Case& c : cases) {
    Harness h;
    // When the first value is accepted, the 0.3 goes to the temperature question instead, where it
    // must not change the roughness; Q then leaves the temperature as it is.
    h.t.keys.Key("6").Key("y").Line(c.typed).Line("0.3").Key("q");
    h.Run();
    EXPECT_EQ(h.Net().PipeRoughness(), c.kept) << c.typed;
  }
}

TEST(Shell, ADivisionByZeroReturnsToTheMenu) {
  // The first pass stops at the message, the second answers it with Enter and must find the menu.
  for (bool enter : {false, true}) {
    Harness h;
    // An adjustable orifice before any calculation.
    test::SetRow(h.Net().table, 1, {1, 2, 100, 100, 1});
    // The orifice is sized from calculated values, which are all still zero here; that is where
    // the division by zero comes from.
    h.Net().table(1, OrificeDiameter) = 30;
    h.t.keys.Key("5");
    if (enter) h.t.keys.Line("");
    h.Run();
    // The keys ran out, so the program was still waiting for input and had not ended.
    EXPECT_TRUE(h.keysRanOut);
    if (!enter)
      EXPECT_TRUE(h.ScreenHas("Деление на ноль! Для продолжения нажмите Enter."));
    else
      EXPECT_EQ(Cells(3, 18, 39), "РАСЧЕТ ТУПИКОВЫХ ВОДЯНЫХ ТЕПЛОВЫХ СЕТЕЙ");
  }
}

TEST(Shell, ImpossibleDataFromAFileIsReportedNotAProgramEnd) {
  // A negative roughness (a hand-edited file) puts a negative number under the
  // fourth root of the friction formula.
  Harness h;
  HeatNetwork& net = h.Net();
  // Set directly in the network, because the roughness screen would refuse a negative value.
  net.PipeRoughness() = -0.5f;
  net.CarrierTemperature() = 80;
  // A complete small network: a consumer at node 2 with 1 kg/s and 50 kPa, a pipe of 100 mm and
  // 100 m from node 1, and the source feeding node 1. It passes the checks of the data, so the
  // calculation gets as far as the friction formula.
  test::SetRow(net.table, 1, {2, 0, 0, 0, 1, 50});
  test::SetRow(net.table, 2, {1, 2, 100, 100});
  test::SetRow(net.table, 3, {0, 1, 0, 0, 0, 0, 300000, 0, 500});
  h.t.keys.Key("2");
  h.Run();
  EXPECT_TRUE(h.keysRanOut);
  EXPECT_TRUE(h.ScreenHas("Недопустимые исходные данные! Для продолжения нажмите Enter.")) << h.t.Dump();
  // The table is still whole after the message, so the user can correct the value and calculate
  // again.
  EXPECT_EQ(net.RowCount(), 22);
  EXPECT_EQ(net.table(3, PumpA), 300000);
}

}  // namespace
}  // namespace mirl31
