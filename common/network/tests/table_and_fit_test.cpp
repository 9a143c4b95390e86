#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"
#include "platform/testing.h"
#include "common/network/section_table.h"
#include "common/network/three_point_fit.h"

namespace network {
namespace {

// Rows numbered by their start node, so that a moved row is recognisable.
SectionTable Numbered(int rows) {
  SectionTable t(rows);
  for (int r = 1; r <= rows; ++r) {
    t(r, 1) = static_cast<float>(r);
    t(r, 2) = static_cast<float>(r + 100);
    t(r, 20) = static_cast<float>(r * 10);
  }
  return t;
}

TEST(SectionTable, DeleteMovesRowsUpAndEmptiesTheLast) {
  SectionTable t = Numbered(5);
  t.DeleteRow(3);
  EXPECT_EQ(t(3, 1), 4);
  EXPECT_EQ(t(4, 1), 5);
  EXPECT_EQ(t(4, 20), 50);
  EXPECT_TRUE(t.IsEmptyRow(5));
  EXPECT_EQ(t(5, 20), 0);
  EXPECT_EQ(t.RowCount(), 5);
}

TEST(SectionTable, InsertNeverPushesASectionOffTheTable) {
  SectionTable t = Numbered(5);
  EXPECT_FALSE(t.InsertRow(2)) << "the last row holds a section";
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(t(r, 1), r);

  t.ClearRow(5);
  EXPECT_TRUE(t.InsertRow(2));
  EXPECT_EQ(t(1, 1), 1);
  EXPECT_TRUE(t.IsEmptyRow(2));
  EXPECT_EQ(t(2, 20), 0);
  EXPECT_EQ(t(3, 1), 2);
  EXPECT_EQ(t(5, 1), 4);
}

TEST(SectionTable, RowCounts) {
  EXPECT_TRUE(IsValidRowCount(1));
  EXPECT_TRUE(IsValidRowCount(700));
  EXPECT_FALSE(IsValidRowCount(0));
  EXPECT_FALSE(IsValidRowCount(701));
  EXPECT_FALSE(IsValidRowCount(3.5));
  EXPECT_FALSE(IsValidRowCount(-2));
}

struct FitCase {
  CurvePoint p1, p2, p3;
  float a, b, c;
};

TEST(FitThreePointCurve, KnownCharacteristics) {
  platform::testing::TestSystem t;
  const FitCase cases[] = {
      // A fan: 1000 Pa at 0, 900 at 1 m3/s, 600 at 2 m3/s.
      {{0, 1000}, {1, 900}, {2, 600}, 1000, 0, 100},
      // The same points in another order.
      {{2, 600}, {0, 1000}, {1, 900}, 1000, 0, 100},
      // A pump: 300 kPa at 0, 250 at 10 kg/s, 100 at 20 kg/s.
      {{0, 300000}, {10, 250000}, {20, 100000}, 300000, 0, 500},
      // Three points on a line: no curvature.
      {{1, 90}, {2, 80}, {4, 60}, 100, -10, 0},
      // A rising start: b > 0.
      {{0, 500}, {1, 560}, {3, 440}, 500, 100, 40},
  };
  for (const FitCase& fc : cases) {
    const CurveCoefficients k = FitThreePointCurve(fc.p1, fc.p2, fc.p3);
    EXPECT_NEAR(k.a, fc.a, 1e-4 * (1 + std::fabs(fc.a)));
    EXPECT_NEAR(k.b, fc.b, 1e-4 * (1 + std::fabs(fc.a)));
    EXPECT_NEAR(k.c, fc.c, 1e-4 * (1 + std::fabs(fc.a)));
    // The parabola passes through all three points.
    for (const CurvePoint& p : {fc.p1, fc.p2, fc.p3})
      EXPECT_NEAR(CurveValue(k, p.x), p.y, 1e-5 * (1 + std::fabs(p.y)));
  }
}

TEST(FitThreePointCurve, EqualFlowsDivideByZero) {
  platform::testing::TestSystem t;
  EXPECT_FALSE(DistinctAbscissae({1, 5}, {1, 6}, {2, 7}));
  EXPECT_FALSE(DistinctAbscissae({1, 5}, {2, 6}, {2, 7}));
  EXPECT_TRUE(DistinctAbscissae({0, 5}, {1, 6}, {2, 7}));
  int code = 0;
  try {
    FitThreePointCurve({1, 5}, {2, 6}, {2, 7});
  } catch (const platform::RunTimeError& e) {
    code = e.code;
  }
  EXPECT_EQ(code, platform::kErrDivisionByZero);
}

}  // namespace
}  // namespace network
