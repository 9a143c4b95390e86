// The fan menu and its screens: browser, editor, characteristics and the
// settings of the current fan.
#include <string>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl25/fan_screens.h"
#include "ventilation/mirl25/screens.h"
#include "ventilation/mirl25/tests/screen_fixture.h"

namespace mirl25 {
namespace {

using namespace platform::keys;

// Drives the fan menu with queued keys and typed lines, then checks the screen, the catalogue file
// and the catalogue in memory. A test usually writes a catalogue to kPath, queues its input in the
// order of the prompts and calls RunFanMenu, which ends when the keys run out, so the rows checked
// belong to the screen then waiting. Opening the menu reads the file again, so a change that was
// not saved lasts only until the next run. Tests that must keep a fan as it stands call its screen
// function directly.
const char* kPath = "c:\\mirl\\datafail\\mirlilor.dat";

// Searching backwards from position 0 can match only at the start of the row, so a table row is
// checked without the panel to its right.
bool StartsWith(const std::string& row, const std::string& prefix) { return row.rfind(prefix, 0) == 0; }
// The panel beside the table, from column 64.
std::string Panel(const std::string& row) {
  // In CP866 a character is one byte, so byte 63 is column 64. In UTF-8 a Cyrillic letter takes
  // two bytes and the same cut would land elsewhere.
  std::string cp = platform::ToCp866(row);
  // A row shorter than 63 columns has no panel, and substr from beyond its end would throw.
  return cp.size() < 63 ? std::string() : platform::ToUtf8(cp.substr(63));
}

class FanScreenTest : public ScreenTest {
 public:
  // A catalogue of n fans numbered by their brand and speed.
  void WriteCatalogue(int n) {
    FanCatalogue c;
    c.N = n;
    // Fans are numbered from 1, so n of them need n + 1 places; place 0 stays as constructed.
    c.fans.resize(n + 1);
    for (int j = 1; j <= n; ++j) {
      c[j].col[kNominalSpeed] = 1000 + j;
      // The pressure curve is col[1] + col[2]·L − col[3]·L², with the last coefficient stored
      // positive and subtracted: at L = 2 it gives 1200 + 200 − 200 = 1200 Pa.
      c[j].col[1] = 1200, c[j].col[2] = 100, c[j].col[3] = 50;
      c[j].col[4] = 40, c[j].col[5] = 30, c[j].col[6] = 7.5f;
      // Power follows the same form in kW, 0.5 + 0.4·L − 0.02·L², so it is 500 W at no flow.
      c[j].col[7] = 0.5f, c[j].col[8] = 0.4f, c[j].col[9] = 0.02f;
      c[j].col[kCatalogueDiameter] = 1;
      c[j].col[kOptimalFrom] = 2, c[j].col[kOptimalTo] = 4;
      c[j].text[kBrand] = platform::ToCp866("Вент " + std::to_string(j));
      // Each text carries its own index, so a row on the screen shows which text it was filled
      // from.
      for (int tx = 1; tx <= kTexts; ++tx)
        if (tx != kBrand) c[j].text[tx] = platform::ToCp866("т" + std::to_string(tx));
    }
    SaveFanCatalogue(c, kPath);
  }
  void RunFanMenu() { RunUntilKeysEnd(FanMenu); }
};

TEST_F(FanScreenTest, MenuShowsItsItems) {
  RunFanMenu();
  EXPECT_EQ(t.Row(5), "            ПОДБОР ВЕНТИЛЯТОРОВ");
  EXPECT_EQ(t.Row(7), "Выбор вентилятора                         - 1");
  EXPECT_EQ(t.Row(14), "Пополнение базы данных                    - 8");
  EXPECT_EQ(t.Row(16), "Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(16, 1), 10);
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\DATAFAIL");
  // The first fan starts at its nominal speed on the 200 Pa network.
  EXPECT_EQ(Catalogue()[1].col[kSpeed], Catalogue()[1].col[kNominalSpeed]);
  EXPECT_EQ(Catalogue()[1].col[kNetwork], 200);
}

TEST_F(FanScreenTest, BrowserPagesAndStaysInTheCatalogue) {
  WriteCatalogue(100);
  Key("1");
  for (int i = 0; i < 9; ++i) Key(KeyPgDn);  // 1 → 91
  Key(KeyDown).Key(KeyDown).Key(KeyDown).Key(KeyDown);  // 95
  // Ten further on from 95 would be 105; the browser stops at the last fan, 100, whose speed is
  // 1000 + 100.
  Key(KeyPgDn);
  RunFanMenu();
  EXPECT_EQ(t.Row(6), "Номер по порядку  100") << t.Dump();
  EXPECT_EQ(t.Row(7), "Марка вентилятора: Вент 100");
  EXPECT_EQ(t.Row(8), "Характеристика: т7");
  EXPECT_EQ(t.Row(9), "Hазначение: т8");
  EXPECT_EQ(t.Row(10), "Оптимальный расход,  2.00 -  4.00 т.м3/час");
  EXPECT_EQ(t.Row(12), "Число оборотов в минуту  1100");
  EXPECT_EQ(t.Row(13), "Диаметр рабочего колеса 1.00 Dном.");
  EXPECT_EQ(t.Row(16), "Марка электродвигателя   │ т10");
  EXPECT_EQ(t.Row(21), "Размеры вентилятора, (H*L*B)мм. т5");
  EXPECT_EQ(t.ColourAt(4, 12), 10);

  // From fan 1 neither key may go lower, so place 0 is not reached while the catalogue has fans.
  Key("1").Key(KeyUp).Key(KeyPgUp);
  RunFanMenu();
  EXPECT_EQ(t.Row(6), "Номер по порядку  1");
}

TEST_F(FanScreenTest, LongTextsAreCutAtTheScreenEdgeAndKeepTheirRows) {
  WriteCatalogue(1);
  FanCatalogue c;
  LoadFanCatalogue(c, kPath);
  // Ninety digits in every text: each row shows as many as fit from where
  // its text starts to column 80, and no row runs on into the next.
  std::string digits;
  // Ninety is more than the widest room, the 68 columns left from column 13, so each text is
  // certain to be cut.
  for (int i = 0; i < 90; ++i) digits += char('0' + i % 10);
  for (int tx = 1; tx <= kTexts; ++tx) c[1].text[tx] = digits;
  SaveFanCatalogue(c, kPath);
  Key("1");
  RunFanMenu();
  struct Row {
    int row;
    const char* label;
    int textColumn;
  } rows[] = {
      {7, "Марка вентилятора: ", 20},        {8, "Характеристика: ", 17},
      {9, "Hазначение: ", 13},               {14, "Доступные размеры рабочего колеса: ", 36},
      {16, "Марка электродвигателя   │ ", 28}, {17, "Mощность электр-ля, кВт  │ ", 28},
      {18, "Паспортное число оборотов│ ", 28}, {19, "Вес вент-ра с электр., кг│ ", 28},
      {20, "Напряжение, V            │ ", 28}, {21, "Размеры вентилятора, (H*L*B)мм. ", 33},
  };
  for (const Row& r : rows) {
    // A text starting at column c has 81 − c columns up to and including column 80: 61 digits from
    // column 20. The label is compared in CP866 so that its length is counted in columns too.
    const std::string expected = platform::ToCp866(r.label) + digits.substr(0, 81 - r.textColumn);
    EXPECT_EQ(platform::ToCp866(t.Row(r.row)), expected) << r.row << "\n" << t.Dump();
  }
  EXPECT_EQ(t.Row(10), "Оптимальный расход,  2.00 -  4.00 т.м3/час");
  EXPECT_EQ(t.Row(15), "─────────────────────────┬───────────────────────────────────────────────");
  // The rows without a long text are checked as well, since an overrun from the row above would
  // show up in them.
  EXPECT_EQ(t.Row(22), "");
  EXPECT_EQ(t.Row(23), "Esc - выход; стрелки - вверх,вниз на 1 номер; PgUp,PgDn - то же на 10 номеров");
}

TEST_F(FanScreenTest, EscInTheBrowserChoosesTheFanAtItsCatalogueSettings) {
  WriteCatalogue(3);
  // Two steps down choose fan 3, and item 5 then sets its speed to 900. Entering the browser and
  // leaving it with Esc must undo that, giving 1003 again.
  Key("1").Key(KeyDown).Key(KeyDown).Key(KeyEsc).Key("5").Type("900");
  Key("1").Key(KeyEsc).Key("3");
  RunFanMenu();
  // Fan 3 shown; the speed typed is back at nominal after the browser.
  EXPECT_EQ(t.Row(2).substr(t.Row(2).find("Вент")), "Вент 3") << t.Dump();
  EXPECT_NE(t.Dump().find("Обороты: 1003"), std::string::npos) << t.Dump();
}

TEST_F(FanScreenTest, EmptyCatalogueShowsFanZero) {
  // The file opens with the number of fans, here 0 with no fans after it.
  t.WriteFile(kPath, " 0\r\n");
  Key("1");
  RunFanMenu();
  EXPECT_EQ(t.Row(6), "Номер по порядку  0");
  EXPECT_EQ(t.Row(7), "Марка вентилятора:");
  // Filled in and saved, it becomes fan 1.
  Key("8").Key("1").Key(KeyEsc).Type("ВЦ4-75-5").Type("q").Key(KeyEnter);
  RunFanMenu();
  // The first line holds the new count. Enter after the editor is what saves; the next test leaves
  // with Esc and the file stays as it was.
  EXPECT_EQ(t.ReadFile(kPath).substr(0, 4), " 1\r\n");
  FanCatalogue back;
  LoadFanCatalogue(back, kPath);
  EXPECT_EQ(back[1].text[kBrand], "ВЦ4-75-5"_cp);
}

TEST_F(FanScreenTest, GeneralDataEditedOnThePageUntilQ) {
  WriteCatalogue(2);
  Key("8").Key("1").Key(KeyEsc);
  // The new brand is stored, the empty line keeps the characteristic, and q ends the page at the
  // purpose without being stored as its text.
  Type("Новый").Type("").Type("q");
  RunFanMenu();
  EXPECT_EQ(t.Row(5), "Коректирование базы данных по вентиляторам") << t.Dump();
  {
    // The reference is limited to this block because the next run of the menu reads the catalogue
    // again and may replace the fan it refers to.
    const Fan& f = Catalogue()[1];
    EXPECT_EQ(f.text[kBrand], "Новый"_cp);
    EXPECT_EQ(f.text[kCharacteristicText], "т7"_cp);
    EXPECT_EQ(f.text[kPurpose], "т8"_cp);
    EXPECT_EQ(f.col[kOptimalFrom], 2);
  }
  // Again from the fan menu (the catalogue is read afresh): every field.
  Key("8");

  // All fields: numbers taken when greater than 0.
  Key("1").Key(KeyEsc).Keep(3).Type("1.5").Type("-3").Type("250").Keep(1).Type("1450").Type("0.95");
  Keep(7);
  // Leaving the editor unsaved, the fan menu uses the changed values: the
  // nominal speed is now 1450 against the current 1001, and the catalogue
  // diameter 0.95 against the current 1: 1200·(1001/1450)²·(1/0.95)³.
  Key(KeyEsc).Key("3");
  RunFanMenu();
  EXPECT_TRUE(StartsWith(t.Row(2), "    0.00 |   667|")) << t.Dump();
  // The flow axis follows the changed ratios too: it now ends at 4.00, where the same curve at its
  // own nominal values runs to 6.00.
  EXPECT_TRUE(StartsWith(t.Row(22), "    4.00 |")) << t.Dump();
  EXPECT_EQ(Catalogue()[1].col[kOptimalFrom], 1.5f);
  EXPECT_EQ(Catalogue()[1].col[kOptimalTo], 4);
  EXPECT_EQ(Catalogue()[1].col[kPressureFrom], 250);
  EXPECT_EQ(Catalogue()[1].col[kNominalSpeed], 1450);
  EXPECT_EQ(Catalogue()[1].col[kCatalogueDiameter], 0.95f);
  // The file still holds the old fan, and opening the menu again reads it.
  RunFanMenu();
  EXPECT_EQ(Catalogue()[1].col[kNominalSpeed], 1001);
}

TEST_F(FanScreenTest, CharacteristicByThreePoints) {
  WriteCatalogue(1);
  // Two equal flows cannot fix a curve through three points, so 1, 2, 2 is refused before any
  // pressure is asked.
  Key("8").Key("2").Key(KeyEsc).Type("1").Type("2").Type("2");
  RunFanMenu();
  EXPECT_EQ(t.Row(5), "Не выполнено условие по расходам воздуха в точках L1><L2><L3 !") << t.Dump();
  // Enter asks again; 3, 1, 2 with the values reordered alike give the
  // curve of 1000 − 100·L².
  Key("8").Key("2").Key(KeyEsc).Type("1").Type("2").Type("2");
  // The flows are typed as 2, 0, 1 and the pressures in the same order: 600, 1000 and 900. Each
  // pressure must stay paired with its flow, because the points need not be in rising order.
  Key(KeyEnter).Key(KeyEsc).Type("2").Type("0").Type("1").Key("1").Type("600").Type("1000");
  Type("900");
  RunFanMenu();
  EXPECT_EQ(Catalogue()[1].col[1], 1000);
  // The coefficients are solved from the points in floating point, so zero is met only within a
  // tolerance.
  EXPECT_NEAR(Catalogue()[1].col[2], 0, 1e-4);
  EXPECT_NEAR(Catalogue()[1].col[3], 100, 1e-4);
  // The characteristics screen follows with the new curve.
  EXPECT_TRUE(StartsWith(t.Row(1), "L, м3/час| Р, Па|")) << t.Dump();
  EXPECT_TRUE(StartsWith(t.Row(2), "    0.00 |  1000|"));
}

TEST_F(FanScreenTest, PointPromptsOfAPoint) {
  WriteCatalogue(1);
  // Item 2 asks for the efficiency at each flow. Zero is a valid flow here, and with one answer
  // queued the screen is left waiting at the second point.
  Key("8").Key("2").Key(KeyEsc).Type("0").Type("1").Type("2").Key("2").Type("60");
  RunFanMenu();
  EXPECT_EQ(t.Row(5), "Вводим коэффициент полезного действия вентилятора, %:") << t.Dump();
  EXPECT_EQ(t.Row(7), "Введите КПД в точке c L1= 0  (т.м3/час): ? 60");
  EXPECT_EQ(t.Row(8), "Введите КПД в точке c L2= 1  (т.м3/час): ?");
}

TEST_F(FanScreenTest, CharacteristicsTableAndPanel) {
  WriteCatalogue(1);
  Key("3");
  RunFanMenu();
  // Curve 1200 + 100·L − 50·L² with S = 200: L = 2.4, P = 1152; the axis
  // from the optimal range's end, 4, rounded up to 6: 21 rows of 0.3.
  EXPECT_EQ(t.Row(1), "L, м3/час| Р, Па|                                              Вентилятор:");
  EXPECT_TRUE(StartsWith(t.Row(2), "    0.00 |  1200|"));
  // At 0.3 the curve gives 1200 + 30 − 4.5 = 1225.5, shown rounded as 1226.
  EXPECT_TRUE(StartsWith(t.Row(3), "    0.30 |  1226|"));
  EXPECT_TRUE(StartsWith(t.Row(22), "    6.00 |     0|"));
  EXPECT_EQ(t.Row(23), "");
  EXPECT_EQ(t.ColourAt(2, 1), 6);
  EXPECT_EQ(Panel(t.Row(8)), " L = 2.4 т.м3/ч");
  // The network takes 200·L², and 200·2.4² = 1152 is also what the fan gives there, so both curves
  // meet at this point.
  EXPECT_EQ(Panel(t.Row(9)), " dP= 1152 Па");
  EXPECT_EQ(Panel(t.Row(5)), "Обороты: 1001");
  EXPECT_EQ(Panel(t.Row(15)), "<Esc> - выход");
  EXPECT_EQ(t.ColourAt(15, 64), 10);

  // Left from pressure: power, in W; Up at nominal stays; PgDn twice from
  // 1001 then Down.
  Key("3").Key(KeyLeft);
  RunFanMenu();
  EXPECT_TRUE(StartsWith(t.Row(1), "L, м3/час| N, Вт|"));
  EXPECT_TRUE(StartsWith(t.Row(2), "    0.00 |   500|"));
  EXPECT_EQ(Panel(t.Row(10)), " N= 1344 Вт");  // at the point: 0.5 + 0.96 − 0.1152 kW, floored
}

TEST_F(FanScreenTest, SpeedKeysOfTheCharacteristicsScreen) {
  WriteCatalogue(1);
  // Up does nothing at the nominal 1001. PgDn and Down together then take off 105, which leaves
  // 896.
  Key("3").Key(KeyUp).Key(KeyPgDn).Key(KeyDown);
  RunFanMenu();
  EXPECT_EQ(Catalogue()[1].col[kSpeed], 896);
  EXPECT_EQ(Panel(t.Row(5)), "Обороты: 896");
  for (int i = 0; i < 10; ++i) Key(KeyPgDn);
  // Called directly because the menu would read the catalogue again and put the speed back to
  // nominal. Ten more PgDn end at the lower limit of 10, not at zero or below.
  RunUntilKeysEnd([] {
    FanCharacteristicsScreen(Catalogue()[1], 1);
  });
  EXPECT_EQ(Catalogue()[1].col[kSpeed], 10);
  Key(KeyRight).Key(KeyRight);
  RunUntilKeysEnd([] { FanCharacteristicsScreen(Catalogue()[1], 3); });
  EXPECT_TRUE(StartsWith(t.Row(1), "L, м3/час|ККД, %|"));
}

TEST_F(FanScreenTest, NetworkScreen) {
  WriteCatalogue(1);
  Key("2").Type("2500").Type("500");
  // The flow is typed in m³/h but the coefficient is per thousand: 500 / 2.5² = 80.
  RunFanMenu();
  EXPECT_EQ(t.Row(5), "Гидравлическая характеристика сети.");
  EXPECT_EQ(t.Row(10), "Гидравлическая характеристика сети  80");
  EXPECT_EQ(t.Row(12), "Для редактирования - <Enter>, выход - <Esc>");
  EXPECT_EQ(Catalogue()[1].col[kNetwork], 80);
  // A 0 flow is refused.
  Type("0").Keep(1);
  float flow = 2500, loss = 500;
  RunUntilKeysEnd([&] { NetworkScreen(Catalogue()[1], flow, loss); });
  EXPECT_EQ(flow, 2500);
}

TEST_F(FanScreenTest, DiaphragmEntries) {
  Fan f;
  struct Case {
    float duct, diaphragm;
    const char* ductTyped;
    const char* typed;
    float outDuct, outDiaphragm;
  } cases[] = {
      {0, 0, "300", "150", 300, 150}, {300, 0, "", "300", 300, 0},     {300, 0, "", "400", 300, 0},
      {300, 150, "", "-1", 300, 0},   {300, 150, "", "", 300, 150},    {300, 150, "100", "", 100, 0},
      {0, 0, "", "150", 0, 0},        {300, 0, "20000", "", 300, 0},
  };
  for (const Case& c : cases) {
    f.col[kDuctDiameter] = c.duct;
    f.col[kDiaphragm] = c.diaphragm;
    Type(c.ductTyped).Type(c.typed);
    RunToEnd([&] { DiaphragmScreen(f); });
    EXPECT_EQ(f.col[kDuctDiameter], c.outDuct) << c.ductTyped << " " << c.typed;
    EXPECT_EQ(f.col[kDiaphragm], c.outDiaphragm) << c.ductTyped << " " << c.typed;
  }
  EXPECT_EQ(t.Row(5), "        УСТАНОВКА ДИАФРАГМЫ НА СЕТИ");
  EXPECT_EQ(t.Row(9), "Диаметр воздуховода,                   300 мм");
}

TEST_F(FanScreenTest, SpeedImpellerAndGroup) {
  Fan f;
  f.col[kNominalSpeed] = 1450;
  f.col[kSpeed] = 1450;
  f.col[kDiameter] = 1;
  // The speed may not exceed the nominal one and must be above zero. A refused entry leaves 1450,
  // so each pass starts from the same state.
  for (const char* typed : {"1500", "0", "-5"}) {
    Type(typed);
    RunToEnd([&] { FanSpeedScreen(f); });
    EXPECT_EQ(f.col[kSpeed], 1450) << typed;
  }
  Type("960");
  RunToEnd([&] { FanSpeedScreen(f); });
  EXPECT_EQ(f.col[kSpeed], 960);
  EXPECT_EQ(t.Row(9), "Паспортные значения числа оборотов, 1450 об/мин");

  // 0.8 and 1.2 lie outside the accepted range of the impeller ratio, while 0.85 below lies inside
  // it.
  for (const char* typed : {"0.8", "1.2"}) {
    Type(typed);
    RunToEnd([&] { ImpellerDiameterScreen(f); });
    EXPECT_EQ(f.col[kDiameter], 1) << typed;
  }
  Type("0.85");
  RunToEnd([&] { ImpellerDiameterScreen(f); });
  EXPECT_EQ(f.col[kDiameter], 0.85f);

  // A fraction is dropped, so 3.7 fans become 3.
  Key("2").Type("3.7");
  RunToEnd([&] { FanGroupScreen(f); });
  EXPECT_EQ(f.col[kGroupKind], 2);
  EXPECT_EQ(f.col[kGroupSize], 3);
  // The kind and the size are taken separately: 12 is refused and the size stays 3, yet the kind
  // has already changed to 1.
  Key("1").Type("12");
  RunToEnd([&] { FanGroupScreen(f); });
  EXPECT_EQ(f.col[kGroupKind], 1);
  EXPECT_EQ(f.col[kGroupSize], 3);
  // A key that is not on the list is passed over, and Esc leaves the kind as it was.
  Key("x").Key(KeyEsc);
  RunToEnd([&] { FanGroupScreen(f); });
  EXPECT_EQ(f.col[kGroupKind], 1);
}

}  // namespace
}  // namespace mirl25
