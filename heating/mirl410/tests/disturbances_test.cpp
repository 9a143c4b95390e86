#include "heating/mirl410/disturbances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/devices.h"

namespace mirl410 {
namespace {

struct Draws : platform::Random {
  std::vector<float> values;
  size_t next = 0;
  float Rnd() override { return values.at(next++); }
  void Randomize(double) override {}
};

TEST(Disturbances, FourDrawsInOrderShiftAndScaleTheirColumns) {
  Draws r;
  r.values = {0.25f, 0.5f, 0.75f, 1.0f};
  Perturbation p = DrawPerturbation(r);
  EXPECT_EQ(p.shift, -5.f);
  EXPECT_EQ(p.infiltration, 1.f);
  EXPECT_EQ(p.solar, 1.5f);
  EXPECT_EQ(p.hotWater, 2.5f);
  heatingdb::DisturbanceTable d = heatingdb::NewDisturbanceTable(1);
  for (int h = 0; h <= 1; ++h)
    for (int c = 1; c <= 7; ++c) d(h, c) = static_cast<float>(10 * c + h);
  Perturb(d, {-5, 2, 3, 4});
  EXPECT_EQ(d(1, 1), 6.f);   // + a
  EXPECT_EQ(d(1, 2), 42.f);  // × b
  EXPECT_EQ(d(1, 3), 124.f); // × d
  EXPECT_EQ(d(1, 4), 41.f);
  EXPECT_EQ(d(1, 5), 153.f); // × c
  EXPECT_EQ(d(1, 6), 61.f);
  EXPECT_EQ(d(1, 7), 71.f);
}

TEST(Disturbances, SeededFromTheClockEveryRunDiffers) {
  platform::LinearCongruentialRandom a, b;
  a.Randomize(8 * 3600);
  b.Randomize(8 * 3600 + 1);
  EXPECT_NE(DrawPerturbation(a).shift, DrawPerturbation(b).shift);
}

// Outdoor 0, 36 and 72 °C at hours 0, 1 and 2, so the value is 36·(hours).
TEST(Disturbances, InterpolatedAtTheEndOfEachStepAndHeldAfterTheLastHour) {
  heatingdb::DisturbanceTable d = heatingdb::NewDisturbanceTable(2);
  for (int h = 0; h <= 2; ++h) {
    d(h, 1) = 36.f * h;
    d(h, 3) = 0.01f * (h + 1);
  }
  const float dt = 120;
  DisturbanceClock clock;
  Disturbances now = clock.Update(d, 0, dt, 0);
  EXPECT_EQ(clock.HourCounter(), 1);
  EXPECT_NEAR(now.outdoor, 36 * 240 / 3600.0, 1e-4);  // the first step reads 2·dt
  EXPECT_NEAR(now.hotWater, 36 + 36 * 240 / 3600.0 * 1, 1e-3);  // kg/h
  std::vector<float> used;  // the value each step from t to t + dt runs with
  used.push_back(now.outdoor);
  for (float t = 0; t <= 2 * 3600 - dt; t += dt) {
    int hours = static_cast<int>(std::trunc((t + dt) / 3600));
    now = clock.Update(d, t, dt, hours);
    used.push_back(now.outdoor);
  }
  EXPECT_EQ(clock.HourCounter(), 2);
  // Step k (from (k − 1)·dt) uses the value at its end, k·dt; the first uses 2·dt too.
  for (size_t k = 2; k <= 60; ++k) EXPECT_NEAR(used[k - 1], 36 * (k * dt) / 3600, 1e-3) << k;
  // The step that ends on the hour reads row 1 exactly: the row was loaded one step before.
  EXPECT_NEAR(used[29], 36, 1e-4);
  EXPECT_NEAR(used[59], 72, 1e-3);
  EXPECT_EQ(used.back(), 72.f);  // after the period: held at row N
}

}  // namespace
}  // namespace mirl410
