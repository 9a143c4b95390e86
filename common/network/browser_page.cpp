/*
 * Moves a page and its highlight over a table in answer to the cursor keys. The state is the row
 * on the first table line and the screen line of the highlight; the highlighted row follows from
 * both. The row count comes with each call, and the moves clamp to it.
 */
#include "common/network/browser_page.h"

#include <algorithm>

namespace network {

void BrowserPage::KeepTopInTable(int rowCount) {
  // With 18 lines and 30 rows the last top is 13, showing rows 13 to 30.
  const int lastTop = rowCount - (PageRows() - 1);
  if (rowCount > PageRows() - 1 && top_ > lastTop) top_ = lastTop;
  if (top_ < 1) top_ = 1;
}

void BrowserPage::Up(int rowCount) {
  if (rowCount < 1) return;
  if (--cursorLine_ < firstLine_) {
    cursorLine_ = firstLine_;
    --top_;
  }
  if (top_ < 1) top_ = 1;
}

void BrowserPage::Down(int rowCount) {
  if (rowCount < 1) return;
  ++cursorLine_;
  if (cursorLine_ > LastRowLine(rowCount)) cursorLine_ = LastRowLine(rowCount);
  if (cursorLine_ > lastLine_) {
    cursorLine_ = lastLine_;
    ++top_;
  }
  KeepTopInTable(rowCount);
}

void BrowserPage::PageDown(int rowCount) {
  if (rowCount < 1) return;
  cursorLine_ += 10;
  if (cursorLine_ > lastLine_ && rowCount > PageRows() - 1) {
    top_ += 10;
    cursorLine_ = lastLine_;
  }
  KeepTopInTable(rowCount);
  // Comes after the top is settled, because LastRowLine depends on it.
  if (cursorLine_ > LastRowLine(rowCount)) cursorLine_ = LastRowLine(rowCount);
}

void BrowserPage::PageUp(int rowCount) {
  if (rowCount < 1) return;
  cursorLine_ -= 10;
  if (cursorLine_ < firstLine_) {
    top_ -= 10;
    cursorLine_ = firstLine_;
  }
  if (top_ < 1) top_ = 1;
}

void BrowserPage::Home(int rowCount) {
  if (rowCount < 1) return;
  top_ = 1;
}

void BrowserPage::End(int rowCount) {
  if (rowCount < 1) return;
  top_ = std::max(1, rowCount - (PageRows() - 1));
}

void BrowserPage::PlaceOnRow(int row, int rowCount) {
  if (rowCount < 1) return;
  row = std::clamp(row, 1, rowCount);
  if (row < top_) top_ = row;
  else if (row > top_ + PageRows() - 1) top_ = row - (PageRows() - 1);
  KeepTopInTable(rowCount);
  cursorLine_ = row - top_ + firstLine_;
}

}  // namespace network
