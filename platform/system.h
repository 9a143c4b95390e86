// The services a program runs on, installed once at start: the real ones for
// the terminal (terminal.h), test ones for tests (testing.h).
#pragma once
#include "platform/devices.h"
#include "platform/drive.h"
#include "platform/graphics_screen.h"
#include "platform/text_screen.h"

namespace platform {

struct System {
  TextScreen screen;
  GraphicsScreen graphics;
  bool graphicsMode = false;
  Display* display = nullptr;
  KeySource* keys = nullptr;
  Printer* printer = nullptr;
  Drive* drive = nullptr;
  Launcher* launcher = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
};

// The installed system. Installing a new one returns the previous one.
System& Sys();
System* InstallSystem(System* s);

}  // namespace platform
