// Aeration: the closed heat balance of a room ventilated through its upper
// openings, against the textbook L = 3.6 Q / (rho (tup - tout)).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/arith.h"
#include "platform/errors.h"
#include "ventilation/mirl21/aeration.h"

namespace mirl21 {
namespace {

double Rho(double t) { return 353.0 / (273.0 + t); }

AerationInput Defaults() {
  AerationInput in;
  in.Qloss = 10000;
  in.Qgain = 100000;
  in.twz = 28;
  in.tls = 22;
  in.tout = 25;
  in.Kt = 1;
  in.Lmin = 2000;
  return in;
}

TEST(Aeration, DefaultsAreTheTextbookAirExchange) {
  AerationResult r = SolveAeration(Defaults());
  EXPECT_FLOAT_EQ(r.tup, 28);
  EXPECT_NEAR(r.Gup, 3.6 * 90000 / 3, 0.5);
  EXPECT_NEAR(r.Lup, 92091, 1);
  EXPECT_NEAR(r.Lsup, 91173, 1);
  EXPECT_TRUE(r.applicable);
  EXPECT_FALSE(r.steepGradient);
}

TEST(Aeration, CasesCloseTheHeatAndAirBalances) {
  struct Case { const char* name; float Llo, Lls, tls, Kt, tout; };
  const Case cases[] = {
      {"exhaust", 5000, 0, 22, 1, 22},
      {"exhaust and shower", 8000, 3000, 20, 1.3f, 20},
      {"Kt below 1", 0, 2000, 24, 0.6f, 18},
      {"Kt 2.9", 2000, 0, 22, 2.9f, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AerationInput in = Defaults();
    in.Llo = c.Llo;
    in.Lls = c.Lls;
    in.tls = c.tls;
    in.Kt = c.Kt;
    in.tout = c.tout;
    AerationResult r = SolveAeration(in);
    double rhoWz = Rho(in.twz), rhoLs = Rho(in.tls), rhoOut = Rho(in.tout);
    EXPECT_NEAR(r.tup, c.Kt * in.twz + (1 - c.Kt) * in.tout, 1e-4);
    // Air: outdoor air plus local supply equals upper zone plus exhausts.
    double Gout = r.Lsup * rhoOut;
    EXPECT_NEAR(Gout + in.Lls * rhoLs, r.Gup + in.Llo * rhoWz, 1e-4 * (r.Gup + in.Llo * rhoWz));
    // Heat, kJ/h.
    double gains = 3.6 * (in.Qgain - in.Qloss) + Gout * in.tout + in.Lls * rhoLs * in.tls;
    double taken = r.Gup * r.tup + in.Llo * rhoWz * in.twz;
    EXPECT_NEAR(gains, taken, 1e-4 * taken);
    EXPECT_NEAR(r.Lup, r.Gup / Rho(r.tup), 1e-4 * r.Lup);
  }
}

TEST(Aeration, ApplicabilityAndGradient) {
  AerationInput loss = Defaults();
  loss.Qgain = 5000;  // gains below the losses
  EXPECT_FALSE(SolveAeration(loss).applicable);

  AerationInput small = Defaults();
  small.Qgain = 10100;  // 100 W excess: far less than the minimum air
  EXPECT_FALSE(SolveAeration(small).applicable);

  AerationInput shower = Defaults();
  shower.Lls = 200000;  // more local supply than the room gives off
  EXPECT_FALSE(SolveAeration(shower).applicable);

  AerationInput cool = Defaults();
  cool.tout = 15;  // 13 K below the working zone
  AerationResult r = SolveAeration(cool);
  EXPECT_TRUE(r.applicable);
  EXPECT_TRUE(r.steepGradient);
  cool.tout = 18;  // exactly 10 K
  EXPECT_FALSE(SolveAeration(cool).steepGradient);
}

TEST(Aeration, OutdoorAtTheWorkingZoneTemperatureDividesByZero) {
  // A kept tout equal to a working-zone temperature typed later.
  AerationInput in = Defaults();
  in.tout = 28;
  try {
    SolveAeration(in);
    FAIL() << "no error";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
  platform::ClearArithmetic();
}

}  // namespace
}  // namespace mirl21
