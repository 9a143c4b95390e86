// A test drive C with scripted keys, and screens run until the keys run out.
#pragma once
#include "menu/frame/screen_test.h"

namespace mirl23 {

using ScreenTest = frame::testing::ScreenTest;

}  // namespace mirl23
