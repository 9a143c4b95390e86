/*
 * Checks the random generator: its first value from the default state, equal sequences for equal
 * seeds, values from 0 up to but not including 1, and a different start once it is seeded.
 */
#include "platform/devices.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Random, ClassicSequenceAndSeeding) {
  LinearCongruentialRandom r;
  // x1 = (16598013 * 327680 + 12820163) mod 2^24 = 11837123.
  EXPECT_FLOAT_EQ(r.Rnd(), 11837123.0f / 16777216.0f);
  LinearCongruentialRandom a, b;
  a.Randomize(30000.5);
  b.Randomize(30000.5);
  for (int i = 0; i < 100; ++i) {
    float x = a.Rnd();
    EXPECT_EQ(x, b.Rnd());
    EXPECT_GE(x, 0.0f);
    EXPECT_LT(x, 1.0f);
  }
  LinearCongruentialRandom c;
  c.Randomize(100);
  LinearCongruentialRandom d;
  EXPECT_NE(c.Rnd(), d.Rnd());
}

}  // namespace
}  // namespace platform
