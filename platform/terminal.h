// The real services for a program run in a terminal: the screen drawn through
// ncursesw in UTF-8, keys decoded to DOS key texts, the printer chosen by
// MIRL_PRINTER, drive C found from the program's own path, exec for program
// starts, the system clock. The terminal is restored on every way out.
#pragma once
#include <memory>

#include "platform/system.h"

namespace platform {

class RealSystem {
 public:
  // argv0 is the path the program was started by; drive C is found from it
  // (".../c/mirl/mirl.exe" and ".../c/mirl/objekts/x.obj" give ".../c").
  explicit RealSystem(const char* argv0);
  ~RealSystem();
  RealSystem(const RealSystem&) = delete;
  RealSystem& operator=(const RealSystem&) = delete;

  System system;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  System* previous_;
};

// Leaves the terminal as it was before the suite started (also called on
// signals and at exit). Safe to call more than once.
void RestoreTerminal();

// Asks RestoreTerminal to leave the program's last screen on the shell's
// screen: an error that ends a program then stays readable.
void KeepScreenOnExit();

}  // namespace platform
