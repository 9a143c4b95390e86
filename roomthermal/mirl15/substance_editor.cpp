// The editor of the substance table: one record card at a time, a form for its
// fields, and the save of the whole table.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "roomthermal/mirl15/screen_parts.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/substance_file.h"

namespace mirl15 {
namespace {

constexpr int kPage = 10;

// The record line's picture: F is shown with fewer decimals as it grows.
std::string RecordPicture(float F) {
  if (F <= 1000) return "###│\\                          \\│ F= ###.####   │####.#│###.#│####.#│#.###│#.##│"_cp;
  if (F <= 1000000) return "###│\\                          \\│ F= ######.#   │####.#│###.#│####.#│#.###│#.##│"_cp;
  return "###│\\                          \\│ F= ########## │####.#│###.#│####.#│#.###│#.##│"_cp;
}

// The record line up to the screen's edge, ended at its last column rule
// and blanked to the edge.
std::string WholeColumns(const std::string& line) {
  if (line.size() <= 80) return line;
  const char rule = platform::ToCp866("│")[0];
  const size_t end = line.find_last_of(rule, 79);
  std::string cut = line.substr(0, end == std::string::npos ? 80 : end + 1);
  cut.resize(80, ' ');  // the card is redrawn without clearing
  return cut;
}

void ShowCard(const SubstanceTable& table, int c) {
  platform::Locate(2, 1);
  platform::PrintLn("  Ввод и коректирование теплофизических характеристик испаряющихся веществ"_cp);
  platform::PrintLn("Всего записей "_cp + platform::FreeFormat(table.Count()));
  platform::PrintLn("───┬────────────────────────────┬───────────────┬──────┬─────┬──────┬─────┬────┐"_cp);
  platform::PrintLn(" N │     Название  вещества     │    F, K, n    │   М  │  r  │   С  │  D  │  md│"_cp);
  platform::PrintLn("───┼────────────────────────────┼───────────────┼──────┼─────┼──────┼─────┼────┤"_cp);
  if (c >= 1) {
    const Substance s = SubstanceOf(table, c);
    // A value too wide for its column (a heat of vaporization in J/kg) widens
    // the line. It is cut after the last column that still fits the screen,
    // so the card keeps its rows and no column shows a value cut short.
    const std::string line = platform::Using(RecordPicture(s.F), {static_cast<double>(c), table.Name(c), s.F, s.M,
                                                                  s.r, s.C, s.D, s.md});
    platform::PrintLn(WholeColumns(line));
    platform::PrintLn(platform::Using("                                │ K= ###.###    │"_cp, {s.K}));
    platform::PrintLn(platform::Using("                                │ n= ##.####    │"_cp, {s.n}));
  } else {
    for (int i = 0; i < 3; ++i) platform::PrintLn();
  }
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn("Стрелки, PgUp, PgDn - для перемещения, <Enter>- для коректировки, <Esc>- выход"_cp);
  platform::PrintLn("Ins/Del - вставка/удаление, <K> - копирование, Home/End - начало/конец записи"_cp);
  platform::Color(7);
}

// The form of one record: the name, then the eight numbers, each replaced
// only by a value greater than 0; all are stored back as number texts.
void EditRecord(SubstanceTable& table, int c) {
  Substance s = SubstanceOf(table, c);
  BlankRows(11, 12, 80);
  platform::Locate(11, 1);
  platform::PrintLn("Hазвание вещества: "_cp + s.name);
  platform::PrintLn("Парциальное давление насыщен. паров апроксим-ся формулой, Па: P=F*((t+K)/K)^n"_cp);
  ValueLine("Коэффициент апроксимационного уравнения F "_cp, s.F);
  ValueLine("Коэффициент апроксимационного уравнения К "_cp, s.K);
  ValueLine("Коэффициент апроксимационного уравнения n "_cp, s.n);
  ValueLine("Атомный вес (M) "_cp, s.M);
  ValueLine("Теплота парообразования (r), Дж/кг"_cp, s.r);
  ValueLine("Теплоемкость жидкой фазы (C), Дж/кг С"_cp, s.C);
  ValueLine("Cтандартный коэф. молекулярной диффузии (D), см2/с"_cp, s.D);
  ValueLine("Показатель степени для пересчета коэф. молек. диф. (md) "_cp, s.md);

  platform::Color(10);
  platform::Locate(11, 20);
  const std::string name = ReadName(s.name.size());
  if (!name.empty()) table.SetName(c, name);
  frame::EditNumberField(13, 44, s.F);
  frame::EditNumberField(14, 44, s.K);
  frame::EditNumberField(15, 44, s.n);
  frame::EditNumberField(16, 18, s.M);
  frame::EditNumberField(17, 36, s.r);
  frame::EditNumberField(18, 39, s.C);
  frame::EditNumberField(19, 52, s.D);
  frame::EditNumberField(20, 58, s.md);
  table.SetNumber(c, kFieldK, s.K);
  table.SetNumber(c, kFieldF, s.F);
  table.SetNumber(c, kFieldM, s.M);
  table.SetNumber(c, kFieldR, s.r);
  table.SetNumber(c, kFieldC, s.C);
  table.SetNumber(c, kFieldD, s.D);
  table.SetNumber(c, kFieldMd, s.md);
  table.SetNumber(c, kFieldN, s.n);
  platform::Color(7);
}

std::string WaitForKey() {
  std::string key;
  while ((key = platform::InKey()).empty()) {
  }
  return key;
}

// Enter or Esc; every other key is ignored.
bool EnterOrEsc() {
  for (;;) {
    const std::string key = WaitForKey();
    if (key == platform::keys::KeyEsc) return false;
    if (key == platform::keys::KeyEnter) return true;
  }
}

void AskToSave(Substances& substances) {
  platform::PrintLn();
  platform::PrintLn("Сохранить изменения? Да- <Enter> ; Нет- <Esc>."_cp);
  if (!EnterOrEsc()) return;
  // A file that could not be read whole holds more than the table may: it is
  // replaced only when the user says so once more.
  if (substances.fileDamaged) {
    platform::Color(12);
    platform::PrintLn("Файл данных поврежден! Заменить его? Да- <Enter> ; Нет- <Esc>."_cp);
    platform::Color(7);
    if (!EnterOrEsc()) return;
  }
  platform::ChDir(kDataDirectory);
  WriteSubstanceFile(substances.table);
  substances.fileDamaged = false;
}

}  // namespace

void SubstanceEditor(Substances& substances) {
  using namespace platform::keys;
  SubstanceTable& table = substances.table;
  int c = 1;
  int mark = 0;  // the record marked by K, 0 when none
  platform::Cls();
  for (;;) {
    const int count = table.Count();
    if (c > count) c = count;
    if (c < 1) c = count >= 1 ? 1 : 0;
    ShowCard(table, c);
    const std::string key = WaitForKey();
    if (key == KeyEsc) break;
    if (key == KeyIns) {
      // The marked record is read before the records move.
      const SubstanceRecord copy = mark >= 1 && mark <= count ? table.Record(mark) : SubstanceRecord{};
      table.Insert(c < 1 ? 1 : c, copy);
      mark = 0;
      platform::Cls();
      continue;
    }
    if (count == 0) continue;
    if (key == KeyUp) {
      c -= 1;
    } else if (key == KeyDown) {
      c += 1;
    } else if (key == KeyPgUp) {
      c -= kPage;
    } else if (key == KeyPgDn) {
      c += kPage;
    } else if (key == KeyHome) {
      c = 1;
    } else if (key == KeyEnd) {
      c = count;
    } else if (key == KeyDel) {
      table.Remove(c);
      if (table.Count() == 0) platform::Cls();
    } else if (key == "K" || key == "k") {
      mark = c;
      platform::Locate(3, 25);
      platform::Print("Копируем"_cp);
    } else if (key == KeyEnter) {
      EditRecord(table, c);
      platform::Cls();
    }
  }
  AskToSave(substances);
}

}  // namespace mirl15
