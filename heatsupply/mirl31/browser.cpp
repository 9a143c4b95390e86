/*
 * Moves a highlight through the section table by keys and edits, deletes or inserts at the
 * highlighted row. That row is not stored: it follows from the page's top row and the highlight's
 * screen line, so a movement key changes only those two and the next drawing shows the result.
 */
#include "heatsupply/mirl31/browser.h"

#include "heatsupply/mirl31/table_lines.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl31 {

namespace keys = platform::keys;

void BrowserCursor::Up() {
  if (--line_ < kFirstLine) {
    --top_;
    line_ = kFirstLine;
  }
  if (top_ == 0) top_ = 1;
}

void BrowserCursor::Down(int rowCount) {
  ++line_;
  if (line_ > LastRowLine(rowCount)) line_ = LastRowLine(rowCount);
  if (line_ > kLastLine) {
    ++top_;
    line_ = kLastLine;
  }
  if (rowCount > kPageRows - 1 && top_ > rowCount - (kPageRows - 1)) top_ = rowCount - (kPageRows - 1);
}

void BrowserCursor::AfterEdit(int rowCount) {
  ++line_;
  if (line_ > LastRowLine(rowCount)) line_ = LastRowLine(rowCount);
  if (line_ > kLastLine - 1) {
    ++top_;
    line_ = kLastLine - 1;
    if (top_ > rowCount - (kPageRows - 1)) top_ = rowCount - (kPageRows - 1);
  }
}

void BrowserCursor::PageDown(int rowCount) {
  line_ += 10;
  if (line_ > LastRowLine(rowCount)) line_ = LastRowLine(rowCount);
  if (line_ > kLastLine) {
    top_ += 10;
    line_ = kLastLine;
  }
  if (rowCount > kPageRows - 1 && top_ > rowCount - (kPageRows - 1)) top_ = rowCount - (kPageRows - 1);
}

void BrowserCursor::PageUp() {
  line_ -= 10;
  if (line_ < kFirstLine) {
    top_ -= 10;
    line_ = kFirstLine;
  }
  if (top_ <= 0) top_ = 1;
}

// Moves only the page; the highlight keeps its screen line.
void BrowserCursor::End(int rowCount) {
  top_ = rowCount - (kPageRows - 1);
  if (top_ < 1) top_ = 1;
}

namespace {

void FullRedraw() {
  platform::Cls();
  platform::Color(10);
  platform::Locate(24, 1);
  platform::Print("Esc- выход; стрелки- 1 стр.вверх и 1 вниз; PgUp- 10 стр.вверх; PgDn- 10 стр.вниз"_cp);
  platform::Locate(25, 1);
  platform::Print("Home- начало файла; End- конец файла; Enter изменение; Del удаление; Ins вставка"_cp);
  platform::Color(7);
  platform::Locate(1, 1);
  for (const std::string& line : InputHeader()) platform::PrintLn(line);
}

void DrawRows(const network::SectionTable& t, const BrowserCursor& c) {
  platform::Locate(BrowserCursor::kFirstLine, 1);
  for (int r = c.Top(); r <= c.Top() + BrowserCursor::kPageRows - 1 && r <= t.RowCount(); ++r)
    platform::PrintLn(SectionRowText(t, r));
  platform::Locate(c.Line(), 1);
  platform::Color(10);
  platform::PrintLn(SectionRowText(t, c.Row()));
  platform::Color(7);
}

}  // namespace

void SectionTableBrowser(HeatNetwork& net) {
  network::SectionTable& t = net.table;
  BrowserCursor c;
  bool full = true;
  for (;;) {
    // Header and key hints are drawn at the start and after the row form; other handled keys
    // repaint just the rows.
    if (full) FullRedraw();
    full = false;
    DrawRows(t, c);
    for (;;) {
      const std::string key = platform::InKey();
      const int n = t.RowCount();
      if (key == keys::KeyEsc) return;
      if (key == keys::KeyUp) c.Up();
      else if (key == keys::KeyDown) c.Down(n);
      else if (key == keys::KeyPgDn) c.PageDown(n);
      else if (key == keys::KeyPgUp) c.PageUp();
      else if (key == keys::KeyHome) c.Home();
      else if (key == keys::KeyEnd) c.End(n);
      else if (key == keys::KeyDel) t.DeleteRow(c.Row());
      else if (key == keys::KeyIns) t.InsertRow(c.Row());
      else if (key == keys::KeyEnter) {
        SectionRowForm(net, c.Row(), c.Line());
        c.AfterEdit(n);
        full = true;
      } else {
        continue;
      }
      break;
    }
  }
}

}  // namespace mirl31
