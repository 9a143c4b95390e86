// The storage tank volume by the day's profile.
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl33/storage_tank.h"

namespace mirl33 {
namespace {

TEST(Profiles, EachDaySumsToAboutTwentyFour) {
  const HotWaterProfile p = BuiltInProfile();
  for (int d = 1; d <= 7; ++d) {
    double sum = 0;
    for (int h = 1; h <= 24; ++h) sum += p.Ratio(h, d);
    EXPECT_NEAR(sum, 24, 0.05) << d;
    EXPECT_EQ(p.Ratio(1, 0), 0);
  }
  EXPECT_NEAR(p.Ratio(22, 4), 2.56, 1e-6);   // Thursday 21-22
  EXPECT_NEAR(p.Ratio(6, 3), 0.353, 1e-6);   // Wednesday 5-6
}

TEST(StorageTank, VolumesByDay) {
  const HotWaterProfile p = BuiltInProfile();
  struct Case { int day; float Gd, u, Dmax, Vo, Vc; };
  for (const Case c : {Case{1, 898, 0.51f, 5.520f, 5.0f, 13.8f}, Case{6, 1267, 0.54f, 6.233f, 8.0f, 22.0f},
                       Case{7, 1120, 0.66f, 6.479f, 7.4f, 20.4f}}) {
    const TankVolumes v = TankVolume(p, c.day, 1000);
    EXPECT_NEAR(v.Gd, c.Gd, 0.01) << c.day;
    EXPECT_NEAR(v.u, c.u, 0.005) << c.day;
    EXPECT_NEAR(v.Dmax, c.Dmax, 0.001) << c.day;
    EXPECT_FLOAT_EQ(v.Vo, c.Vo) << c.day;
    EXPECT_FLOAT_EQ(v.Vc, c.Vc) << c.day;
  }
}

TEST(StorageTank, IndependentCumulativeCurve) {
  // The stored volume is the largest surplus of the mean over the cumulative
  // draw: recomputed here hour by hour from the storage balance.
  const HotWaterProfile p = BuiltInProfile();
  for (int d = 1; d <= 7; ++d) {
    double m = 0;
    for (int h = 1; h <= 24; ++h) m += p.Ratio(h, d) / 24.0;
    double stored = 0, most = 0;
    for (int h = 1; h <= 24; ++h) {
      stored += m - p.Ratio(h, d);
      most = std::max(most, stored);
    }
    EXPECT_NEAR(TankVolume(p, d, 1000).Dmax, most, 1e-4) << d;
  }
}

TEST(StorageTank, AnEmptyOwnScheduleGivesNoVolume) {
  const HotWaterProfile p = BuiltInProfile();
  const TankVolumes v = TankVolume(p, 0, 500);
  EXPECT_EQ(v.Gd, 500);
  EXPECT_EQ(v.Vo, 0);
  EXPECT_EQ(v.Vc, 0);
  EXPECT_EQ(v.u, 1);
}

}  // namespace
}  // namespace mirl33
