/*
 * Shows a section table page by page and lets the user move, delete, insert and edit rows until
 * Esc. A BrowserPage holds the position, while the caller's BrowserView draws the header and rows
 * and does the editing. Each handled key changes the page or table first and is then followed by a
 * redraw.
 */
#include "common/network/section_browser.h"

#include "platform/console.h"
#include "platform/keys.h"

namespace network {

void DrawBrowserPage(const SectionTable& table, const BrowserPage& page, const BrowserView& view) {
  const int rowCount = table.RowCount();
  platform::Locate(page.FirstLine(), 1);
  for (int r = page.Top(); r <= page.Top() + page.PageRows() - 1 && r <= rowCount; ++r)
    view.drawRow(r);
  if (rowCount < 1) return;
  platform::Locate(page.CursorLine(), 1);
  // The highlighted row is drawn a second time over its plain copy, then the colour goes back to 7
  // for later output.
  platform::Color(10);
  view.drawRow(page.Row());
  platform::Color(7);
}

void SectionTableBrowser(SectionTable& table, const BrowserView& view) {
  namespace k = platform::keys;
  BrowserPage page(view.firstLine, view.lastLine);
  auto drawAll = [&] {
    platform::Cls();
    view.drawHeader();
    DrawBrowserPage(table, page, view);
  };
  drawAll();
  for (;;) {
    const std::string key = platform::WaitKey();
    const int rowCount = table.RowCount();
    if (key == k::KeyUp) page.Up(rowCount);
    else if (key == k::KeyDown) page.Down(rowCount);
    else if (key == k::KeyPgDn) page.PageDown(rowCount);
    else if (key == k::KeyPgUp) page.PageUp(rowCount);
    else if (key == k::KeyHome) page.Home(rowCount);
    else if (key == k::KeyEnd) page.End(rowCount);
    else if (key == k::KeyDel) {
      if (rowCount >= 1) table.DeleteRow(page.Row());
    } else if (key == k::KeyIns) {
      // Inserting would push a section off the end of the table: refused.
      if (rowCount >= 1 && !table.InsertRow(page.Row())) platform::Beep();
    } else if (key == k::KeyEnter) {
      if (rowCount >= 1) {
        const int shown = view.editRow(page.Row());
        // The editor returns the row to show and may have changed the table, so the row count is
        // asked for again instead of using the one read before the key.
        page.PlaceOnRow(shown, table.RowCount());
      }
      // Clears and redraws everything, header included, whereas the other handled keys only draw
      // the rows over the old ones.
      drawAll();
      continue;
    } else if (key == k::KeyEsc) {
      if (view.onLeave) view.onLeave();
      return;
    } else {
      continue;  // any other key: ignored, nothing redrawn
    }
    DrawBrowserPage(table, page, view);
  }
}

}  // namespace network
