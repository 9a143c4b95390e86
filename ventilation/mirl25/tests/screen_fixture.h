// A test drive with the shipped fan catalogue and an empty catalogue in
// memory, and screens run until the scripted keys run out.
#pragma once
#include "menu/frame/screen_test.h"
#include "ventilation/mirl25/fan_catalogue.h"

namespace mirl25 {

class ScreenTest : public frame::testing::ScreenTest {
 public:
  ScreenTest() {
    t.InstallData("datafail/mirlilor.dat");
    Catalogue() = FanCatalogue{};
  }
};

}  // namespace mirl25
