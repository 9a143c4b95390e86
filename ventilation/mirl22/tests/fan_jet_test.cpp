// The fan-jet scheme: derived values, clamps, the jet table and the point
// on the jet axis against the free-jet laws.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing.h"
#include "ventilation/mirl22/fan_jet.h"

namespace mirl22 {
namespace {

// A grille РР, 2 m of free area... a typical small run: 1800 m3/h through
// one grille of 0.1 m2 (5 m/s), zone 20 x 12 m2, workplace at 6 m.
FanJetInput Typical(float tz, float t0) {
  FanJetInput in;
  in.L = 1800;
  in.N = 1;
  in.tz = tz;
  in.t0 = t0;
  in.tlim = tz > t0 ? tz - 3 : tz + 3;
  in.vn = 0.3f;
  in.K = 1.4f;
  in.Lz = 20;
  in.Az = 12;
  in.xw = 6;
  in.h = 4;
  in.hz = 2;
  in.F = 0.1f;
  return in;
}

FanJetState Prepared(FanJetKind kind, FanJetInput& in) {
  FanJetState st;
  AfterInput(kind, in, st);
  AfterFreeArea(kind, in, st);
  Recalculate(kind, in, st);
  return st;
}

TEST(FanJet, TypeConstants) {
  struct Case { FanJetKind kind; float m, n, zeta; } cases[] = {
      {FanJetKind::Nrv, 2, 1.6f, 3}, {FanJetKind::Rr, 1.8f, 1.2f, 3.3f},
      {FanJetKind::Rv, 2, 1.9f, 2.4f}, {FanJetKind::Vpep, 0.6f, 0.6f, 2.5f}};
  for (const Case& c : cases) {
    FanJetConstants k = Constants(c.kind);
    EXPECT_EQ(k.m, c.m);
    EXPECT_EQ(k.n, c.n);
    EXPECT_EQ(k.zeta, c.zeta);
  }
}

TEST(FanJet, PressureLossIsTheDynamicPressureTimesZeta) {
  // ζ = 3.3, v = 4 m/s, 20 °C: ρ v² ζ / 2 with the gas-law density 1.2041.
  platform::testing::TestSystem t;
  FanJetInput in = Typical(20, 20);
  in.L = 1440;  // 4 m/s through 0.1 m2
  FanJetState st = Prepared(FanJetKind::Rr, in);
  EXPECT_FLOAT_EQ(st.vo, 4);
  EXPECT_NEAR(st.dP, 1.2041 * 16 * 3.3 / 2, 0.1);
  EXPECT_NEAR(st.dP, 31.8, 0.05);
}

TEST(FanJet, NrvUsesAllOpeningsForTheOutletAndOneForTheJet) {
  platform::testing::TestSystem t;
  FanJetInput in = Typical(20, 15);
  in.F = 0.056f;
  in.ns = 2;
  FanJetState st = Prepared(FanJetKind::Nrv, in);
  EXPECT_FLOAT_EQ(st.A0, 0.112f);
  EXPECT_NEAR(st.vo, 1800 / (0.112 * 3600), 1e-5);
  EXPECT_NEAR(st.lv, 2 * std::sqrt(0.056), 1e-6);
  // H = 5.45 m vo F^0.25 / sqrt(n |Δt|)
  EXPECT_NEAR(st.H, 5.45 * 2 * st.vo * std::pow(0.056, 0.25) / std::sqrt(1.6 * 5), 1e-4);
}

TEST(FanJet, AllowedTemperatureDifferenceFollowsTheSupply) {
  platform::testing::TestSystem t;
  FanJetInput cold = Typical(20, 12);
  cold.tlim = 16;
  EXPECT_FLOAT_EQ(Prepared(FanJetKind::Rr, cold).dTallow, 0.4f * 4);
  FanJetInput warm = Typical(20, 30);
  warm.tlim = 25;
  EXPECT_FLOAT_EQ(Prepared(FanJetKind::Rr, warm).dTallow, 0.8f * 5);
  FanJetInput equal = Typical(20, 20);
  equal.tlim = 25;
  EXPECT_FLOAT_EQ(Prepared(FanJetKind::Rr, equal).dTallow, 0.8f * 5);
}

TEST(FanJet, ClampsOfHeightTiltAndWorkplace) {
  platform::testing::TestSystem t;
  FanJetInput in = Typical(20, 20);
  in.tilt = -50;
  in.h = 12;
  Prepared(FanJetKind::Nrv, in);
  EXPECT_EQ(in.tilt, -30);
  EXPECT_EQ(in.h, 10);
  in.tilt = -50;
  in.h = 1.5f;
  Prepared(FanJetKind::Rr, in);
  EXPECT_EQ(in.tilt, -45);
  EXPECT_EQ(in.h, 2);  // PgDn lowers it down to hz, no further
  in.tilt = 60;
  Prepared(FanJetKind::Rv, in);
  EXPECT_EQ(in.tilt, 45);

  FanJetInput v = Typical(20, 20);
  v.Wz = 6;
  v.Hz = 3;
  v.Y = 5;
  v.X = 25;
  Prepared(FanJetKind::Vpep, v);
  EXPECT_EQ(v.Y, 3);
  EXPECT_EQ(v.X, 20);
  EXPECT_EQ(v.Az, 18);
  EXPECT_EQ(v.hz, 2);
  v.Y = -5;
  v.X = -1;
  Prepared(FanJetKind::Vpep, v);
  EXPECT_EQ(v.Y, -3);
  EXPECT_EQ(v.X, 0);
}

TEST(FanJet, IsothermalLevelJetTurnsDirectOncePastTheZoneTop) {
  // t0 = tz, tilt 0: the axis stays at h = 4; a row is direct flow once
  // x > h - hz = 2 (grey rows before), and dT is 0 everywhere.
  platform::testing::TestSystem t;
  FanJetInput in = Typical(20, 20);
  in.Lz = 10;
  FanJetState st = Prepared(FanJetKind::Rr, in);
  EXPECT_EQ(st.H, 0);
  float direct = 0;
  std::vector<JetTableRow> rows = JetTable(FanJetKind::Rr, in, st, direct);
  ASSERT_EQ(rows.size(), 20u);
  for (const JetTableRow& r : rows) {
    EXPECT_EQ(r.dT, 0);
    if (r.colour != 12) {
      EXPECT_EQ(r.colour, r.x > 2 ? 7 : 8) << r.x;
    }
  }
  EXPECT_EQ(direct, 1);
}

TEST(FanJet, TwentyRowsEvenWhereSinglePrecisionStepsFallShort) {
  platform::testing::TestSystem t;
  for (float Lz : {1.0f, 6.0f, 12.0f, 17.0f, 24.0f}) {
    FanJetInput in = Typical(20, 20);
    in.Lz = Lz;
    FanJetState st = Prepared(FanJetKind::Rr, in);
    float direct = 0;
    std::vector<JetTableRow> rows = JetTable(FanJetKind::Rr, in, st, direct);
    ASSERT_EQ(rows.size(), 20u) << Lz;
    EXPECT_FLOAT_EQ(rows.back().x, Lz);
  }
  FanJetInput none = Typical(20, 20);
  none.Lz = 0;
  FanJetState st;
  float direct = 0;
  EXPECT_TRUE(JetTable(FanJetKind::Rr, none, st, direct).empty());
}

TEST(FanJet, DirectZoneFollowsTheCompactJetDecayLaws) {
  // Cold supply thrown 45° down: far out the axis is below the zone top, kc =
  // 1, and v·s = m·vo·√F, dT/v = (n/m)·|Δt|/vo at every such point.
  platform::testing::TestSystem t;
  FanJetInput in = Typical(20, 12);
  in.tilt = 45;
  in.Az = 1000;  // a wide hall: reverse flow and mean velocity stay small
  FanJetState st = Prepared(FanJetKind::Rr, in);
  const FanJetConstants c = Constants(FanJetKind::Rr);
  for (float x : {6.0f, 9.0f, 15.0f}) {
    float direct = 0;
    JetPoint p = JetAxisPoint(AxisRun(FanJetKind::Rr, in, st), x, direct);
    const double s = std::sqrt(4.0 + double(x) * x);  // from the outlet to the zone top
    EXPECT_EQ(p.kc, 1);
    EXPECT_NEAR(p.v * s, c.m * st.vo * std::sqrt(0.1), 1e-4) << x;
    EXPECT_NEAR(p.dT / p.v, c.n / c.m * 8 / st.vo, 1e-5) << x;
  }
}

TEST(FanJet, ReverseFlowMinimumOnlyBeforeTheFirstDirectRow) {
  // Once a table row was direct flow, the workplace nearer the outlet is
  // judged without the reverse-flow minimum.
  platform::testing::TestSystem t;
  FanJetInput in = Typical(20, 20);
  in.xw = 1;
  in.Lz = 10;
  FanJetState st = Prepared(FanJetKind::Rr, in);
  float fresh = 0;
  JetPoint before = Workplace(FanJetKind::Rr, in, st, fresh);
  float direct = 0;
  JetTable(FanJetKind::Rr, in, st, direct);
  JetPoint after = Workplace(FanJetKind::Rr, in, st, direct);
  EXPECT_EQ(before.kc, 0);
  EXPECT_NEAR(before.v, std::sqrt(0.1 / 12) * 0.78 * st.vo, 1e-5);
  EXPECT_NEAR(after.v, st.vmean, 1e-6);
}

TEST(FanJet, VpepAxisStartsInTheWorkingZone) {
  platform::testing::TestSystem t;
  FanJetInput in = Typical(20, 20);
  in.Wz = 6;
  in.Hz = 4;
  in.F = 0.44f;
  in.X = 3;
  in.Y = 1;
  FanJetState st = Prepared(FanJetKind::Vpep, in);
  EXPECT_NEAR(st.r, std::sqrt(0.44) / 2, 1e-6);
  float direct = 0;
  JetPoint p = Workplace(FanJetKind::Vpep, in, st, direct);
  // The axis at 1 m lies below 2 m: direct flow, path from r to 2 m.
  const double s = std::sqrt((st.r - 2.0) * (st.r - 2.0) + 9 + 1);
  EXPECT_EQ(p.kc, 1);
  EXPECT_NEAR(p.v, std::max(st.vo * st.lv / s, double(st.vmean)), 1e-5);
}

}  // namespace
}  // namespace mirl22
