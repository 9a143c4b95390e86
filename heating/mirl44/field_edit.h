// A number typed over the value a screen shows, in the editor's colour.
#pragma once
#include <vector>

#include "heating/mirl44/field_rules.h"
#include "menu/frame/typing.h"

namespace mirl44 {

// The cursor goes to row, col and a number is typed in the given colour;
// the cells of the value shown are blanked when typing starts. A line that
// is not a number, or a number the rule asks again for, is typed again at
// the same place with the old value shown and the retype notice. Returns true when the value was
// replaced. The colour set before is restored.
bool EditField(int row, int col, const std::vector<frame::detail::CellPos>& shown, float& value,
               const FieldRule& rule, int colour);

}  // namespace mirl44
