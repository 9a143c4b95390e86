// The key loop under a result screen.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace frame {

bool IsLetter(const std::string& key, char latin) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // A key string longer than one character is never a letter, and a digit passed as latin gives
  // false, so callers compare those by equality.
  if (key.size() != 1 || lower(latin) < 'a' || lower(latin) > 'z') return false;
  return lower(key[0]) == lower(latin);
}

std::string ResultKeyLoop(std::string_view cp866Hint, const std::function<void()>& print,
                          std::initializer_list<std::string> alsoAccept, bool hintLineEnd) {
  if (!cp866Hint.empty()) {
    platform::Color(10);
    if (hintLineEnd)
      platform::PrintLn(cp866Hint);
    else
      platform::Print(cp866Hint);
    platform::Color(7);
  }
  for (;;) {
    std::string key = platform::InKey();
    if (key.empty()) continue;
    if (key == platform::keys::KeyEsc || key == platform::keys::KeyEnter) return key;
    // This test comes before alsoAccept, so a "P" listed there is returned only when print is not
    // given.
    if (print && IsLetter(key, 'P')) {
      print();
      continue;
    }
    for (const std::string& accepted : alsoAccept) {
      // Returns the caller's spelling, not the typed one: with "n" in the list, pressing "N" gives
      // "n", so the caller has one string to compare.
      if (key == accepted || (accepted.size() == 1 && IsLetter(key, accepted[0]))) return accepted;
    }
  }
}

}  // namespace frame
