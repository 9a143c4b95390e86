#include "common/network/section_browser.h"

#include <gtest/gtest.h>

#include <string>

#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/testing.h"

namespace network {
namespace {

namespace k = platform::keys;
using platform::testing::TestSystem;

TEST(BrowserPage, TenRows) {
  BrowserPage page;
  for (int i = 0; i < 15; ++i) page.Down(10);
  EXPECT_EQ(page.Row(), 10);
  EXPECT_EQ(page.CursorLine(), 15);
  EXPECT_EQ(page.Top(), 1);

  BrowserPage fromTop;
  fromTop.PageDown(10);
  EXPECT_EQ(fromTop.Row(), 10) << "PgDn stops on the last row without moving the page";
  EXPECT_EQ(fromTop.Top(), 1);
  fromTop.PageUp(10);
  EXPECT_EQ(fromTop.Row(), 1);
}

TEST(BrowserPage, FortyRows) {
  BrowserPage page;
  for (int i = 0; i < 4; ++i) page.Down(40);  // cursor on line 10
  page.End(40);
  EXPECT_EQ(page.Top(), 23) << "End shows rows 23 to 40";
  EXPECT_EQ(page.CursorLine(), 10) << "the cursor keeps its line";
  for (int i = 0; i < 30; ++i) page.Down(40);
  EXPECT_EQ(page.Row(), 40);
  EXPECT_EQ(page.CursorLine(), 23);
  page.Down(40);
  EXPECT_EQ(page.Row(), 40);
  EXPECT_EQ(page.Top(), 23);

  page.Home(40);
  EXPECT_EQ(page.Top(), 1);
  EXPECT_EQ(page.CursorLine(), 23);
  page.PageDown(40);  // past line 23: the page moves by 10
  EXPECT_EQ(page.Top(), 11);
  EXPECT_EQ(page.CursorLine(), 23);
  page.PageDown(40);
  EXPECT_EQ(page.Top(), 21);
  // A full step would give 31, so the top is held at 23.
  page.PageDown(40);
  EXPECT_EQ(page.Top(), 23) << "the page never runs past the table";
  EXPECT_EQ(page.Row(), 40);
  for (int i = 0; i < 5; ++i) page.PageUp(40);
  EXPECT_EQ(page.Top(), 1);
  EXPECT_EQ(page.Row(), 1);
  page.Up(40);
  EXPECT_EQ(page.Row(), 1);
}

TEST(BrowserPage, PlaceOnRowAfterTheEditor) {
  BrowserPage page;
  page.PlaceOnRow(30, 40);  // below the page: the page follows
  EXPECT_EQ(page.Row(), 30);
  EXPECT_EQ(page.CursorLine(), 23);
  page.PlaceOnRow(25, 40);  // on the page: only the cursor moves
  EXPECT_EQ(page.Top(), 13);
  EXPECT_EQ(page.Row(), 25);
  page.PlaceOnRow(2, 40);
  EXPECT_EQ(page.Top(), 2);
  EXPECT_EQ(page.CursorLine(), 6);
  page.PlaceOnRow(99, 40);
  EXPECT_EQ(page.Row(), 40);
}

TEST(BrowserPage, EmptyTableStaysPut) {
  BrowserPage page;
  page.Down(0);
  page.PageDown(0);
  page.End(0);
  page.Up(0);
  EXPECT_EQ(page.Top(), 1);
  EXPECT_EQ(page.CursorLine(), 6);
}

// The browser over a table of node numbers on its own test drive.
struct Browsing : frame::testing::ScreenDrive {
  SectionTable table;
  BrowserView view;
  int edited = 0, left = 0;

  explicit Browsing(int rows) : table(rows) {
    for (int r = 1; r <= rows; ++r) {
      table(r, 1) = static_cast<float>(r);
      table(r, 2) = static_cast<float>(r + 1);
    }
    view.drawHeader = [] {
      for (int i = 1; i <= 5; ++i) platform::PrintLn("header");
    };
    view.drawRow = [this](int r) {
      platform::PrintLn("row" + platform::FreeFormat(r) + "node" + platform::FreeFormat(table(r, 1)));
    };
    view.editRow = [this](int r) {
      edited = r;
      // Not the row it was given, so a test can tell that the highlight follows the returned row.
      return r + 1;
    };
    view.onLeave = [this] { ++left; };
  }
  void Run() { SectionTableBrowser(table, view); }
};

TEST(SectionTableBrowser, KeysOnTheScreen) {
  Browsing b(30);
  TestSystem& t = b.t;
  t.keys.Key(k::KeyDown).Key(k::KeyDown).Key(k::KeyEnter).Key(k::KeyEsc);
  b.Run();
  EXPECT_EQ(b.edited, 3);
  EXPECT_EQ(b.left, 1);
  EXPECT_EQ(t.Row(1), "header");
  EXPECT_EQ(t.Row(6), "row 1 node 1");
  EXPECT_EQ(t.Row(23), "row 18 node 18");
  // After the editor the highlight stands on the row it showed last.
  EXPECT_EQ(t.ColourAt(9, 1), 10);
  EXPECT_EQ(t.Row(9), "row 4 node 4");
  EXPECT_EQ(t.ColourAt(8, 1), 7);
}

TEST(SectionTableBrowser, DeleteAndInsert) {
  Browsing b(5);
  TestSystem& t = b.t;
  // Del on row 3, then Ins on row 2 (the last row is empty after the delete).
  t.keys.Key(k::KeyDown).Key(k::KeyDown).Key(k::KeyDel).Key(k::KeyUp).Key(k::KeyIns);
  // No Esc is queued, so the page is still on the screen when the keys run out. The start nodes 1
  // 2 3 4 5 become 1 2 4 5 0 after Del, then 1 0 2 4 5 after Ins.
  b.RunUntilKeysEnd([&] { b.Run(); });
  EXPECT_EQ(b.table(1, 1), 1);
  EXPECT_TRUE(b.table.IsEmptyRow(2));
  EXPECT_EQ(b.table(3, 1), 2);
  EXPECT_EQ(b.table(4, 1), 4);
  EXPECT_EQ(b.table(5, 1), 5);
  EXPECT_EQ(t.Row(7), "row 2 node 0");
  EXPECT_EQ(t.ColourAt(7, 1), 10);
  // Now the last row holds a section: Ins is refused with a bell.
  t.keys.Key(k::KeyIns);
  b.RunUntilKeysEnd([&] { b.Run(); });
  EXPECT_EQ(b.table(5, 1), 5);
  EXPECT_GE(t.display.bells, 1);
}

}  // namespace
}  // namespace network
