// The plane jets of ВПК: interaction of neighbours, the plane-jet decay law,
// non-isothermality and the jet that stops above the working zone.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing.h"
#include "ventilation/mirl22/plane_jet.h"

namespace mirl22 {
namespace {

PlaneJetInput Vpk1(float N, float h, float l) {
  PlaneJetInput in;
  in.L = 5000 * N;
  in.N = N;
  in.t0 = 20;
  in.tz = 20;
  in.tmax = 24;
  in.vn = 0.3f;
  in.K = 1.4f;
  in.h = h;
  in.l = l;
  in.Fo = 0.16f;
  in.Bo = 0.51f;
  in.m = 0.22f;
  in.n = 0.2f;
  in.zeta = 1.7f;
  return in;
}

TEST(PlaneJet, InteractionFactorByRatioOfPathToSpacing) {
  const Mirl22Tables& t = Tables();
  struct Case { int N; float ratio; float Ki; } cases[] = {
      {2, 12, 1.13f}, {2, 10, 1}, {2, 9, 1}, {2, 0.5f, 1}, {3, 12.5f, 1.4f},
      {3, 39, 1.7f}, {2, 40, 1.45f},
      // beyond the last threshold the last column holds
      {2, 41, 1.45f}, {3, 500, 1.7f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(InteractionFactor(t, c.N, c.ratio), c.Ki) << c.N << " " << c.ratio;
}

TEST(PlaneJet, TwoDistributorsFiveMetresUp) {
  platform::testing::TestSystem s;
  // x = 3: l = 0.25 gives x / l = 12 (column 2), l = 0.3 gives 10 (column 1).
  EXPECT_FLOAT_EQ(CalculatePlaneJet(Vpk1(2, 5, 0.25f)).Ki, 1.13f);
  EXPECT_FLOAT_EQ(CalculatePlaneJet(Vpk1(2, 5, 0.3f)).Ki, 1);
  EXPECT_FLOAT_EQ(CalculatePlaneJet(Vpk1(1, 5, 100)).Ki, 1);
}

TEST(PlaneJet, IsothermalVelocityFollowsThePlaneJetLaw) {
  // vx·√x = m·vo·√Bo: four times the path halves the velocity.
  platform::testing::TestSystem s;
  PlaneJetResult near = CalculatePlaneJet(Vpk1(1, 3, 100));
  PlaneJetResult far = CalculatePlaneJet(Vpk1(1, 6, 100));
  EXPECT_FLOAT_EQ(near.Kn, 1);
  EXPECT_NEAR(near.vx / far.vx, 2, 1e-5);
  EXPECT_NEAR(near.vx * std::sqrt(1.0), 0.22 * near.vo * std::sqrt(0.51), 1e-5);
  EXPECT_NEAR(near.vo, 5000 / (0.16 * 3600), 1e-3);
  EXPECT_NEAR(near.dP, near.vo * near.vo * 1.7 * (353.0 / 293) / 2, 1e-3);
  EXPECT_EQ(near.dTx, 0);
}

TEST(PlaneJet, ColdSupplyRaisesKnAndNeverWarnsOnTemperature) {
  platform::testing::TestSystem s;
  PlaneJetInput in = Vpk1(1, 5, 100);
  in.t0 = 14;
  PlaneJetResult r = CalculatePlaneJet(in);
  EXPECT_GT(r.Kn, 1);
  EXPECT_LT(r.dTx, 0);
  EXPECT_FALSE(r.temperatureWarning);
  EXPECT_TRUE(r.reaches);
}

TEST(PlaneJet, WarmJetWithALongPathDoesNotReachTheZone) {
  platform::testing::TestSystem s;
  PlaneJetInput in = Vpk1(1, 12, 100);
  in.L = 1000;
  in.t0 = 40;
  EXPECT_FALSE(CalculatePlaneJet(in).reaches);
}

TEST(PlaneJet, WarningsAgainstTheNorms) {
  platform::testing::TestSystem s;
  PlaneJetInput in = Vpk1(1, 3, 100);
  in.t0 = 26;
  in.tmax = 20.5f;
  PlaneJetResult r = CalculatePlaneJet(in);
  EXPECT_TRUE(r.velocityWarning);  // several m/s against 0.42
  EXPECT_TRUE(r.temperatureWarning);
  EXPECT_GT(r.dTx, 0.8f * 0.5f);
}

}  // namespace
}  // namespace mirl22
