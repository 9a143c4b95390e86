/*
 * Checks the built-in catalogue through the interface of the series. A list of cases fixes the
 * size, capacity and side-by-side count for flows at and just past the selection limits, and a
 * sweep over the sizes of both types confirms that each row is filled in and finds its water
 * resistance. The sweep also requires capacities to rise with the size number, which the first-fit
 * size selection depends on.
 */
#include "aircond/mirl50/heater_catalogue.h"

#include <gtest/gtest.h>

namespace mirl50 {
namespace {

// One flow L for a series and type with the size, capacity and heaters side by side expected for
// it. An s of 0 marks a flow that no size covers; its capacity is then 0.
struct SizeCase {
  const char* series;
  int type;
  float L;
  int s;
  float capacity;
  float np;
};

// Any name but "2a" gives КТЦ-3, which the cases write as "3".
const Series& ByName(const std::string& name) { return name == "2a" ? Ktc2a() : Ktc3(); }

class SizeSelection : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeSelection, FirstCapacityCoveringTheFlowLessFiveThousand) {
  const SizeCase& c = GetParam();
  const Series& series = ByName(c.series);
  const int s = series.SelectSize(c.type, c.L);
  EXPECT_EQ(s, c.s);
  const HeaterRow row = series.Heater(c.type, s);
  EXPECT_EQ(row.capacity, c.capacity);
  // Without a size the count is not compared: ParallelCount(0) returns 1, not the 0 those cases
  // carry.
  if (s > 0) {
    EXPECT_EQ(series.ParallelCount(row.capacity), c.np);
  }
}

// Neighbouring flows pin the limit at capacity plus 5000: for КТЦ-2а 85000 still takes the 80000
// size, 85001 moves on to 125000, and 130001 is beyond the largest.
INSTANTIATE_TEST_SUITE_P(Cases, SizeSelection,
                         ::testing::Values(SizeCase{"2a", 1, 10000, 1, 10000, 1},
                                           SizeCase{"2a", 1, 15000, 1, 10000, 1},
                                           SizeCase{"2a", 1, 15001, 2, 20000, 1},
                                           SizeCase{"2a", 2, 1, 1, 10000, 1},
                                           SizeCase{"2a", 1, 68000, 5, 63000, 2},
                                           SizeCase{"2a", 2, 85000, 6, 80000, 2},
                                           SizeCase{"2a", 1, 85001, 7, 125000, 4},
                                           SizeCase{"2a", 2, 130000, 7, 125000, 4},
                                           SizeCase{"2a", 1, 130001, 0, 0, 0},
                                           SizeCase{"2a", 1, 200000, 0, 0, 0},
                                           SizeCase{"3", 1, 58000, 5, 63000, 2},
                                           SizeCase{"3", 1, 45000, 4, 40000, 1},
                                           SizeCase{"3", 2, 130000, 7, 125000, 4},
                                           SizeCase{"3", 1, 165000, 8, 160000, 4},
                                           SizeCase{"3", 1, 165001, 9, 200000, 6},
                                           SizeCase{"3", 2, 255000, 10, 250000, 6},
                                           SizeCase{"3", 1, 255001, 0, 0, 0}));

// Every size of both types of both series finds its block code in the
// water-resistance table, with a coefficient that is not zero.
TEST(Catalogue, EverySizeHasItsWaterResistance) {
  for (const Series* series : {&Ktc2a(), &Ktc3()}) {
    for (int type = 1; type <= 2; ++type) {
      for (int s = 1; s <= series->SizeCount(); ++s) {
        SCOPED_TRACE(::testing::Message() << "size " << s << " type " << type);
        const HeaterRow row = series->Heater(type, s);
        auto A = series->WaterResistance(type, row.blockCode, s);
        // The assertion has to end the test on failure, because the next check dereferences the
        // optional.
        ASSERT_TRUE(A.has_value());
        EXPECT_GT(*A, 0);
        EXPECT_GT(row.F, 0);
        EXPECT_GT(row.Fa, 0);
        EXPECT_GT(row.fw, 0);
        // Size 1 has no smaller size to be compared with, only the zero row.
        if (s > 1) {
          EXPECT_GT(row.capacity, series->Heater(type, s - 1).capacity);
        }
      }
    }
  }
  // A block code absent from the type's table must give nothing rather than some default
  // coefficient.
  EXPECT_FALSE(Ktc2a().WaterResistance(1, 3.0f, 1).has_value());
  EXPECT_EQ(Ktc3().Heater(1, 0).capacity, 0);
}

}  // namespace
}  // namespace mirl50
