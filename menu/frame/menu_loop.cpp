// The main menu of a calculation program.
#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace frame {
namespace {

// An item's key: digits as they stand, Latin letters in either case.
bool Matches(const std::string& key, const std::string& itemKey) {
  if (itemKey.empty()) return false;
  if (key == itemKey) return true;
  // IsLetter refuses digits, so "1" can match only by the equality above, while an item key "a"
  // takes both "a" and "A".
  return itemKey.size() == 1 && IsLetter(key, itemKey[0]);
}

}  // namespace

void DrawMenu(const MenuScreen& menu) {
  platform::Cls();
  platform::Locate(5, menu.titleColumn);
  platform::PrintLn(menu.title);
  platform::PrintLn();
  for (const MenuItem& item : menu.items) platform::PrintLn(item.text);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn(menu.exitLine.empty() ? "Выход - <Esc>"_cp : menu.exitLine);
  platform::Color(7);
}

void MenuLoop(const MenuScreen& menu) {
  DrawMenu(menu);
  for (;;) {
    std::string key = platform::InKey();
    if (key.empty()) continue;
    if (key == platform::keys::KeyEsc) return;
    for (const MenuItem& item : menu.items) {
      // An item without an action is passed over and the search goes on, so a later item with the
      // same key can still run.
      if (!item.action || !Matches(key, item.key)) continue;
      // A RunTimeError raised in the action is not caught here: it leaves the loop for the trap in
      // RunCalcProgram, which may run Main again.
      item.action();
      DrawMenu(menu);
      break;
    }
  }
}

}  // namespace frame
