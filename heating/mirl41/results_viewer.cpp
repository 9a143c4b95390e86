/*
 * Lets the user choose a results file and page through its records. ResultsViewer checks and opens
 * the file, and ResultsPages holds the position: the first record shown and the page of columns.
 * Key changes only that position and reports whether a redraw is due, while Draw reads the visible
 * records from the file again each time, so no records are kept in memory.
 */
#include "heating/mirl41/results_viewer.h"

#include "heating/mirl41/dialogs.h"
#include "heating/mirl41/mirl41.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl41 {

namespace {

namespace keys = platform::keys;

// One page of columns: the header lines, the picture of a filled row, the text of a row past the
// end of the file, and the range of record fields, both ends included.
struct PageLayout {
  const char* header[3];
  const char* picture;
  const char* empty;
  int firstField, lastField;
};

// A picture needs one place for the hour and one for each field of its range: 1 + 10 on the first
// page, 1 + 7 on the second. Changing a range means changing the picture and the header with it.
const PageLayout kPages[2] = {
    {{"─────┬──────┬──────┬──────┬──────┬──────┬──────┬──────┬────────┬────────┬──────",
      "время│ T1кот│ Gco  │ Tср  │ Tст  │  Tв  │  TR  │ Giнф │  Qвр   │ Gгаза  │  Tн  ",
      "─────┼──────┼──────┼──────┼──────┼──────┼──────┼──────┼────────┼────────┼──────"},
     " ### │###.# │##.###│###.##│###.##│###.##│###.##│##.###│#####.##│#####.##│###.##",
     "     │      │      │      │      │      │      │      │        │      ",
     1,
     10},
    {{"─────┬──────┬──────┬──────┬──────┬──────┬──────┬──────┐",
      "Время│ Tнс1 │ Tнс2 │ Tвс3 │ Tвс1 │ Tвс2 │ Tмк1 │ Tмк2 │",
      "─────┼──────┼──────┼──────┼──────┼──────┼──────┼──────┤"},
     " ### │###.##│###.##│###.##│###.##│###.##│###.##│###.##│",
     "     │      │      │      │      │      │      │      │",
     11,
     17},
};

}  // namespace

std::string ResultsRow(int page, int record, const std::optional<heatingdb::ResultsRecord>& r) {
  // Pages count from 1 and the array from 0, so a page other than 1 or 2 would read outside it.
  const PageLayout& layout = kPages[page - 1];
  if (!r) return platform::ToCp866(layout.empty);
  // The hour comes from the record's number, not from a field: record 1 is shown as hour 0.
  std::vector<platform::UsingItem> items{static_cast<double>(record - 1)};
  for (int f = layout.firstField; f <= layout.lastField; ++f) items.emplace_back(static_cast<double>((*r)[f]));
  return platform::Using(platform::ToCp866(layout.picture), items);
}

void ResultsPages::Draw() {
  const PageLayout& layout = kPages[page_ - 1];
  if (first_ < 1) first_ = 1;
  platform::Cls();
  platform::Color(10);
  for (const char* line : layout.header) platform::PrintLn(platform::ToCp866(line));
  platform::Color(7);
  const int count = file_.RecordCount();
  for (int n = first_; n < first_ + kRowsShown; ++n) {
    std::optional<heatingdb::ResultsRecord> r;
    // Records past the end are not read. They stay empty, and ResultsRow turns them into blank
    // rows.
    if (n <= count) r = heatingdb::GetResultsRecord(file_, n);
    platform::PrintLn(ResultsRow(page_, n, r));
  }
  if (page_ == 1) {
    platform::Color(10);
    platform::Print("Открыт файл: "_cp + name_);
    platform::Color(7);
  }
}

bool ResultsPages::Key(const std::string& key) {
  // Forward only while the last record shown is still in the file.
  const bool more = first_ + kRowsShown - 1 <= file_.RecordCount();
  if (key == keys::KeyHome) {
    first_ = 1;
  } else if (key == keys::KeyUp) {
    // This can go below 1, as can PgUp; the limit after the chain brings it back.
    first_ -= 1;
  } else if (key == keys::KeyPgUp) {
    first_ -= 10;
  } else if (key == keys::KeyDown && more) {
    first_ += 1;
  } else if (key == keys::KeyPgDn && more) {
    // The window may run past the end, but never by its whole height. With 20 records, PgDn from
    // record 1 shows 11 to 30, of which the last ten rows are blank, and then forward keys are
    // refused.
    first_ += 10;
  } else if (key == keys::KeyRight && page_ == 1) {
    page_ = 2;
  } else if (key == keys::KeyLeft && page_ == 2) {
    page_ = 1;
  } else {
    // Keys at a limit end up here too, such as Right on page 2 or Down at the end of the file, and
    // cause no redraw.
    return false;
  }
  if (first_ < 1) first_ = 1;
  return true;
}

void ResultsPages::Run() {
  Draw();
  for (;;) {
    const std::string key = platform::WaitKey();
    // Esc is taken before Key sees it, since Key would only report it as a key without effect.
    if (key == keys::KeyEsc) return;
    if (Key(key)) Draw();
  }
}

bool Mirl41::ChooseResultsFile() {
  platform::Cls();
  platform::PrintLn("       РЕЗУЛЬТАТЫ РАСЧЕТА НЕСТАЦИОНАРНЫХ ТЕПЛОВЫХ РЕЖИМОВ ЗДАНИЯ"_cp);
  platform::PrintLn();
  ListOrPassOver("*.dt3");
  platform::PrintLn();
  platform::PrintLn("   Введите имя СУЩЕСТВУЮЩЕГО файла исходных данных (без расширения) или для"_cp);
  const std::string typed = TypedName("выхода нажмите <Enter> :"_cp);
  // After this the results name may hold an answer that is no file name, so later users of the
  // name have to allow for that.
  if (IsNoName(typed)) {
    resultsName = typed;  // the answer goes into the results name, as the choice keeps it
    return false;
  }
  resultsName = NameOfTyped(typed, ".dt3");
  return true;
}

void Mirl41::ResultsViewer() {
  if (!ChooseResultsFile()) return;
  // A file the simulation did not write is not shown as results.
  heatingdb::CheckResultsFile(resultsName);
  // The check has to come before this line, because opening a RandomFile can create a file that
  // does not exist. The file is also declared before the viewer, which keeps a reference to it.
  platform::RandomFile file(platform::DriveC(), resultsName, heatingdb::kResultsRecordLength);
  ResultsPages viewer(file, resultsName);
  viewer.Run();
  file.Close();
}

}  // namespace mirl41
