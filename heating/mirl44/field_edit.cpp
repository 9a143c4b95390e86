/*
 * Reads a number typed over a shown value, repeating until the rule accepts or ignores it; the
 * caller's value changes only on Accept.
 */
#include "heating/mirl44/field_edit.h"

#include <optional>
#include <string>

#include "platform/arith.h"
#include "platform/console.h"
#include "platform/numbers.h"

namespace mirl44 {

bool EditField(int row, int col, const std::vector<frame::detail::CellPos>& shown, float& value,
               const FieldRule& rule, int colour) {
  const int before = platform::CurrentColor();
  // Puts the colour back on both returns and also if a call throws.
  struct ColourBack {
    int colour;
    ~ColourBack() { platform::Color(colour); }
  } back{before};
  platform::Color(colour);
  frame::detail::SavedCells old;
  old.Save(shown);
  frame::detail::RetypeNotice notice(row);
  for (;;) {
    platform::Locate(row, col);
    std::vector<frame::detail::CellPos> typed;
    const std::string line = frame::detail::TypeOver(shown, typed);
    const std::optional<double> number = platform::ParseNumber(line);
    Verdict verdict = Verdict::AskAgain;
    float v = 0;
    if (number) {
      // Narrowed first, so the rule judges the very float that is stored.
      v = platform::Store(*number);
      verdict = rule(v);
    }
    if (verdict == Verdict::AskAgain) {
      // The typed cells go first; erased after the restore, they could take redrawn digits with
      // them.
      frame::detail::Erase(typed);
      old.Restore();
      notice.Show();
      continue;
    }
    notice.Clear();
    if (verdict == Verdict::Ignore) return false;
    value = v;
    return true;
  }
}

}  // namespace mirl44
