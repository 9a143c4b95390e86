// Runs mirl33 or one of its screens on a test drive C with scripted keys.
#pragma once
#include "heatsupply/common/tests/program_harness.h"
#include "heatsupply/mirl33/mirl33.h"

namespace mirl33::test {

using heatsupply::test::kHandover;
using Harness = heatsupply::test::ProgramHarness<Mirl33>;

}  // namespace mirl33::test
