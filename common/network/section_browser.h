// SectionTableBrowser: a paged table of the section rows with a highlighted
// cursor row; the arrows, PgUp, PgDn, Home and End move, Del and Ins delete
// and insert rows, Enter opens the caller's row editor on the highlighted row,
// Esc leaves. What the lines look like and what Enter and Esc do is the
// caller's (BrowserView).
#pragma once
#include <functional>

#include "common/network/browser_page.h"
#include "common/network/section_table.h"

namespace network {

struct BrowserView {
  int firstLine = 6;  // table rows on screen lines firstLine..lastLine
  int lastLine = 23;
  // The header lines, printed from line 1 after the screen is cleared.
  std::function<void()> drawHeader;
  // One table line at the cursor, ended.
  std::function<void(int row)> drawRow;
  // Enter: edits the highlighted row; returns the row to highlight after.
  std::function<int(int row)> editRow;
  // Esc: runs before the browser returns.
  std::function<void()> onLeave;
};

// Draws the page: the rows from the page's top row down, stopping after the
// last row, then the highlighted row again in colour 10.
void DrawBrowserPage(const SectionTable& table, const BrowserPage& page, const BrowserView& view);

// Runs the browser until Esc. Changes the table in place (Del, Ins, editor).
void SectionTableBrowser(SectionTable& table, const BrowserView& view);

}  // namespace network
