/*
 * Runs MenuLoop on small menus with scripted keys and checks what is drawn and which actions run.
 * A key goes from the script to the loop, which looks for a matching item, runs its action and
 * draws the menu again. Scripts end with Esc, which is what makes the loop return.
 */
#include <gtest/gtest.h>

#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace frame {
namespace {

using platform::testing::KeysExhausted;
using platform::testing::TestSystem;
namespace keys = platform::keys;

// The actions capture this object's address to reach the log, so a Menu must stay where it was
// built and not be copied.
struct Menu {
  std::string log;
  MenuScreen screen;
  Menu() {
    screen.title = "ВОЗДУХООБМЕН"_cp;
    screen.titleColumn = 4;
    auto item = [this](const char* text, const char* key) {
      std::string k = key;
      screen.items.push_back({platform::ToCp866(text), k, [this, k] {
                                log += k;
                                // Spoils the screen and the colour on purpose, so a missing redraw
                                // would show.
                                platform::Cls();
                                platform::Color(12);
                              }});
    };
    item("Первый   - 1", "1");
    // An item without key or action is drawn, but typing "2" does nothing.
    screen.items.push_back({"Без программы - 2"_cp, "", nullptr});
    item("Печать   - P", "P");
    item("Десятый  - 0", "0");
  }
};

TEST(MenuLoop, DrawsTitleItemsAndExitLine) {
  TestSystem t;
  Menu m;
  t.keys.Key(keys::KeyEsc);
  MenuLoop(m.screen);
  EXPECT_EQ(t.Row(5), "   ВОЗДУХООБМЕН");
  EXPECT_EQ(t.Row(6), "");
  EXPECT_EQ(t.Row(7), "Первый   - 1");
  EXPECT_EQ(t.Row(8), "Без программы - 2");
  EXPECT_EQ(t.Row(10), "Десятый  - 0");
  EXPECT_EQ(t.Row(11), "");
  // With four items on rows 7-10 and a blank row after them, the exit line falls on row 12.
  EXPECT_EQ(t.Row(12), "Выход - <Esc>");
  EXPECT_EQ(t.ColourAt(12, 1), 10);
  EXPECT_EQ(platform::CurrentColor(), 7);
  EXPECT_EQ(m.log, "");
}

TEST(MenuLoop, KeysRunTheirItemsAndRedrawOthersAreIgnored) {
  TestSystem t;
  Menu m;
  m.screen.exitLine = "Выход в меню - <Esc>"_cp;
  // "2", "9", the Up arrow and the Cyrillic letter leave no trace in the log; "p" and "P" both run
  // the item whose key is "P".
  t.keys.Key("1").Idle(3).Key("2").Key("p").Key("P").Key("9").Key(keys::KeyUp).Type("р").Key("0");
  t.keys.Key(keys::KeyEsc);
  MenuLoop(m.screen);
  // Cyrillic "р" is not the Latin command letter.
  EXPECT_EQ(m.log, "1PP0");
  // Redrawn after the last item: its own screen is gone, colour 7 again.
  EXPECT_EQ(t.Row(7), "Первый   - 1");
  EXPECT_EQ(t.Row(12), "Выход в меню - <Esc>");
  EXPECT_EQ(platform::CurrentColor(), 7);
}

TEST(MenuLoop, FirstMatchingItemInListOrder) {
  TestSystem t;
  std::string log;
  MenuScreen s;
  // Both items have the same key; the search stops at the first, so "b" is not run as well.
  s.items.push_back({"a - 1", "1", [&] { log += "a"; }});
  s.items.push_back({"b - 1", "1", [&] { log += "b"; }});
  t.keys.Key("1").Key(keys::KeyEsc);
  MenuLoop(s);
  EXPECT_EQ(log, "a");
}

}  // namespace
}  // namespace frame
