// The four duct calculations against values worked by hand from their
// formulas, and the friction factor against Colebrook.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"
#include "ventilation/mirl26/conical_duct.h"
#include "ventilation/mirl26/constant_slot_duct.h"
#include "ventilation/mirl26/hole_duct.h"
#include "ventilation/mirl26/slot_duct.h"

namespace mirl26 {
namespace {

// Colebrook-White by fixed-point iteration, as an independent reference.
double Colebrook(double Re, double rel) {
  // x is the friction factor λ: 1/√λ = −2·log10(…) is solved for λ and fed back 100 times. With
  // rel = 0 the Reynolds term keeps the logarithm finite.
  double x = 0.02;
  for (int i = 0; i < 100; ++i) x = std::pow(-2 * std::log10(rel / 3.7 + 2.51 / (Re * std::sqrt(x))), -2);
  return x;
}

TEST(DuctFlow, AltshulAgreesWithColebrookInTheDuctRange) {
  for (double Re : {2e4, 5e4, 1e5})
    for (double rel : {0.0, 0.0003, 0.001}) {
      double a = AltshulFriction(0.11f, Re, rel);
      EXPECT_NEAR(a, Colebrook(Re, rel), 0.03 * Colebrook(Re, rel)) << Re << " " << rel;
    }
}

TEST(DuctFlow, DefaultsOfTheHoleDuct) {
  // A 0.5 by 0.5 duct counts as a circle of d = 0.5: F = π·0.25/4 = 0.19635, not 0.25, and v =
  // 1000/3600/F = 1.4147.
  DuctFlow f = ComputeDuctFlow(1000, 20, 0.5f, 0.5f, 0.15f);
  EXPECT_FLOAT_EQ(f.d, 0.5f);
  EXPECT_NEAR(f.F, 0.19635, 1e-5);
  EXPECT_NEAR(f.v, 1.4147, 1e-4);
  EXPECT_NEAR(f.Pd, 1.2056, 1e-4);
  EXPECT_NEAR(f.Re, 47157, 2);
  EXPECT_NEAR(f.R, 0.05419, 1e-4);
}

// Ten holes fit the length and eight the friction limit, so n becomes 8 and A has 9 entries, with
// the holes at 1 to 8. The first is 125/3600/3 = 0.011574 m2, and the spacing is 5/(8 + 1) =
// 0.5556 m.
TEST(HoleDuct, DefaultsAreCutToTheFrictionLimit) {
  HoleDuctInput in;
  EXPECT_EQ(GeometricHoleLimit(in.h, in.b, in.l), 10);
  HoleDuctResult r = CalculateHoleDuct(in);
  EXPECT_EQ(r.nFr, 8);
  EXPECT_EQ(r.n, 8);
  ASSERT_EQ(r.A.size(), 9u);
  EXPECT_FALSE(r.stopped);
  EXPECT_NEAR(r.A[1], 0.011574, 1e-6);
  EXPECT_NEAR(r.A[8], 0.01244, 1e-4);
  EXPECT_NEAR(r.dP, 8.354, 2e-3);
  EXPECT_NEAR(r.s, 0.5556, 1e-4);
  // Every hole passes the same air: L/n at its own velocity.
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(3600.0 * r.A[i] * r.V[i], 1000.0 / 8, 1e-2);
}

TEST(HoleDuct, HolesGrowTowardsTheInletAndATightDuctStops) {
  HoleDuctInput in;
  in.n = 5;
  HoleDuctResult r = CalculateHoleDuct(in);
  EXPECT_EQ(r.n, 5);
  for (int i = 1; i < 5; ++i) EXPECT_GT(r.A[i + 1], r.A[i]);
  // A small duct for much air: a hole near the inlet cannot be sized.
  in = HoleDuctInput{};
  // With L = 3000 the air in a 0.2 m circle moves at 0.8333/0.0314 = 26.5 m/s.
  in.h = in.b = 0.2f;
  in.L = 3000;
  in.l = 2;
  in.n = 5;
  in.vmax = 10;
  EXPECT_TRUE(CalculateHoleDuct(in).stopped);
}

TEST(HoleDuct, FrictionLimitOfZeroIsADivisionByZero) {
  HoleDuctInput in;
  in.l = 200;  // friction everywhere: no hole is possible
  in.n = 5;
  // The error code is compared as well as the type, hence the catch by hand; FAIL ends the test
  // when nothing is thrown.
  try {
    CalculateHoleDuct(in);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

TEST(SlotDuct, Defaults) {
  SlotDuctInput in;
  SlotDuctResult r = CalculateSlotDuct(in);
  EXPECT_NEAR(r.lmax, 66.7, 1e-4);
  EXPECT_EQ(r.l, 10);
  EXPECT_EQ(r.stop, SlotStop::None);
  // Eleven values bound ten sections of 1 m. A[0] is 1000/3600/3 = 0.0926 m2 spread over the 10 m
  // slot.
  ASSERT_EQ(r.A.size(), 11u);
  EXPECT_NEAR(r.A[0], 0.009259, 1e-6);
  EXPECT_NEAR(r.A[10], 0.0099, 1e-4);
  EXPECT_NEAR(r.dx, 1, 1e-6);
}

TEST(SlotDuct, LongDuctIsCutAndStopsAreReported) {
  SlotDuctInput in;
  in.l = 100;
  SlotDuctResult r = CalculateSlotDuct(in);
  // The comparison is exact: a length that is too great must be replaced by lmax itself, not by a
  // rounded value.
  EXPECT_EQ(r.l, r.lmax);
  // A duct too low for its slot.
  in = SlotDuctInput{};
  in.h = 0.1f;
  in.b = 1;
  in.vmax = 0.5f;
  in.l = 1;
  SlotStop s = CalculateSlotDuct(in).stop;
  EXPECT_NE(s, SlotStop::None);
}

TEST(ConicalDuct, DefaultsAndTheSinglePrecisionBoundary) {
  ConicalDuctInput in;
  ConicalRoot root = CalculateConicalRoot(in);
  EXPECT_FLOAT_EQ(root.bs, 0.03f);
  EXPECT_NEAR(root.vo, 2.785, 1e-3);
  EXPECT_NEAR(root.vd, 4.178, 1e-3);
  EXPECT_FLOAT_EQ(root.B, 0.13f);
  EXPECT_FLOAT_EQ(root.hendMax, 0.324f);
  // Puts the end height right on its upper bound, which has to count as allowed although 0.324 is
  // not exact in float.
  in.hend = root.hendMax;
  ConicalDuctResult r = CalculateConicalDuct(in, root);
  EXPECT_NEAR(r.q1, 39.10, 0.01);
  EXPECT_EQ(r.n, 25);
  EXPECT_FLOAT_EQ(r.a, 0.2f);
  EXPECT_NEAR(r.vlast, 0.258, 1e-3);
  EXPECT_NEAR(r.dP, 12.45, 0.01);
}

TEST(ConicalDuct, MountingBelowTheWorkingZoneIsRaisedToIt) {
  ConicalDuctInput in;
  in.hwz = 4;
  // CalculateConicalRoot writes the raised H back into its argument, so it has to run before
  // CalculateConicalDuct is given the same input.
  ConicalRoot root = CalculateConicalRoot(in);
  EXPECT_EQ(in.H, 4);
  EXPECT_NEAR(root.vo, 0.5 * std::sqrt(0.205 / 0.866), 1e-5);
}

TEST(ConicalDuct, OneOutletPassingAllTheAirDividesByZero) {
  ConicalDuctInput in;
  in.L = 30;
  ConicalRoot root = CalculateConicalRoot(in);
  EXPECT_THROW(CalculateConicalDuct(in, root), platform::RunTimeError);
}

TEST(ConstantSlotDuct, DefaultsAndTheDoubledHeight) {
  ConstantSlotDuctInput in;
  ConstantSlotDuctResult r = CalculateConstantSlotDuct(in);
  EXPECT_NEAR(r.K, 0.49871, 1e-4);
  EXPECT_NEAR(r.P1, 5.616, 2e-3);
  EXPECT_NEAR(r.zeta, 5.338, 2e-3);
  EXPECT_FLOAT_EQ(r.b, 0.011f);
  EXPECT_FLOAT_EQ(r.B, 0.178f);
  EXPECT_NEAR(r.v, 3.121, 1e-3);
  EXPECT_NEAR(r.dP, 31.3, 0.1);
  // This height is below the 0.011 m slot found above; the result must then report a height of
  // twice its own slot width.
  in.h = 0.005f;
  r = CalculateConstantSlotDuct(in);
  EXPECT_FLOAT_EQ(r.h, 2 * r.b);
}

}  // namespace
}  // namespace mirl26
