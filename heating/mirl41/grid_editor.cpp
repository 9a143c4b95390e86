/*
 * Shows a scrolling window on a table of hours and lets the user move, change, shift and print its
 * cells. The current hour is not stored: it follows from the screen row and the first hour shown,
 * so the methods that move the cursor keep both within the table. Run reads the keys, passes them
 * to these methods and redraws the screen after each handled key, which also repaints the help
 * lines that the entry and print dialogs write over. The same row text serves the screen and the
 * printer.
 */
#include "heating/mirl41/grid_editor.h"

#include <algorithm>

#include "heating/mirl41/dialogs.h"
#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl41 {

namespace {

namespace keys = platform::keys;

// The cells of a row, column by column.
const char* const kCellPictures[heatingdb::kDisturbanceColumns] = {
    " ####.## │", "####.### │", "####.### │", " ####.## │", "######## │", "######## │", "  ###.## │",
};

// The labels of the cell entry, column by column.
const char* const kEntryLabels[heatingdb::kDisturbanceColumns] = {
    " Температура наружного воздуха:",
    " Расход инфильтрационного воздуха:",
    " Расход теплоносителя на отопление (до узла ввода):",
    " Температура теплоносителя в подающем трубопроводе:",
    " Теплопоступления от солнечной радиации:",
    " Удельные бытовые или технологические теплопоступления:",
    " Необходимая (заданная) температура внутреннего воздуха:",
};

// Rules and cells have the widths of GridRow. Draw puts these lines on screen rows 1 to 4 and then
// repaints a part of the fourth to mark the current column.
const char* const kScreenHeader[4] = {
    "┌──────┬─────────┬─────────┬─────────┬─────────┬─────────┬─────────┬─────────┐",
    "│ Время│  Tнар   │   Gинф  │   Gгв   │  Т1тс   │   Qcр   │   Qбыт  │ tв расч.│",
    "│  час │   oC    │  кг/сек │ кг/сек  │   оС    │   Вт    │   Вт/м2 │   oC    │",
    "├──────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤",
};

// The paper has column labels of its own, but the widths must stay equal to those of the screen
// header, since both stand above rows from GridRow.
const char* const kPrintedHeader[4] = {
    "┌──────┬─────────┬─────────┬─────────┬─────────┬─────────┬─────────┬─────────┐",
    "│ Время│   Tн    │   Gинф  │   Gо    │   Т1    │   Qвр   │   Qвт   │   tв    │",
    "│  час │   oC    │  кг/сек │ кг/сек  │   оС    │   Вт    │   Вт    │   oC    │",
    "├──────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤",
};

// The first screen column of a cell: a row is "│ #### │" and then cells of
// nine characters and a rule.
int CellColumn(int column) { return 10 * column - 1; }

}  // namespace

// Hours count from 0 and columns from 1, hence the c - 1 for the picture. The eight characters of
// the hour, seven cells of ten and the closing blank make 79 characters.
std::string GridRow(const heatingdb::DisturbanceTable& table, int hour) {
  std::string row = platform::Using("│ #### │"_cp, {static_cast<double>(hour)});
  for (int c = 1; c <= heatingdb::kDisturbanceColumns; ++c) {
    const float v = table(hour, c);
    // The blank cell has nine spaces and a rule, as wide as each picture, so the columns after it
    // stay in line.
    row += v == 0 ? "         │"_cp : platform::Using(platform::ToCp866(kCellPictures[c - 1]), {v});
  }
  return row + " ";
}

// A step that stays inside the window moves only the cursor. One that leaves it moves the window
// by the whole step and puts the cursor on the top row: with first hour 20 and row 8 (hour 23),
// Up(10) gives first hour 10 and row 5, which is hour 10.
void GridEditor::Up(int step) {
  row_ -= step;
  if (row_ < kTopRow) {
    first_ = std::max(first_ - step, 0);
    row_ = kTopRow;
  }
}

void GridEditor::Down(int step) {
  // With last hour 24, first hour 1 and row 23 (hour 19), Down(10) limits the row to 24 - 1 + 5 =
  // 28. That is below the window, so the first hour becomes 11, is cut to 24 - 18 = 6, and row 23
  // then stands for hour 24.
  row_ = std::min(row_ + step, LastHour() - first_ + kTopRow);  // never past the last hour
  if (row_ > kBottomRow) {
    first_ += step;
    row_ = kBottomRow;
    if (LastHour() > kShown) first_ = std::min(first_, LastHour() - kShown);
  }
}

// Only the window moves and the cursor keeps its screen row, so from row 8 Home leads to hour 3,
// not to hour 0.
void GridEditor::Home() { first_ = 0; }

// The last hour lands on the bottom row. A table that fits the window stays at first hour 0, so
// the kept row still points to an existing hour.
void GridEditor::End() { first_ = std::max(LastHour() - kShown, 0); }

void GridEditor::Right() { column_ = std::min(column_ + 1, heatingdb::kDisturbanceColumns); }

void GridEditor::Left() { column_ = std::max(column_ - 1, 1); }

void GridEditor::Delete() {
  // Going downwards reads each value before it is overwritten. The last hour has nothing below it
  // and keeps its value: 1, 2, 3 with the cursor on the 1 becomes 2, 3, 3. On the last hour
  // nothing changes.
  for (int h = Hour(); h < LastHour(); ++h) table_(h, column_) = table_(h + 1, column_);
}

void GridEditor::Insert() {
  // This goes from the bottom up, because the other direction would copy the current value into
  // all the hours below. The value of the last hour drops out of the column.
  for (int h = LastHour() - 1; h >= Hour(); --h) table_(h + 1, column_) = table_(h, column_);
  table_(Hour(), column_) = 0;
}

void GridEditor::Draw() const {
  platform::Cls();
  platform::Color(10);
  platform::Locate(24, 1);
  platform::Print("Esc- выход; стрелки- перемещение курсора; PgUp/Dn- 10 стр.вверх/вниз; P- печать "_cp);
  platform::Locate(25, 1);
  platform::Print("Home- начало файла; End- конец файла; Enter изменение; Del удаление; Ins вставка"_cp);
  platform::Color(7);
  for (int i = 0; i < 4; ++i) {
    platform::Locate(1 + i, 1);
    platform::Print(platform::ToCp866(kScreenHeader[i]));
  }
  // The rule to the left of a cell is one column before CellColumn: 8 for column 1, 18 for column
  // 2. The eleven characters printed there cover the cell's header line and both its crossings,
  // and the last column ends at the frame.
  platform::Locate(4, 10 * column_ - 2);
  platform::Color(10);
  platform::Print(column_ == heatingdb::kDisturbanceColumns ? "┼─────────┤"_cp : "┼─────────┼"_cp);
  platform::Color(7);
  // Up to 19 rows are drawn, fewer when the table ends earlier.
  for (int i = 0; i <= kShown && first_ + i <= LastHour(); ++i) {
    platform::Locate(kTopRow + i, 1);
    platform::Print(GridRow(table_, first_ + i));
  }
  // The current row is printed a second time over the plain one, so this has to follow the loop.
  platform::Locate(row_, 1);
  platform::Color(10);
  platform::Print(GridRow(table_, Hour()));
  platform::Color(7);
}

bool GridEditor::EnterCell() {
  // The hour is taken before Down moves the cursor, since the store and the final test both mean
  // the hour that was entered.
  const int hour = Hour();
  platform::Color(3);
  platform::Locate(25, 1);
  platform::Print("<Q> - выход из строки набора; <Enter> - переход в следующую строку              "_cp);
  platform::Locate(24, 1);
  platform::Print(std::string(70, ' '));
  platform::Locate(24, 1);
  platform::Print(platform::ToCp866(kEntryLabels[column_ - 1]));
  // The typed text replaces the value shown in the cell.
  platform::Color(11);
  platform::Locate(row_, CellColumn(column_));
  platform::Print(std::string(9, ' '));
  platform::Locate(row_, CellColumn(column_));
  const std::string text = platform::LineInput(false);
  platform::Color(7);
  if (IsNoName(text)) return false;  // the cell stays and so does the cursor
  // A zero is stored only for exactly "0". Other text whose number comes out as 0 leaves the cell
  // as it was, though the cursor still moves on.
  if (text == "0") {
    table_(hour, column_) = 0;
  } else {
    const double v = platform::LeadingNumber(text);
    if (v != 0) table_(hour, column_) = platform::Store(v);
  }
  Down(1);
  // After the last hour there is no next cell, so the entry mode ends there.
  return hour != LastHour();
}

void GridEditor::Run() {
  bool entry = false;
  Draw();
  for (;;) {
    const std::string key = platform::InKey();
    // InKey does not wait, so an empty key just means that none has been pressed yet.
    if (key.empty()) {
      // In the entry mode the next cell is entered as soon as no key waits.
      if (entry) {
        entry = EnterCell();
        Draw();
      }
      continue;
    }
    if (key == keys::KeyEnter) {
      entry = EnterCell();
      Draw();
      continue;
    }
    // A key other than Enter ends the entry mode, even one that does nothing else.
    entry = false;
    if (key == keys::KeyEsc) return;
    if (key == keys::KeyUp) {
      Up(1);
    } else if (key == keys::KeyDown) {
      Down(1);
    } else if (key == keys::KeyPgUp) {
      Up(10);
    } else if (key == keys::KeyPgDn) {
      Down(10);
    } else if (key == keys::KeyHome) {
      Home();
    } else if (key == keys::KeyEnd) {
      End();
    } else if (key == keys::KeyRight) {
      Right();
    } else if (key == keys::KeyLeft) {
      Left();
    } else if (key == keys::KeyDel) {
      Delete();
    } else if (key == keys::KeyIns) {
      Insert();
    } else if (key == "P" || key == "p") {
      PrintDialog();
    } else {
      // An unknown key skips the redraw.
      continue;
    }
    Draw();
  }
}

void GridEditor::PrintDialog() {
  // The destructor gives back the whole screen and the normal colour on every way out of the
  // dialog, including the early returns below.
  struct WholeScreenAfter {
    ~WholeScreenAfter() {
      platform::ViewPrintReset();
      platform::Color(7);
    }
  } whole;
  platform::ViewPrint(24, 25);
  platform::Color(11);
  BlankRow(25);
  BlankRow(24);
  platform::Locate(25, 1);
  platform::Print("Для печати необходимо указать начальный и конечный номер строки файла."_cp);
  platform::Locate(24, 1);
  const float first = frame::PromptNumber("Укажите начальный номер "_cp, false, false);
  // Hours outside the table end the dialog without printing, and so does a last hour smaller than
  // the first. Equal numbers print one row.
  if (first < 0 || first > LastHour()) return;
  BlankRow(24);
  const float last = frame::PromptNumber("Укажите конечный номер "_cp, false, false);
  if (last < first || last > LastHour()) return;
  BlankRow(25);
  BlankRow(24);
  platform::Print("Убедитель в готовности принтера к печати и нажмите <Enter>, отмена печати- <Esc>"_cp);
  for (;;) {
    const std::string key = platform::WaitKey();
    if (key == keys::KeyEsc) return;
    // Printing does not leave the loop: each further Enter prints the range again, and Esc ends
    // the dialog.
    if (key == keys::KeyEnter) PrintHours(platform::ToInt(first), platform::ToInt(last));
  }
}

void GridEditor::PrintHours(int first, int last) const {
  platform::LPrintLn();
  for (const char* line : kPrintedHeader) platform::LPrintLn(platform::ToCp866(line));
  for (int h = first; h <= last; ++h) platform::LPrintLn(GridRow(table_, h));
}

}  // namespace mirl41
