// The heat-network table browser: 19 rows on screen lines 5 to 23 under a
// four-line header, the key hints on lines 24 and 25, Enter edits the
// highlighted row in place on its own line.
#pragma once
#include "heatsupply/mirl31/heat_network.h"

namespace mirl31 {

// The page and the highlighted line of the browser, with its key rules.
class BrowserCursor {
 public:
  static constexpr int kFirstLine = 5;
  static constexpr int kLastLine = 23;
  static constexpr int kPageRows = kLastLine - kFirstLine + 1;  // 19

  int Top() const { return top_; }
  int Line() const { return line_; }
  int Row() const { return line_ - kFirstLine + top_; }

  void Up();
  void Down(int rowCount);
  // After the row form: the next row, with line 22 as the lowest line.
  void AfterEdit(int rowCount);
  void PageDown(int rowCount);
  void PageUp();
  void Home() { top_ = 1; }
  void End(int rowCount);

 private:
  int LastRowLine(int rowCount) const { return rowCount - top_ + kFirstLine; }
  int top_ = 1;
  int line_ = kFirstLine;
};

// SectionTableBrowser: returns on Esc.
void SectionTableBrowser(HeatNetwork& net);

// SectionRowForm: edits one row on the screen line where it is shown.
void SectionRowForm(HeatNetwork& net, int row, int screenRow);

}  // namespace mirl31
