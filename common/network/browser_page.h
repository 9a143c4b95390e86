// The page and cursor of a section table browser: which row is on the first
// table line and on which screen line the highlighted row stands. The rules
// are those of the duct-network browser (18 rows on lines 6 to 23 by
// default); the geometry is a parameter, the key rules are not.
#pragma once

namespace network {

class BrowserPage {
 public:
  // Table rows are shown on screen lines firstLine..lastLine.
  explicit BrowserPage(int firstLine = 6, int lastLine = 23)
      : firstLine_(firstLine), lastLine_(lastLine), cursorLine_(firstLine) {}

  int Top() const { return top_; }
  int CursorLine() const { return cursorLine_; }
  // The highlighted row: Top() + CursorLine() − firstLine.
  int Row() const { return top_ + cursorLine_ - firstLine_; }
  int FirstLine() const { return firstLine_; }
  int LastLine() const { return lastLine_; }
  int PageRows() const { return lastLine_ - firstLine_ + 1; }

  // The keys. A table of no rows has nothing to move to: they do nothing.
  void Up(int rowCount);
  void Down(int rowCount);
  void PageDown(int rowCount);  // 10 rows
  void PageUp(int rowCount);    // 10 rows
  void Home(int rowCount);      // first page, the cursor keeps its line
  void End(int rowCount);       // last page, the cursor keeps its line

  // Shows the given row with the highlight on it: on its line when it is on
  // the page, otherwise on the first or last line of a page moved to it.
  void PlaceOnRow(int row, int rowCount);

 private:
  int LastRowLine(int rowCount) const { return rowCount - top_ + firstLine_; }
  void KeepTopInTable(int rowCount);

  int firstLine_, lastLine_;
  int top_ = 1;
  int cursorLine_;
};

}  // namespace network
