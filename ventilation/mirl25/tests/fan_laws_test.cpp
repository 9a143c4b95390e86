// The fan laws against the affinity laws and the closed-form operating point.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"
#include "platform/testing.h"
#include "ventilation/mirl25/fan_laws.h"
#include "ventilation/mirl25/fan_settings.h"

namespace mirl25 {
namespace {

// p = 1200 + 100·L − 50·L² Pa, efficiency 40 + 30·L − 7.5·L² %, power
// 0.5 + 0.4·L − 0.02·L² kW, nominal 1450 rpm, optimal range 2 to 4.
Fan TestFan() {
  // The third coefficient of each curve is stored positive and subtracted by the formula, so
  // col[3] = 50 means −50·L². Speed equals the nominal one and the diameter is 1, which makes the
  // laws leave the curves alone until a test changes something.
  Fan f;
  f.col[kNominalSpeed] = 1450;
  f.col[1] = 1200, f.col[2] = 100, f.col[3] = 50;
  f.col[4] = 40, f.col[5] = 30, f.col[6] = 7.5f;
  f.col[7] = 0.5f, f.col[8] = 0.4f, f.col[9] = 0.02f;
  f.col[kCatalogueDiameter] = 1;
  f.col[kOptimalFrom] = 2, f.col[kOptimalTo] = 4;
  f.col[kSpeed] = 1450;
  f.col[kDiameter] = 1;
  return f;
}

// Reads nothing from the fan: the curve is written out so that the expected values do not depend
// on the columns under test. It must be changed together with TestFan.
float Pressure(const Fan&, float L) { return 1200 + 100 * L - 50 * L * L; }

TEST(FanLaws, OperatingPointMatchesTheClosedForm) {
  platform::testing::TestSystem t;
  // Expected points come from 1200 + 100·L − 50·L² = S·L². For S = 200 this is 250·L² − 100·L −
  // 1200 = 0, so L = (100 + 1100)/500 = 2.4 and P = 200 · 2.4² = 1152.
  struct Case {
    float S, L, P;
  } cases[] = {{200, 2.4f, 1152}, {80, 3.44708f, 950.59f}};
  for (const Case& c : cases) {
    Fan f = TestFan();
    f.col[kNetwork] = c.S;
    float L = 0, P = 0;
    FanLaws(f, kPressure, L, P);
    EXPECT_NEAR(L, c.L, 2e-5 * c.L) << c.S;
    EXPECT_NEAR(P, c.P, 2e-4 * c.P) << c.S;
    // The point lies on both curves.
    EXPECT_NEAR(Pressure(f, L), c.S * L * L, 0.05f);
  }
}

TEST(FanLaws, OperatingPointOfTheShippedFansFollowsTheAffinityLaws) {
  // A network S·L² passes through the origin, so a slower fan lands on the
  // homologous point: flow ∝ n, pressure ∝ n², power ∝ n³, the same efficiency.
  platform::testing::TestSystem t;
  t.InstallData("datafail/mirlilor.dat");
  FanCatalogue c;
  LoadFanCatalogue(c, "c:\\mirl\\datafail\\mirlilor.dat");
  ASSERT_GT(c.N, 0);
  for (int j = 1; j <= c.N; ++j) {
    // A copy, so the speeds and networks set below do not reach the loaded catalogue.
    Fan f = c[j];
    SCOPED_TRACE(j);
    const float mid = (f.col[kOptimalFrom] + f.col[kOptimalTo]) / 2;
    f.col[kSpeed] = f.col[kNominalSpeed];
    f.col[kDiameter] = 1;
    // S = p(mid)/mid², the one network parabola that meets the full-speed curve at the middle of
    // the optimal range.
    f.col[kNetwork] = (f.col[1] + f.col[2] * mid - f.col[3] * mid * mid) / (mid * mid);
    float L1 = 0, P1 = 0;
    FanLaws(f, kPressure, L1, P1);
    // Power and efficiency are read at the flow found by the pressure call, which therefore has to
    // come first.
    const float N1 = CurveAt(FanLaws(f, kPower, L1, P1), L1);
    const float E1 = CurveAt(FanLaws(f, kEfficiency, L1, P1), L1);
    EXPECT_NEAR(L1, mid, 1e-3 * mid);  // the network was laid through the middle
    for (double r : {0.8, 0.5}) {
      f.col[kSpeed] = static_cast<float>(r * f.col[kNominalSpeed]);
      float L = 0, P = 0;
      FanLaws(f, kPressure, L, P);
      const float N = CurveAt(FanLaws(f, kPower, L, P), L);
      const float E = CurveAt(FanLaws(f, kEfficiency, L, P), L);
      // At r = 0.8 the flow falls to 0.8, the pressure to 0.64 and the power to 0.512 of full
      // speed. The tolerances are shares of the full-speed values, not of the reduced ones.
      EXPECT_NEAR(L, r * L1, 1e-3 * L1) << r;
      EXPECT_NEAR(P, r * r * P1, 2e-3 * P1) << r;
      EXPECT_NEAR(N, r * r * r * N1, 3e-3 * N1) << r;
      EXPECT_NEAR(E, E1, 0.05f) << r;
    }
  }
}

TEST(FanLaws, NoNetworkLeavesThePointAsPassed) {
  platform::testing::TestSystem t;
  Fan f = TestFan();
  // Arbitrary non-zero marks: with no network set they must come back untouched, while the curve
  // and the working range are still worked out.
  float L = 7, P = 9;
  const WorkingCurve k = FanLaws(f, kPressure, L, P);
  EXPECT_EQ(L, 7);
  EXPECT_EQ(P, 9);
  EXPECT_EQ(k.A, 1200);
  EXPECT_EQ(k.B, 100);
  EXPECT_EQ(k.C, 50);
  EXPECT_EQ(f.col[kWorkingFrom], 2);
  EXPECT_EQ(f.col[kWorkingTo], 4);
}

TEST(FanLaws, DiaphragmAddsItsLossToTheNetwork) {
  platform::testing::TestSystem t;
  // 0.25 is the area ratio of the diaphragm and duct used below, (150/300)².
  EXPECT_NEAR(DiaphragmZeta(0.25f), 28.717f, 1e-3);
  Fan f = TestFan();
  f.col[kNetwork] = 200;
  f.col[kDiaphragm] = 150;
  f.col[kDuctDiameter] = 300;
  float L = 0, P = 0;
  FanLaws(f, kPressure, L, P);
  EXPECT_NEAR(f.col[kNetworkWithDiaphragm], 466.10f, 0.01f);
  // The diaphragm raises S from 200 to 466.1, so the point is the root of 516.1·L² − 100·L − 1200
  // = 0, down from 2.4 without it.
  EXPECT_NEAR(L, 1.6248f, 1e-4);
}

TEST(FanLaws, DiaphragmLossStaysNearIdelchiksThinOrifice) {
  // A sanity band against ζ = (1 + 0.707·√(1 − m) − m)²/m² of a thin
  // sharp-edged orifice in a straight duct.
  for (float m : {0.25f, 0.49f, 0.64f}) {
    // At m = 0.25 this gives about 29.7, against the 28.717 expected in the test above, well
    // within the tenth allowed.
    const double idelchik = std::pow(1 + 0.707 * std::sqrt(1 - m) - m, 2) / (m * m);
    EXPECT_NEAR(DiaphragmZeta(m), idelchik, 0.1 * idelchik) << m;
  }
}

TEST(FanLaws, HalfSpeedFollowsTheAffinityLaws) {
  platform::testing::TestSystem t;
  Fan f = TestFan();
  // Half of 1450. Scaling flow by 1/2 and pressure by 1/4 turns A into 1200/4 = 300 and B into
  // 100/2 = 50, while C keeps its 50.
  f.col[kSpeed] = 725;
  float L = 0, P = 0;
  const WorkingCurve p = FanLaws(f, kPressure, L, P);
  EXPECT_FLOAT_EQ(p.A, 300);
  EXPECT_FLOAT_EQ(p.B, 50);
  EXPECT_FLOAT_EQ(p.C, 50);
  EXPECT_FLOAT_EQ(f.col[kWorkingFrom], 1);
  EXPECT_FLOAT_EQ(f.col[kWorkingTo], 2);
  const WorkingCurve n = FanLaws(f, kPower, L, P);
  const WorkingCurve e = FanLaws(f, kEfficiency, L, P);
  for (float x : {0.f, 1.f, 2.5f, 4.f}) {
    // A point at flow x moves to x/2, with a quarter of the pressure and, below, an eighth of the
    // power.
    EXPECT_NEAR(CurveAt(p, 0.5f * x), 0.25f * Pressure(f, x), 1e-3) << x;
    const float power = 0.5f + 0.4f * x - 0.02f * x * x;
    EXPECT_NEAR(CurveAt(n, 0.5f * x), 0.125f * power, 1e-5) << x;
    const float eff = 40 + 30 * x - 7.5f * x * x;
    EXPECT_NEAR(CurveAt(e, 0.5f * x), eff, 1e-4) << x;  // efficiency moves along, unchanged
  }
}

TEST(FanLaws, GroupsOfTwo) {
  platform::testing::TestSystem t;
  Fan par = TestFan();
  // Kind 1 sets the fans side by side, which doubles the flow at equal pressure; kind 2, below,
  // sets them in series, which doubles the pressure at equal flow.
  par.col[kGroupKind] = 1;
  par.col[kGroupSize] = 2;
  Fan ser = TestFan();
  ser.col[kGroupKind] = 2;
  ser.col[kGroupSize] = 2;
  float L = 0, P = 0;
  const WorkingCurve pp = FanLaws(par, kPressure, L, P);
  const WorkingCurve sp = FanLaws(ser, kPressure, L, P);
  const WorkingCurve se = FanLaws(ser, kEfficiency, L, P);
  for (float x : {0.f, 1.f, 3.f}) {
    EXPECT_NEAR(CurveAt(pp, 2 * x), Pressure(par, x), 1e-3);
    EXPECT_NEAR(CurveAt(sp, x), 2 * Pressure(ser, x), 1e-3);
    EXPECT_NEAR(CurveAt(se, x), 40 + 30 * x - 7.5f * x * x, 1e-4);
  }
  EXPECT_FLOAT_EQ(par.col[kWorkingTo], 8);  // two fans side by side: twice the range
  // A group of one, or a count without a connection, changes nothing.
  Fan one = TestFan();
  one.col[kGroupKind] = 1;
  one.col[kGroupSize] = 1;
  EXPECT_FLOAT_EQ(FanLaws(one, kPressure, L, P).A, 1200);
}

TEST(FanLaws, DiameterLawAsTheCatalogueStatesIt) {
  // Flow with d², pressure with d³ (the catalogue's own trimming rule).
  platform::testing::TestSystem t;
  Fan f = TestFan();
  // With d = 1.1 flows grow by 1.21 and pressures by 1.331, so the range end moves from 4 to 4.84.
  f.col[kDiameter] = 1.1f;
  float L = 0, P = 0;
  const WorkingCurve k = FanLaws(f, kPressure, L, P);
  const double d = 1.1f;
  for (float x : {0.f, 1.f, 3.f})
    EXPECT_NEAR(CurveAt(k, static_cast<float>(d * d * x)), d * d * d * Pressure(f, x), 2e-3);
  EXPECT_NEAR(f.col[kWorkingTo], 4 * d * d, 1e-5);
}

TEST(FanLaws, StraightLineFanStartsFromItsRangeWithoutDividing) {
  platform::testing::TestSystem t;
  Fan f = TestFan();
  f.col[3] = 0;  // p = 1200 + 100·L
  f.col[kOptimalFrom] = f.col[kOptimalTo] = 0;
  f.col[kNetwork] = 200;
  float L = 0, P = 0;
  EXPECT_NO_THROW(FanLaws(f, kPressure, L, P));
  // The balance of the two curves is checked, to within 1 Pa, instead of L itself; they meet near
  // L = 2.712 at about 1471 Pa.
  EXPECT_NEAR(200 * L * L, 1200 + 100 * L, 1);
}

TEST(FanLaws, CurveBelowZeroHasNoOperatingPoint) {
  platform::testing::TestSystem t;
  Fan f = TestFan();
  // The pressure is −100 − 50·L², negative at every flow, and cannot meet a network of 200·L². The
  // 5s passed in must be overwritten with zeros, unlike the case with no network.
  f.col[1] = -100, f.col[2] = 0, f.col[3] = 50;
  f.col[kNetwork] = 200;
  float L = 5, P = 5;
  FanLaws(f, kPressure, L, P);
  EXPECT_EQ(L, 0);
  EXPECT_EQ(P, 0);
}

TEST(FanLaws, RoundScaleUp) {
  // A value already on a step stays (8), one just above it goes to the next (8.05 to 10), 0 and
  // 0.5 both give 1, and 90000 comes back as it is.
  struct {
    float in, out;
  } cases[] = {{3.8f, 4}, {9, 10}, {0.5f, 1}, {7000, 8000}, {90000, 90000}, {8, 8}, {8.05f, 10},
               {80.5f, 100}, {0, 1}, {6.2f, 8}};
  for (auto c : cases) EXPECT_EQ(RoundScaleUp(c.in), c.out) << c.in;
}

TEST(FanLaws, AxisEndFromTheZeroCrossingOrTheRange) {
  platform::testing::TestSystem t;
  Fan f = TestFan();
  // A zero range end makes AxisEnd look to the curve; once it is 3.5, further down, the range
  // decides instead.
  f.col[kWorkingTo] = 0;
  const WorkingCurve k{1200, 100, 50};
  // 1200 + 100·L − 50·L² is zero at (100 + 500)/100 = 6, which the scale then rounds up to 8.
  EXPECT_NEAR(AxisEnd(k, f), 6.0f, 1e-5);
  EXPECT_EQ(AxisScale(k, f), 8);
  EXPECT_NEAR(AxisEnd({1200, 0, 300}, f), 2, 1e-6);   // C > 0, B = 0
  EXPECT_NEAR(AxisEnd({600, -100, 0}, f), 6, 1e-6);   // a falling line
  EXPECT_NEAR(AxisEnd({-3, 2, 0}, f), 3, 1e-6);       // C ≤ 0, B ≥ 0: |A|
  EXPECT_NEAR(AxisEnd({-300, 0, 50}, f), 0.05f, 1e-7);  // never reaches zero
  f.col[kWorkingTo] = 3.5f;
  EXPECT_EQ(AxisEnd(k, f), 3.5f);
  EXPECT_EQ(AxisScale(k, f), 4);
}

TEST(FanSettings, NetworkCharacteristicAndDiaphragmRules) {
  platform::testing::TestSystem t;
  // The flow is given in m3/h but counted in thousands: 200/1² = 200, and below 500/2.5² = 80.
  EXPECT_FLOAT_EQ(NetworkCharacteristic(1000, 200), 200);
  EXPECT_FLOAT_EQ(NetworkCharacteristic(2500, 500), 80);
  // A typed diaphragm holds only if it is narrower than the duct; one as wide or wider, or a
  // negative entry, gives 0, meaning none. Typing 0 keeps the current one, provided it still fits:
  // 150 stays in a 300 duct and is dropped in a 100 one.
  struct {
    float current, typed, duct, out;
  } cases[] = {{0, 150, 300, 150}, {150, 300, 300, 0}, {150, 400, 300, 0}, {150, -1, 300, 0},
               {150, 0, 300, 150}, {150, 0, 100, 0},   {0, 150, 0, 0}};
  for (auto c : cases)
    EXPECT_EQ(DiaphragmAfterEntry(c.current, c.typed, c.duct), c.out) << c.current << " " << c.typed << " " << c.duct;
}

}  // namespace
}  // namespace mirl25
