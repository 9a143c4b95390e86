// The filter calculation against the worked defaults and its edge cases.
#include <gtest/gtest.h>

#include <cmath>

#include "ventilation/mirl26/filter.h"
#include "ventilation/mirl26/tables.h"

namespace mirl26 {
namespace {

TEST(Filter, DefaultsOfThePanelFilter) {
  FilterResult r = CalculateFilter(FilterInput{});
  ASSERT_TRUE(r.calculated);
  EXPECT_NEAR(r.P0, 2.443, 1e-3);
  EXPECT_NEAR(r.P1, 12.22, 0.01);
  EXPECT_NEAR(r.eta, 0.904, 1e-6);
  EXPECT_NEAR(r.T, 2544, 1);
  EXPECT_EQ(r.days, 106);
  EXPECT_NEAR(r.c1, 0.096, 1e-6);
}

TEST(Filter, FullLoadGivesTheTableSumsForEveryType) {
  // p = 100: m/D = 1, so P1 = (C0 + C1)·load and the efficiency is 1 - C5 %.
  for (int row = 0; row < 12; ++row) {
    if (row == 3) continue;
    FilterInput in;
    in.row = row;
    in.L = 7000;  // load factor 1
    FilterResult r = CalculateFilter(in);
    const auto& C = FilterTable[row];
    EXPECT_NEAR(r.P1, C[0] + C[1], 1e-3) << row;
    EXPECT_NEAR(r.eta, 1 - 0.01 * C[5], 1e-6) << row;
  }
}

TEST(Filter, OilFilterCapacityFollowsTheOilMass) {
  FilterInput in;
  in.row = 3;
  in.kind = FilterKind::Oil;
  in.Moil = 0;
  EXPECT_FALSE(CalculateFilter(in).calculated);
  in.Moil = -5;  // a negative mass is no capacity either
  EXPECT_FALSE(CalculateFilter(in).calculated);
  in.Moil = 2;
  FilterResult r = CalculateFilter(in);
  ASSERT_TRUE(r.calculated);
  EXPECT_EQ(r.D, 300);
  EXPECT_GT(r.days, 0);
}

TEST(Filter, CellArea) { EXPECT_FLOAT_EQ(CellArea(6), 1.32f); }

}  // namespace
}  // namespace mirl26
