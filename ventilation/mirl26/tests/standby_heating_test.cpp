// Standby air heating against the worked defaults.
#include <gtest/gtest.h>

#include <cmath>

#include "ventilation/mirl26/standby_heating.h"

namespace mirl26 {
namespace {

TEST(StandbyHeating, LayoutsOfTheDefaultRoom) {
  UnitLayoutResult one = UnitLayout(24, 12, 9);
  EXPECT_EQ(one.nw, 1);
  EXPECT_EQ(one.nr, 1);
  EXPECT_EQ(one.n, 1);
  UnitLayoutResult two = UnitLayout(12, 24, 9);
  EXPECT_EQ(two.nw, 1);
  EXPECT_EQ(two.n, 1);
  // A long low hall: several units on the wall and several rows.
  UnitLayoutResult hall = UnitLayout(100, 60, 4);
  EXPECT_EQ(hall.nw, 6);                     // floor(60/12) + 1
  const double s = 4.5 * std::sqrt(60.0 * 4 / 6);
  EXPECT_EQ(hall.nr, std::floor(100 / s) + 1);
  EXPECT_EQ(hall.n, hall.nw * hall.nr);
}

TEST(StandbyHeating, LoadAndUnitOutputOfTheDefaults) {
  StandbyInput in;
  EXPECT_NEAR(StandbyLoad(in), 100000.0 * 28 / 41, 0.5);
  EXPECT_NEAR(RequiredUnitOutput(in, 1), 1.1 * 100000.0 * 28 / 41, 0.5);
  in.hm = 3;
  EXPECT_NEAR(RequiredUnitOutput(in, 1), 1.2 * 100000.0 * 28 / 41, 0.5);
  in.hm = 6;  // above 0.65 of the height
  EXPECT_NEAR(RequiredUnitOutput(in, 2), 1.3 * 100000.0 * 28 / 41 / 2, 0.5);
}

TEST(StandbyHeating, ChecksOfTheDefaultUnit) {
  StandbyInput in;
  const float Qreq = RequiredUnitOutput(in, 1);
  StandbyChecks c = CheckStandby(in, 12, 1, 1, Qreq);
  EXPECT_NEAR(c.to, 84.84, 0.01);
  EXPECT_NEAR(c.tmax, 73.33, 0.01);
  EXPECT_NEAR(c.vz, 0.206, 1e-3);
  EXPECT_NEAR(RecommendedHeight(9, 12, 1), 5.12, 0.01);
  // 0.34058332 is the heat capacity of air per m3/h: 1.005 kJ/(kg·K)·1.22 kg/m3/3.6.
  EXPECT_NEAR(1.005 * 1.22 / 3.6, 0.34058332, 1e-6);
  EXPECT_NEAR(c.margin, 100.0 * 34900 / StandbyLoad(in) - 100, 1e-3);
}

}  // namespace
}  // namespace mirl26
