// The substance picker and the table editor.
#include "platform/cp866.h"
#include "platform/errors.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/substance_file.h"
#include "roomthermal/mirl15/tests/screen_fixture.h"

namespace mirl15 {
namespace {

using namespace platform::keys;

// rfind from position 0 can match only there, so a prefix found further along the row does not
// count.
bool StartsWith(const std::string& row, const std::string& prefix) { return row.rfind(prefix, 0) == 0; }

const char* kTable = "c:\\mirl\\datafail\\mirl151.dat";

class PickerTest : public ScreenTest {
 public:
  // Returns the record that is current at Esc, which the picker writes back through the selection
  // reference. A start of 0 opens a filled table at record 1.
  int Pick(int start = 0) {
    int selection = start;
    SubstancePicker(substances, selection, "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ СВОБОДНОЙ КОНВЕКЦИИ"_cp);
    return selection;
  }
  // Queues no Esc of its own, so the list is still drawn when the keys run out; leaving by Esc
  // would restore the screen before the test could read it.
  void Show(int start = 0) {
    RunUntilKeysEnd([&] { Pick(start); });
  }
  Substances& substances = Loaded();
};

TEST_F(PickerTest, ListWithTheCurrentRecordOnTop) {
  Show();
  EXPECT_EQ(t.Row(1), "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ СВОБОДНОЙ КОНВЕКЦИИ");
  EXPECT_EQ(t.Row(2), "      Выберите курсором (подсвечен) необходимое вещество и нажмите <Esc>.");
  EXPECT_EQ(t.ColourAt(2, 7), 10);
  EXPECT_EQ(t.Row(3), "       1 │ Вода");
  EXPECT_EQ(t.Row(4), "       2 │ Ртуть");
  EXPECT_EQ(t.Row(21), "      19 │ Четыреххлористый углерод");
  EXPECT_EQ(t.Row(22), "");
  // Colour 7 marks the current record, here on row 3; the record below it has colour 8.
  EXPECT_EQ(t.ColourAt(3, 8), 7);
  EXPECT_EQ(t.ColourAt(4, 8), 8);
  EXPECT_EQ(t.Row(23), "Стрелки (вверх/вниз)- вверх/вниз на 1 строку;PgUp/PgDn- вверх/вниз на 1 экран");
  EXPECT_EQ(t.Row(24), "Home- началo;End- конец;Ins/Del- встав/удал-е стр;K- копир;S-встав;Esc- выход");
}

TEST_F(PickerTest, EndShowsTheLastPageAndDownStopsAtTheLastRecord) {
  t.keys.Key(KeyEnd);
  Show();
  // Rows 3 to 21 hold 19 records, so the last page of 25 starts at 25 - 19 + 1 = 7. End makes that
  // top record current, not record 25.
  EXPECT_EQ(t.Row(3), "       7 │ Ацетон");
  EXPECT_EQ(t.Row(21), "      25 │ Анилин");
  EXPECT_EQ(t.ColourAt(3, 8), 7);

  // Show has used up the queued End, so this run starts at record 1: 24 steps reach record 25 and
  // the other six must change nothing.
  for (int i = 0; i < 30; ++i) t.keys.Key(KeyDown);
  t.keys.Key(KeyEsc);
  EXPECT_EQ(Pick(), 25);
  // "1" is End as well, "n" is Home; PgUp/PgDn go by 18.
  t.keys.Key("1").Key(KeyEsc);
  EXPECT_EQ(Pick(), 7);
  t.keys.Key("n").Key(KeyEsc);
  EXPECT_EQ(Pick(20), 1);
  t.keys.Key(KeyPgDn).Key(KeyEsc);
  // A page step is one less than the 19 rows: 2 + 18 = 20. Below, 22 - 18 = 4 and one step up
  // gives 3.
  EXPECT_EQ(Pick(2), 20);
  t.keys.Key(KeyPgUp).Key(KeyUp).Key(KeyEsc);
  EXPECT_EQ(Pick(22), 3);
  // The screen is whole again after the picker.
  EXPECT_EQ(t.Row(23), "");
}

TEST_F(PickerTest, InsertAddsAnEmptyRecordAndLosesNone) {
  // The new record takes number 3 and stays current, so benzene moves from 3 to 4 and aniline from
  // 25 to 26.
  t.keys.Key(KeyDown).Key(KeyDown).Key(KeyIns).Key(KeyEsc);
  EXPECT_EQ(Pick(), 3);
  const SubstanceTable& table = substances.table;
  ASSERT_EQ(table.Count(), 26);
  EXPECT_EQ(table.Record(3), SubstanceRecord{});
  EXPECT_EQ(table.Name(4), "Бензол"_cp);
  EXPECT_EQ(table.Name(26), "Анилин"_cp);
}

TEST_F(PickerTest, DeleteRemovesTheRecordAndLosesNoOther) {
  // Without water 24 records remain, so End goes to 24 - 19 + 1 = 6, and 20 steps are more than
  // the 18 needed to reach 24. Deleting the last record must move the selection back to 23.
  t.keys.Key(KeyDel).Key(KeyEnd);
  for (int i = 0; i < 20; ++i) t.keys.Key(KeyDown);
  t.keys.Key(KeyDel).Key(KeyEsc);
  EXPECT_EQ(Pick(), 23);
  const SubstanceTable& table = substances.table;
  ASSERT_EQ(table.Count(), 23);
  EXPECT_EQ(table.Name(1), "Ртуть"_cp);
  EXPECT_EQ(table.Name(23), "Кислота уксусная"_cp);
}

TEST_F(PickerTest, CopyAndPasteThroughTheClipboard) {
  t.keys.Key("k").Key(KeyDown).Key(KeyDown).Key("S").Key(KeyEsc);
  EXPECT_EQ(Pick(), 3);
  EXPECT_EQ(substances.table.Record(3), substances.table.Record(1));
  EXPECT_EQ(substances.clipboard, substances.table.Record(1));
}

TEST_F(PickerTest, EmptyTableSelectsTheEmptyRecord) {
  substances.table = SubstanceTable(0);
  // Del finds nothing to remove, and the selection must stay 0 because there is no record 1 to
  // fall back on.
  t.keys.Key(KeyDel).Key(KeyEsc);
  EXPECT_EQ(Pick(), 0);
}

class EditorTest : public ScreenTest {
 public:
  // Each call opens the editor afresh at record 1, while changes to the table last from one call
  // to the next.
  void Edit() {
    RunUntilKeysEnd([&] { SubstanceEditor(substances); });
  }
  Substances& substances = Loaded();
};

TEST_F(EditorTest, RecordCard) {
  Edit();
  EXPECT_EQ(t.Row(2), "  Ввод и коректирование теплофизических характеристик испаряющихся веществ");
  EXPECT_EQ(t.Row(3), "Всего записей  25");
  EXPECT_EQ(t.Row(4), "───┬────────────────────────────┬───────────────┬──────┬─────┬──────┬─────┬────┐");
  EXPECT_EQ(t.Row(5), " N │     Название  вещества     │    F, K, n    │   М  │  r  │   С  │  D  │  md│");
  EXPECT_EQ(t.Row(6), "───┼────────────────────────────┼───────────────┼──────┼─────┼──────┼─────┼────┤");
  // Heats of vaporization in J/kg overflow their column and show with "%".
  EXPECT_EQ(t.Row(7), "  1│Вода                        │ F= 611.2000   │  18.0│%2454000.0│4182.0│0.220│");
  EXPECT_EQ(t.Row(8), "                                │ K= 100.870    │");
  EXPECT_EQ(t.Row(9), "                                │ n=  7.4191    │");
  EXPECT_EQ(t.Row(11), "Стрелки, PgUp, PgDn - для перемещения, <Enter>- для коректировки, <Esc>- выход");
  EXPECT_EQ(t.ColourAt(12, 1), 10);
  // A shorter overflow leaves room for part of the next column: the line ends
  // at the last whole column, so md = 1.75 never shows as "1", and the rest
  // of the row is blanked (the card is redrawn without clearing).
  t.keys.Key(KeyDown);
  Edit();
  // The heat takes 9 characters in a column of 5. For water it took 10, and those 5 extra pushed
  // md and its bar exactly off the 80-column row.
  EXPECT_EQ(t.Row(7), "  2│Ртуть                       │ F=   0.0247   │ 200.6│%295000.0│ 139.5│0.119│");
  t.keys.Key(KeyDown).Key(KeyDown);
  Edit();
  EXPECT_EQ(t.Row(7), "  3│Бензол                      │ F=   3512.0   │  78.1│%434000.0│1740.0│0.077│");
}

TEST_F(EditorTest, PicturesOfLargeF) {
  // The number of decimals falls as F grows: 611.2 shows four, 1500 shows one and 2000000 none, so
  // that the value fits its cell.
  substances.table.SetNumber(1, kFieldF, 1500);
  substances.table.SetNumber(2, kFieldF, 2000000);
  Edit();
  EXPECT_NE(t.Row(7).find("│ F=   1500.0   │"), std::string::npos) << t.Dump();
  t.keys.Key(KeyDown);
  Edit();
  EXPECT_NE(t.Row(7).find("│ F=    2000000 │"), std::string::npos) << t.Dump();
}

TEST_F(EditorTest, FormReplacesTheNameAndRewritesTheNumbers) {
  t.keys.Key(KeyDown).Key(KeyEnter);
  Edit();
  EXPECT_EQ(t.Row(11), "Hазвание вещества: Ртуть");
  EXPECT_EQ(t.Row(12), "Парциальное давление насыщен. паров апроксим-ся формулой, Па: P=F*((t+K)/K)^n");
  EXPECT_EQ(t.Row(13), "Коэффициент апроксимационного уравнения F  .0247");
  EXPECT_EQ(t.Row(20), "Показатель степени для пересчета коэф. молек. диф. (md)  0");

  // A name no file item can hold (quotes around quotes) is refused; the name
  // is then typed anew, a comma in it taken, F replaced, a 0 for K refused,
  // the rest kept.
  t.keys.Key(KeyDown).Key(KeyEnter).Line("\"Ртуть\"").Line("Ртуть, пары").Line("0.025").Line("0");
  // Nine answers fill the form: the accepted name, F, the 0 for K, and these six for n, M, r, C, D
  // and md. The refused 0 is not asked for again; the old K stands.
  Keep(6);
  Edit();
  const SubstanceTable& table = substances.table;
  EXPECT_EQ(table.Name(2), "Ртуть, пары"_cp);
  // Number text has a leading blank and no zero before the point, so the typed 0.025 is stored as
  // " .025".
  EXPECT_EQ(table.Record(2)[kFieldF], " .025");
  EXPECT_EQ(table.Record(2)[kFieldK], " 115.16");   // rewritten in the number text
  EXPECT_EQ(table.Record(2)[kFieldMd], " 0");
  EXPECT_EQ(t.Row(3), "Всего записей  25");
  EXPECT_TRUE(StartsWith(t.Row(7), "  2│Ртуть, пары                 │ F=   0.0250   │ 200.6│")) << t.Row(7);
}

TEST_F(EditorTest, EmptyNameKeepsTheOldOne) {
  t.keys.Key(KeyEnter);
  Keep(9);
  Edit();
  EXPECT_EQ(substances.table.Name(1), "Вода"_cp);
  EXPECT_EQ(substances.table.Record(1)[kFieldD], " .22");
}

TEST_F(EditorTest, InsertCopiesTheMarkedRecordAndDeleteRemoves) {
  t.keys.Key("K");
  Edit();
  EXPECT_EQ(t.Row(3), "Всего записей  25       Копируем");
  // The editor is open at record 1 again, so K marks water, and two steps down make Ins put the
  // copy at 3 and push benzene to 4.
  t.keys.Key("K").Key(KeyDown).Key(KeyDown).Key(KeyIns);
  Edit();
  const SubstanceTable& table = substances.table;
  ASSERT_EQ(table.Count(), 26);
  EXPECT_EQ(table.Record(3), table.Record(1));
  EXPECT_EQ(table.Name(4), "Бензол"_cp);
  EXPECT_EQ(t.Row(3), "Всего записей  26");
  // Ins took the mark away: the next Ins is an empty record. Del at the last
  // record removes it.
  t.keys.Key("k").Key(KeyIns).Key(KeyIns).Key(KeyEnd).Key(KeyDel);
  Edit();
  // From 26 records, the first Ins puts a copy of water at 1 and the second an empty record above
  // it, making 28. End goes to the last record itself, unlike in the picker, so Del removes
  // aniline and leaves 27.
  EXPECT_EQ(table.Record(1), SubstanceRecord{});
  EXPECT_EQ(table.Record(2), table.Record(3));
  EXPECT_EQ(table.Name(2), "Вода"_cp);
  EXPECT_EQ(table.Count(), 27);
  EXPECT_EQ(table.Name(27), "Кислота уксусная"_cp);
}

TEST_F(EditorTest, SaveOnEnterOnly) {
  const std::string shipped = t.ReadFile(kTable);
  // The first Esc brings up the question, x is no answer to it, and the second Esc declines. The
  // file stays as it was, but the deletion remains in the table for the next run to save.
  t.keys.Key(KeyEnd).Key(KeyDel).Key(KeyEsc).Key("x").Key(KeyEsc);
  SubstanceEditor(substances);
  EXPECT_EQ(t.Row(14), "Сохранить изменения? Да- <Enter> ; Нет- <Esc>.");
  EXPECT_EQ(t.ReadFile(kTable), shipped);

  // Saving and reading back from another current directory shows that the default path does not
  // depend on it.
  platform::ChDir("c:\\mirl\\helps");
  t.keys.Key(KeyEsc).Key(KeyEnter);
  SubstanceEditor(substances);
  const std::string saved = t.ReadFile(kTable);
  EXPECT_EQ(saved.substr(0, 5), " 24\r\n");
  SubstanceTable back;
  ReadSubstanceFile(back);
  EXPECT_EQ(back.Count(), 24);
  EXPECT_EQ(back.Name(24), "Кислота уксусная"_cp);
}

TEST_F(EditorTest, SaveIntoAMissingDirectoryIsReportedAndKeepsTheTable) {
  // The table was already read when the fixture was built, so only the save meets the missing
  // directory.
  std::filesystem::remove_all(t.Host("c:\\mirl\\datafail"));
  t.keys.Key(KeyDel).Key(KeyEsc).Key(KeyEnter);
  try {
    SubstanceEditor(substances);
    // FAIL returns from the test, so the table checks after the catch are reached only once the
    // error has been raised.
    FAIL() << "the save did not fail";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrPathNotFound);
  }
  EXPECT_EQ(substances.table.Count(), 24);
  EXPECT_EQ(substances.table.Name(1), "Ртуть"_cp);
}

}  // namespace
}  // namespace mirl15
