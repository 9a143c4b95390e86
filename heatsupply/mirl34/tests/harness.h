// Runs mirl34 or one of its screens on a test drive C with scripted keys.
#pragma once
#include "heatsupply/common/tests/program_harness.h"
#include "heatsupply/mirl34/mirl34.h"

namespace mirl34::test {

using heatsupply::test::kHandover;
using Harness = heatsupply::test::ProgramHarness<Mirl34>;

}  // namespace mirl34::test
