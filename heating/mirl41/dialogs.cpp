/*
 * Clears a screen row and launches the other programs of the chain, undoing the hand-over if the
 * launch fails.
 */
#include "heating/mirl41/dialogs.h"

#include <optional>
#include <vector>

#include "menu/frame/handover.h"
#include "menu/frame/input.h"
#include "menu/frame/typing.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace mirl41 {

void BlankRow(int row) {
  platform::Locate(row, 1);
  platform::Print(std::string(80, ' '));
  // Printing 80 blanks moves the cursor, so it is set back.
  platform::Locate(row, 1);
}

void StartInObjekts(const std::function<void()>& writeHandover, std::string_view program) {
  writeHandover();
  try {
    platform::ChDir(kObjektsDirectory);
    platform::Run(program);
  } catch (const platform::RunTimeError&) {
    try {
      // A failure here is swallowed so that the rethrow below still reports why the start failed.
      platform::Kill(frame::kHandoverPath);
    } catch (const platform::RunTimeError&) {
      // Already gone; nothing to tidy.
    }
    throw;
  }
}

}  // namespace mirl41
