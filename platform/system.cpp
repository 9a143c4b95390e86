#include "platform/system.h"

namespace platform {
namespace {

// The system in use before any is installed: a blank screen and no devices,
// so code that runs before start-up (static data) finds something valid.
System& Fallback() {
  static System s;
  return s;
}

System* installed = nullptr;

}  // namespace

System& Sys() { return installed ? *installed : Fallback(); }

System* InstallSystem(System* s) {
  System* previous = installed;
  installed = s;
  return previous;
}

}  // namespace platform
