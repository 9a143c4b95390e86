// Air exchange by moisture: saturation against reference steam tables, the
// moisture balance with the supply the screen reports, and the ends of the
// search.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/arith.h"
#include "platform/errors.h"
#include "ventilation/mirl21/moisture.h"
#include "ventilation/mirl21/saturation.h"

namespace mirl21 {
namespace {

double Rho(double t) { return 353.0 / (273.0 + t); }

int ErrorOf(void (*f)()) {
  try {
    f();
  } catch (const platform::RunTimeError& e) {
    platform::ClearArithmetic();
    return e.code;
  }
  return 0;
}

TEST(SaturationMoisture, AgreesWithTheSteamTables) {
  // Saturation pressure over water (IAPWS), Pa: the fit is within 0.4 %.
  struct Case { float t; double reference; };
  const Case cases[] = {{0, 611.2}, {10, 1228.1}, {20, 2339.2}, {30, 4246.9}, {40, 7384.9}};
  for (const Case& c : cases)
    EXPECT_NEAR(SaturationMoisture(c.t, kBarometricPressure).ps, c.reference, 0.004 * c.reference)
        << c.t;
  Saturation s = SaturationMoisture(20, kBarometricPressure);
  EXPECT_NEAR(s.ps, 2336.9, 0.5);
  EXPECT_NEAR(s.dsat, 14.68, 0.01);
  // 0.622 ps / (B - ps) with the reference pressure.
  EXPECT_NEAR(s.dsat, 622 * 2339.2 / (101325 - 2339.2), 0.03);
}

TEST(SaturationMoisture, OutsideItsRangeIsAnError) {
  EXPECT_EQ(ErrorOf([] { SaturationMoisture(-236, kBarometricPressure); }),
            platform::kErrDivisionByZero);
  // At 100 °C the fitted pressure is above the barometric one: no
  // saturation moisture content exists.
  EXPECT_EQ(ErrorOf([] { SaturationMoisture(100, kBarometricPressure); }), platform::kErrDomain);
  EXPECT_EQ(ErrorOf([] { SaturationMoisture(-240, kBarometricPressure); }), platform::kErrOverflow);
}

MoistureInput Defaults() {
  MoistureInput in;
  in.tin = 18;
  in.tls = 20;
  in.tsup = 25;
  in.tup = 21;
  in.dsup = 2;
  in.dls = 2;
  in.Wm = 5;
  in.Kc = 1;
  in.Lmin = 2000;
  in.limits = PermittedMoistureContents(in.tin, in.tup, 70, kBarometricPressure);
  return in;
}

// The moisture balance, kg/h: supply, shower and release against exhausts
// and upper zone, with the general supply the screen reports.
void ExpectBalances(const MoistureInput& in, const MoistureResult& r) {
  double in_ = r.Gsup * double(in.dsup) + r.Gls * double(in.dls) + in.Wm;
  double out = r.Gup * double(r.dup) + r.Glo * double(r.dwz);
  EXPECT_NEAR(in_, out, 1e-4 * out);
  // Air: general supply plus shower equals exhausts plus upper zone.
  EXPECT_NEAR(r.Gsup + r.Gls, r.Glo + r.Gup, 1e-4 * (r.Glo + r.Gup));
  EXPECT_GE(r.Gsup, 0);
  EXPECT_NEAR(r.Lsup, r.Gsup * 1000 / Rho(in.tsup), 1e-3 * (r.Lsup + 1));
  EXPECT_NEAR(r.Lup, r.Gup * 1000 / Rho(in.tup), 1e-3 * r.Lup);
  if (!r.unresolved) {
    EXPECT_LE(r.dwz, in.limits.dwzmax);
    EXPECT_LE(r.dup, in.limits.dupmax);
  }
  EXPECT_NEAR(r.phiwz, 100 * r.dwz / in.limits.dsatWz, 1e-3);
  EXPECT_NEAR(r.phiup, 100 * r.dup / in.limits.dsatUp, 1e-3);
}

TEST(Moisture, Defaults) {
  MoistureInput in = Defaults();
  EXPECT_NEAR(in.limits.dwzmax, 9.049, 0.001);
  MoistureResult r = SolveMoisture(in);
  EXPECT_FALSE(r.unresolved);
  EXPECT_FLOAT_EQ(r.Lup, 2000);
  EXPECT_NEAR(r.Lsup, 2027.2, 0.1);
  // All the air leaves at 2 + 5 / 2.4014 g/kg.
  EXPECT_NEAR(r.dwz, 2 + 5 / (2000 * Rho(21) / 1000), 1e-4);
  EXPECT_NEAR(r.dup, r.dwz, 1e-5);
  EXPECT_NEAR(r.phiwz, 31.6, 0.05);
  EXPECT_NEAR(r.phiup, 26.1, 0.05);
  ExpectBalances(in, r);
}

TEST(Moisture, LargeReleaseNeedsTheAirOfTheBalance) {
  // With Kc = 1 and no local flows all air leaves at dwzmax: G = Wm /
  // (dwzmax - dsup) = 7.09 t/h, about 5910 m3/h. Taking the supply of the
  // minimum into the balance gave 5044 m3/h, which removes only 42.7 of the
  // 50 kg/h.
  MoistureInput in = Defaults();
  in.Wm = 50;
  MoistureResult r = SolveMoisture(in);
  double needed = in.Wm / (in.limits.dwzmax - in.dsup) * 1000 / Rho(21);
  EXPECT_NEAR(needed, 5910, 5);
  EXPECT_GE(r.Lup, needed - 0.5);
  EXPECT_LE(r.Lup, needed + 10.5);
  ExpectBalances(in, r);
}

TEST(Moisture, CasesCloseTheBalance) {
  struct Case { const char* name; float Llo, Lls, Kc, Wm, dls; };
  const Case cases[] = {
      {"large local exhaust", 10000, 0, 1, 5, 2},
      {"large exhaust, Kc 0.5", 10000, 0, 0.5f, 20, 2},
      {"Kc 2", 1000, 500, 2, 30, 3},
      {"Kc 9.9", 0, 0, 9.9f, 10, 2},
      {"Kc 0.2", 3000, 1000, 0.2f, 15, 4},
      {"shower larger than the exhausts", 0, 5000, 1, 5, 2},
      // Local supplies whose round trip through the density came back a
      // hair low and repeated the same correction for ever.
      {"shower 2685", 0, 2685, 1, 5, 2},
      {"shower 2981", 0, 2981, 1, 5, 2},
      {"shower 3277", 0, 3277, 1, 5, 2},
      {"shower 4313", 0, 4313, 1, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoistureInput in = Defaults();
    in.Llo = c.Llo;
    in.Lls = c.Lls;
    in.Kc = c.Kc;
    in.Wm = c.Wm;
    in.dls = c.dls;
    MoistureResult r = SolveMoisture(in);
    EXPECT_FALSE(r.unresolved);
    ExpectBalances(in, r);
    if (c.Kc == 1) {
      EXPECT_NEAR(r.dup, r.dwz, 1e-4 * r.dwz);
    }
  }
}

TEST(Moisture, ALocalSupplyLargerThanTheExhaustsLeavesNoNegativeSupply) {
  MoistureInput in = Defaults();
  in.Lls = 5000;
  MoistureResult r = SolveMoisture(in);
  EXPECT_GE(r.Gsup, 0);
  EXPECT_GE(r.Gup, r.Gls - r.Glo - 1e-6);
  EXPECT_GT(r.Lmin, 2000);
}

TEST(Moisture, UnreachableHumidityEndsAtTheBound) {
  // Supply air moister than the permitted room air: no air exchange helps.
  MoistureInput in = Defaults();
  in.dsup = 10;
  MoistureResult r = SolveMoisture(in);
  EXPECT_TRUE(r.unresolved);
  EXPECT_GT(r.dwz, in.limits.dwzmax);
  ExpectBalances(in, r);
}

}  // namespace
}  // namespace mirl21
