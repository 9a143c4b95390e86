// The full-screen grid of the disturbance table: 19 hours of the seven
// columns at a time, a cursor on one hour and one column, Ins and Del within
// the column, an entry mode that fills a column downwards, and the printing
// of a range of hours.
#pragma once
#include <string>

#include "heating/heatingdb/disturbance_file.h"

namespace mirl41 {

// One hour as the grid and the printed table show it: the hour, then the
// seven cells (a 0 as blanks), and a blank.
std::string GridRow(const heatingdb::DisturbanceTable& table, int hour);

class GridEditor {
 public:
  static constexpr int kTopRow = 5;      // screen row of the first hour shown
  static constexpr int kBottomRow = 23;  // screen row of the last
  static constexpr int kShown = kBottomRow - kTopRow;  // hours below the first: 18

  explicit GridEditor(heatingdb::DisturbanceTable& table) : table_(table) {}

  // Draws the grid and handles keys until Esc.
  void Run();

  // The cursor: the first hour shown, the screen row, the column (1 to 7).
  int First() const { return first_; }
  int Row() const { return row_; }
  int Column() const { return column_; }
  int Hour() const { return row_ - kTopRow + first_; }
  int LastHour() const { return table_.LastHour(); }

  // The keys on the table.
  void Up(int step);     // Up 1, PgUp 10
  void Down(int step);   // Down 1, PgDn 10
  void Home();
  void End();
  void Right();
  void Left();
  void Delete();         // the hours below move up in the column
  void Insert();         // the hours move down; the current hour becomes 0

  void Draw() const;
  // Enters the current cell; false when the entry mode goes off.
  bool EnterCell();
  void PrintDialog();
  // Sends hours first to last to the printer.
  void PrintHours(int first, int last) const;

 private:
  heatingdb::DisturbanceTable& table_;
  int first_ = 0;
  int row_ = kTopRow;
  int column_ = 1;
};

}  // namespace mirl41
