/*
 * Checks the life of the temporary file behind a period change: the constructor writes the table,
 * ReadBack returns it cut or lengthened, and the destructor deletes the file.
 */
#include "heating/mirl41/period_change.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/console.h"
#include "platform/testing.h"

namespace mirl41 {
namespace {

TEST(Mirl41TemporaryTable, HoldsTheTableInTheDisturbanceLayoutUntilRemoved) {
  platform::testing::TestSystem t;
  heatingdb::DisturbanceTable table = heatingdb::NewDisturbanceTable(2);
  table(0, 1) = -3.5f;
  table(2, 7) = 18;
  {
    TemporaryTable temporary(table);
    EXPECT_EQ(t.ReadFile(kTemporaryFile), "2\r\n-3.5,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,18\r\n");
    // The file holds hours 0 to 2, so hour 3 is filled with zeros.
    const heatingdb::DisturbanceTable longer = temporary.ReadBack(3);
    EXPECT_EQ(longer.LastHour(), 3);
    EXPECT_EQ(longer(0, 1), -3.5f);
    EXPECT_EQ(longer(2, 7), 18);
    EXPECT_EQ(longer(3, 7), 0);
    // Reading does not use up the file; a second, shorter read works too.
    EXPECT_EQ(temporary.ReadBack(1).LastHour(), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(t.Host(kTemporaryFile)));
}

}  // namespace
}  // namespace mirl41
