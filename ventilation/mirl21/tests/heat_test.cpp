// Mechanical ventilation by heat: the excess search and the deficit screen's
// balance, against the room's heat and air balances and hand-worked values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/errors.h"
#include "ventilation/mirl21/heat_deficit.h"
#include "ventilation/mirl21/heat_excess.h"
#include "ventilation/mirl21/upper_zone_air.h"

namespace mirl21 {
namespace {

double Rho(double t) { return 353.0 / (273.0 + t); }

TEST(MinUpperZoneAir, PersonsOrOneVolumeAnHour) {
  struct Case { float H, Wd, Ln, N, expected; };
  const Case cases[] = {
      {5, 12, 24, 100, 2000},   // 20 per person beats 1440 m3
      {5, 6, 12, 10, 360},      // the room volume beats 200
      {8, 12, 24, 10, 1728},    // a room higher than 6 m counts as 6 m
      {6, 10, 10, 30, 600},     // a tie either way
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(MinUpperZoneAir(c.H, c.Wd, c.Ln, c.N), c.expected) << c.H << " " << c.N;
}

// The room's heat balance, kJ/h: what the supply and the local supply bring
// plus the excess equals what the local exhausts and the upper zone take away.
void ExpectExcessBalances(const HeatExcessInput& in, const HeatExcessResult& r) {
  double rhoWz = Rho(in.twz), rhoLs = Rho(in.tls), rhoUp = Rho(r.tup);
  double Gsup = r.Lsup * Rho(r.tsup);
  double mass = in.Llo * rhoWz + r.Lup * rhoUp - in.Lls * rhoLs;
  EXPECT_NEAR(Gsup, mass, 1e-4 * (in.Llo * rhoWz + r.Lup * rhoUp + in.Lls * rhoLs));
  double in_ = Gsup * r.tsup + in.Lls * rhoLs * in.tls + 3.6 * in.Q;
  double out = in.Llo * rhoWz * in.twz + r.Lup * rhoUp * r.tup;
  double scale = std::fabs(Gsup * r.tsup) + in.Lls * rhoLs * std::fabs(in.tls) + 3.6 * in.Q +
                 std::fabs(out);
  EXPECT_NEAR(in_, out, 1e-4 * scale);
  EXPECT_NEAR(r.tup, in.Kt * in.twz + (1 - in.Kt) * r.tsup, 1e-3);
}

struct ExcessCase {
  const char* name;
  HeatExcessInput in;
};

TEST(HeatExcess, CasesBalanceAndStayInTheBand) {
  const ExcessCase cases[] = {
      {"default room, 10 kW", {10000, 18, 0, 0, 20, 1, 7, 2000, 0}},
      {"exhaust and shower", {15000, 18, 1500, 800, 16, 1, 8, 2000, 0}},
      {"Kt 0.8", {8000, 20, 500, 0, 20, 0.8f, 7, 1500, 0}},
      {"Kt 1.4, local supply", {12000, 16, 0, 1000, 12, 1.4f, 10, 2000, 0}},
      {"kept Lup above the need", {2000, 18, 0, 0, 20, 1, 7, 2000, 5000}},
  };
  for (const ExcessCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeatExcessResult r = SolveHeatExcess(c.in);
    EXPECT_FALSE(r.approximate);
    EXPECT_GE(r.Lup, std::max(c.in.Lmin, c.in.Lup));
    EXPECT_GE(r.Lsup, 0);
    EXPECT_LE(std::fabs(r.tsup - c.in.twz), c.in.dtmax + 1e-4);
    ExpectExcessBalances(c.in, r);
  }
}

TEST(HeatExcess, DefaultRoomNeedsTheLeastAirThatKeepsTheSupplyInTheBand) {
  // Kt = 1, no local flows: tsup = twz - 3.6 Q / (Lup rho(twz)), so the
  // least Lup is 3.6 Q / (dtmax rho(twz)) = 4240 m3/h; the 1 % raises from
  // 2000 m3/h land just above it. Kept counting secant rounds across the
  // raises, this case used to stop as an approximate solution at 3289 m3/h.
  HeatExcessResult r = SolveHeatExcess({10000, 18, 0, 0, 20, 1, 7, 2000, 0});
  double least = 3.6 * 10000 / (7 * Rho(18));
  EXPECT_NEAR(least, 4240, 1);
  EXPECT_FALSE(r.approximate);
  EXPECT_GE(r.Lup, least);
  EXPECT_LT(r.Lup, least * 1.01);
  EXPECT_NEAR(r.tsup, 11.03, 0.02);
  EXPECT_NEAR(r.tup, 18, 1e-5);
  EXPECT_NEAR(r.Lsup, r.Lup * Rho(18) / Rho(r.tsup), 0.5);
}

TEST(HeatExcess, EnoughAirAtTheStartIsNotRaised) {
  HeatExcessResult r = SolveHeatExcess({1000, 18, 0, 0, 20, 1, 7, 2000, 0});
  EXPECT_FLOAT_EQ(r.Lup, 2000);
  EXPECT_NEAR(r.tsup, 18 - 3.6 * 1000 / (2000 * Rho(18)), 1e-3);
}

TEST(HeatExcess, AnUnreachableBandEndsAsAnApproximateSolution) {
  // No supply temperature differs from the room by at most 0 K while a
  // heat excess is removed (the excess is large enough that the difference
  // stays above the last place of 18 °C): the raises stop at their bound.
  HeatExcessResult r = SolveHeatExcess({1e9f, 18, 0, 0, 20, 1, 0, 2000, 0});
  EXPECT_TRUE(r.approximate);
  EXPECT_TRUE(std::isfinite(r.tsup));
}

TEST(HeatExcess, ASupplyEstimateOfZeroIsADivisionByZero) {
  // With no air at all G = 0, g(x) = 0, and the next estimate of the supply
  // temperature is exactly 0: the relative step test divides by it.
  try {
    SolveHeatExcess({10000, 18, 0, 0, 20, 1, 7, 0, 0});
    FAIL() << "no error";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
  platform::ClearArithmetic();
}

void ExpectDeficitBalances(const HeatDeficitInput& in, const HeatDeficitResult& r) {
  double rhoWz = Rho(in.twz), rhoLs = Rho(in.tls), rhoUp = Rho(r.tup);
  double Gsup = r.Lsup * Rho(r.tsup);
  EXPECT_NEAR(Gsup, in.Llo * rhoWz + r.Lup * rhoUp - in.Lls * rhoLs, 1e-4 * Gsup);
  double in_ = Gsup * r.tsup + in.Lls * rhoLs * in.tls;
  double out = 3.6 * in.D + in.Llo * rhoWz * in.twz + r.Lup * rhoUp * r.tup;
  EXPECT_NEAR(in_, out, 1e-4 * out);
}

TEST(HeatDeficit, Cases) {
  struct Case {
    const char* name;
    HeatDeficitInput in;
    float Lup;
    float tsup, Lsup;  // expected, 0 where only the balance is checked
  };
  const Case cases[] = {
      // The defaults: 10 kW deficit, 2000 m3/h at 21 °C.
      {"defaults", {10000, 0, 0, 18, 20}, 2000, 35.99f, 2102.0f},
      {"no deficit", {0, 0, 0, 18, 20}, 2000, 21, 2000},
      {"exhaust and shower", {25000, 1200, 600, 16, 14}, 2500, 0, 0},
      {"large deficit raises Lup", {100000, 0, 0, 18, 20}, 2000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeatDeficitResult r = SolveHeatDeficit(c.in, c.Lup, 0);
    EXPECT_FALSE(r.unresolved);
    EXPECT_FLOAT_EQ(r.tup, c.in.twz + 3);
    EXPECT_LE(r.tsup, c.in.twz + 50);
    EXPECT_GE(r.tsup, c.in.twz - 10);
    if (c.Lsup > 0) {
      EXPECT_NEAR(r.tsup, c.tsup, 0.01);
      EXPECT_NEAR(r.Lsup, c.Lsup, 0.1);
    }
    ExpectDeficitBalances(c.in, r);
  }
}

TEST(HeatDeficit, RaisesLupOnlyAsFarAsNeeded) {
  // 100 kW into 2000 m3/h would need a 171 °C supply; the raises stop at the
  // first Lup that brings it to 68 °C or below.
  HeatDeficitResult r = SolveHeatDeficit({100000, 0, 0, 18, 20}, 2000, 0);
  EXPECT_GT(r.Lup, 2000);
  EXPECT_NEAR(r.tsup, 21 + 3.6 * 100000 / (r.Lup * Rho(21)), 0.01);
  EXPECT_LE(r.tsup, 68);
  EXPECT_GT(21 + 3.6 * 100000 / (r.Lup / 1.01 * Rho(21)), 68);
}

TEST(HeatDeficit, NoGeneralSupplyWhenTheLocalSupplyCoversTheExhaust) {
  // The shower brings more air than the room gives off: no general supply,
  // and the supply temperature keeps the value it had.
  HeatDeficitResult r = SolveHeatDeficit({5000, 0, 5000, 18, 20}, 2000, 33.5f);
  EXPECT_EQ(r.Lsup, 0);
  EXPECT_FLOAT_EQ(r.tsup, 33.5f);
  EXPECT_FLOAT_EQ(r.Lup, 2000);
}

}  // namespace
}  // namespace mirl21
