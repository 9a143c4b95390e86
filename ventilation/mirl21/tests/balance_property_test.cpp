// The balances of every calculation over many rooms drawn at random within
// the ranges the screens accept: what enters a room (air, heat, moisture,
// substance) leaves it, to 1e-4, and with a coefficient of 1 the upper zone
// and the working zone agree. The draws are fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ventilation/mirl21/aeration.h"
#include "ventilation/mirl21/heat_deficit.h"
#include "ventilation/mirl21/heat_excess.h"
#include "ventilation/mirl21/moisture.h"
#include "ventilation/mirl21/saturation.h"
#include "ventilation/mirl21/substances.h"

namespace mirl21 {
namespace {

// Density in kg/m3, written out here so that the checks do not lean on the code under test. At 20
// °C it is 353 / 293 = 1.205.
double Rho(double t) { return 353.0 / (273.0 + t); }

// A fixed sequence of draws (64-bit linear congruential generator).
class Draws {
 public:
  // Each test builds its own generator with its own seed, so its rooms do not depend on which
  // other tests ran before it.
  explicit Draws(std::uint64_t seed) : state_(seed) {}
  double Uniform(double lo, double hi) {
    // The unsigned product wraps modulo 2^64, which is the modulus of the generator.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to a fraction
    // from 0 up to but not including 1. The low bits dropped are the least random ones of such a
    // generator.
    return lo + (hi - lo) * double(state_ >> 11) / double(1ULL << 53);
  }
  // A flow that is absent in about a third of the rooms.
  float Flow(double hi) { return Uniform(0, 1) < 0.35 ? 0.0f : float(Uniform(50, hi)); }
  // A coefficient, exactly 1 in about a quarter of the rooms.
  float Coefficient(double lo, double hi) {
    // Uses one draw or two, depending on the first. Adding, removing or reordering a draw in a
    // test therefore changes all the rooms after it. The 1 is exact, so the tests can compare the
    // coefficient with == 1.
    return Uniform(0, 1) < 0.25 ? 1.0f : float(Uniform(lo, hi));
  }

 private:
  std::uint64_t state_;
};

constexpr int kRooms = 400;

// Checks the solution from outside: flows and temperatures are put back into the air and heat
// balances, without looking at how the solver reached them.
TEST(BalanceProperty, HeatExcess) {
  Draws d(21);
  int solved = 0;
  for (int i = 0; i < kRooms; ++i) {
    HeatExcessInput in;
    in.Q = d.Uniform(500, 60000);
    in.twz = d.Uniform(12, 26);
    in.Llo = d.Flow(5000);
    in.Lls = d.Flow(3000);
    in.tls = d.Uniform(10, 30);
    in.Kt = d.Coefficient(0.5, 2.5);
    in.dtmax = d.Uniform(4, 12);
    in.Lmin = d.Uniform(300, 5000);
    SCOPED_TRACE(::testing::Message() << "room " << i << ": Q " << in.Q << " twz " << in.twz
                                      << " Llo " << in.Llo << " Lls " << in.Lls << " Kt " << in.Kt);
    HeatExcessResult r = SolveHeatExcess(in);
    // An approximate result is not held to the balances or the band. It is counted as missing
    // instead, and the check after the loop limits how many there may be.
    if (r.approximate) continue;
    ++solved;
    EXPECT_GE(r.Lup, in.Lmin);
    EXPECT_GE(r.Lsup, 0);
    EXPECT_LE(std::fabs(r.tsup - in.twz), in.dtmax * 1.0001);
    double rhoWz = Rho(in.twz), rhoLs = Rho(in.tls), rhoUp = Rho(r.tup);
    // Back from volume to mass, kg/h, because only masses balance when the streams differ in
    // temperature.
    double Gsup = r.Lsup * Rho(r.tsup);
    double air = in.Llo * rhoWz + r.Lup * rhoUp + in.Lls * rhoLs;
    // The tolerance is scaled by the sum of the flows, so it stays meaningful when the general
    // supply itself is close to zero.
    EXPECT_NEAR(Gsup + in.Lls * rhoLs, in.Llo * rhoWz + r.Lup * rhoUp, 1e-4 * air);
    // Heat, kJ/h, counted from 0 °C.
    double brought = Gsup * r.tsup + in.Lls * rhoLs * in.tls + 3.6 * in.Q;
    // The heat capacity of air is taken as 1 kJ/(kg K), so kg/h times °C is kJ/h. The factor 3.6
    // turns watts into the same unit: 1000 W is 3600 kJ/h.
    double taken = in.Llo * rhoWz * in.twz + r.Lup * rhoUp * r.tup;
    EXPECT_NEAR(brought, taken, 1e-4 * taken);
    if (in.Kt == 1) {
      EXPECT_NEAR(r.tup, in.twz, 1e-5 * in.twz);
    }
  }
  // Nearly every drawn room has a solution within the band.
  EXPECT_GT(solved, kRooms * 9 / 10);
}

// The opposite case to the excess: D is heat the room lacks, so the supply may be warmer than the
// working zone.
TEST(BalanceProperty, HeatDeficit) {
  Draws d(22);
  for (int i = 0; i < kRooms; ++i) {
    HeatDeficitInput in;
    in.D = d.Uniform(0, 150000);
    in.twz = d.Uniform(12, 24);
    in.Llo = d.Flow(5000);
    in.Lls = d.Flow(3000);
    in.tls = d.Uniform(10, 30);
    float Lup = d.Uniform(300, 5000);
    SCOPED_TRACE(::testing::Message() << "room " << i << ": D " << in.D << " Llo " << in.Llo
                                      << " Lls " << in.Lls << " Lup " << Lup);
    HeatDeficitResult r = SolveHeatDeficit(in, Lup, 0);
    EXPECT_FALSE(r.unresolved);
    // Lup is only a starting value. The solver may raise it but must not go below it.
    EXPECT_GE(r.Lup, Lup);
    if (r.Lsup == 0) continue;  // the local supply covers all the air
    // The supply temperature has an uneven band, up to 50 K above the working zone but only 10 K
    // below it.
    EXPECT_LE(r.tsup, in.twz + 50);
    EXPECT_GE(r.tsup, in.twz - 10);
    double rhoWz = Rho(in.twz), rhoLs = Rho(in.tls), rhoUp = Rho(r.tup);
    double Gsup = r.Lsup * Rho(r.tsup);
    EXPECT_NEAR(Gsup + in.Lls * rhoLs, in.Llo * rhoWz + r.Lup * rhoUp,
                1e-4 * (in.Llo * rhoWz + r.Lup * rhoUp));
    double brought = Gsup * r.tsup + in.Lls * rhoLs * in.tls;
    // The deficit stands with the heat taken out, where the excess test has its Q among the heat
    // brought in.
    double taken = 3.6 * in.D + in.Llo * rhoWz * in.twz + r.Lup * rhoUp * r.tup;
    EXPECT_NEAR(brought, taken, 1e-4 * taken);
  }
}

// Gains exceed losses by at least 1000 W in every room, yet some rooms still come out as not
// applicable. The balances are checked for those too, since they must hold whatever the verdict.
TEST(BalanceProperty, Aeration) {
  Draws d(23);
  for (int i = 0; i < kRooms; ++i) {
    AerationInput in;
    in.Qloss = d.Uniform(1000, 50000);
    in.Qgain = in.Qloss + d.Uniform(1000, 300000);
    in.twz = d.Uniform(20, 35);
    // At least 0.5 K cooler than the working zone: with equal temperatures the solver divides by
    // zero.
    in.tout = d.Uniform(7.5, in.twz - 0.5);
    in.Kt = d.Coefficient(0.2, 2.9);
    in.Llo = d.Flow(20000);
    in.Lls = d.Flow(10000);
    in.tls = d.Uniform(15, 30);
    in.Lmin = d.Uniform(300, 5000);
    SCOPED_TRACE(::testing::Message() << "room " << i << ": twz " << in.twz << " tout " << in.tout
                                      << " Kt " << in.Kt);
    AerationResult r = SolveAeration(in);
    double rhoWz = Rho(in.twz), rhoLs = Rho(in.tls), rhoOut = Rho(in.tout);
    double Gout = r.Lsup * rhoOut;
    // Gup is negative where the heat gains cannot drive the flows.
    double leaves = r.Gup + in.Llo * rhoWz;
    // Gup can be negative, so its absolute value goes into the tolerance. A negative tolerance
    // would fail every comparison.
    EXPECT_NEAR(Gout + in.Lls * rhoLs, leaves,
                1e-4 * (std::fabs(r.Gup) + in.Llo * rhoWz + in.Lls * rhoLs));
    double brought = 3.6 * (double(in.Qgain) - in.Qloss) + Gout * in.tout + in.Lls * rhoLs * in.tls;
    double taken = r.Gup * r.tup + in.Llo * rhoWz * in.twz;
    EXPECT_NEAR(brought, taken, 1e-4 * (std::fabs(taken) + std::fabs(Gout * in.tout)));
    // The small fixed part keeps the tolerance usable when Lup is close to zero.
    EXPECT_NEAR(r.Lup, r.Gup / Rho(r.tup), 1e-4 * std::fabs(r.Lup) + 1e-3);
    // States the whole rule for applicability: enough upper-zone air and no negative outdoor
    // supply.
    EXPECT_EQ(r.applicable, !(r.Lup < in.Lmin || r.Lsup < 0));
  }
}

// Also covers the search in SolveMoisture, which raises the minimum until both zones are within
// their limits.
TEST(BalanceProperty, Moisture) {
  Draws d(24);
  int unresolved = 0;
  for (int i = 0; i < kRooms; ++i) {
    MoistureInput in;
    in.Llo = d.Flow(10000);
    in.Lls = d.Flow(6000);
    in.tin = d.Uniform(12, 30);
    in.tls = d.Uniform(10, 30);
    in.tsup = d.Uniform(10, 30);
    in.tup = in.tin + d.Uniform(0.5, 8);
    float phimax = d.Uniform(40, 90);
    in.limits = PermittedMoistureContents(in.tin, in.tup, phimax, kBarometricPressure);
    // The limits must be computed first, as both moisture contents are drawn from them. At 0.8 of
    // the limit or less the incoming air can still take up moisture: with a limit of 10 g/kg it
    // brings at most 8. More air then always lowers the working zone towards that value.
    in.dsup = d.Uniform(0.5, 0.8 * in.limits.dwzmax);
    in.dls = d.Uniform(0.5, 0.8 * in.limits.dwzmax);
    in.Wm = d.Uniform(0.5, 80);
    in.Kc = d.Coefficient(0.2, 9.9);
    in.Lmin = d.Uniform(300, 5000);
    SCOPED_TRACE(::testing::Message() << "room " << i << ": Llo " << in.Llo << " Lls " << in.Lls
                                      << " tin " << in.tin << " Wm " << in.Wm << " Kc " << in.Kc
                                      << " dsup " << in.dsup << " dls " << in.dls);
    MoistureResult r = SolveMoisture(in);
    if (r.unresolved) ++unresolved;
    // Moisture, kg/h, and air, t/h, with the general supply the screen shows.
    double brought = r.Gsup * double(in.dsup) + r.Gls * double(in.dls) + in.Wm;
    double taken = r.Gup * double(r.dup) + r.Glo * double(r.dwz);
    // Checked for unresolved rooms as well, because the solver stores the flows and contents of a
    // pass together before it tests them against the limits.
    EXPECT_NEAR(brought, taken, 1e-4 * taken);
    EXPECT_NEAR(r.Gsup + r.Gls, r.Glo + r.Gup, 1e-4 * (r.Glo + r.Gup));
    EXPECT_GE(r.Gsup, 0);
    // Lup went from volume to mass and back in single precision, so it may end slightly below the
    // minimum it started from.
    EXPECT_GE(r.Lup, in.Lmin * 0.9999);
    if (!r.unresolved) {
      // No tolerance is needed: the solver stops only after comparing these same float values.
      EXPECT_LE(r.dwz, in.limits.dwzmax);
      EXPECT_LE(r.dup, in.limits.dupmax);
    }
    if (in.Kc == 1) {
      // With Kc = 1 the tie dup - dmix = Kc (dwz - dmix) makes both zones equal.
      EXPECT_NEAR(r.dup, r.dwz, 1e-4 * r.dwz);
    }
  }
  // Supply and shower drier than the permitted air: every room can be kept
  // within the limits.
  EXPECT_EQ(unresolved, 0);
}

// Needs no densities, since this calculation balances volumes.
TEST(BalanceProperty, Substances) {
  Draws d(25);
  for (int i = 0; i < kRooms; ++i) {
    SubstanceInput in;
    in.Llo = d.Flow(20000);
    in.Lls = d.Flow(20000);
    in.Lmin = d.Uniform(100, 5000);
    // Drawn evenly on a logarithmic scale, so each of the five decades from 0.01 to 1000 mg/m3
    // gets about the same number of rooms. An even draw would put nearly all of them above 10.
    in.PDK = std::exp(d.Uniform(std::log(0.01), std::log(1000.0)));
    // Stays below PDK, as the input screen demands of a typed value.
    in.Csup = in.PDK * d.Uniform(0.01, 0.9);
    in.E = d.Uniform(0.1, 1000);
    in.Kc = d.Coefficient(0.15, 9.9);
    SCOPED_TRACE(::testing::Message() << "room " << i << ": Llo " << in.Llo << " Lls " << in.Lls
                                      << " PDK " << in.PDK << " E " << in.E << " Kc " << in.Kc);
    SubstanceResult r = SolveSubstances(in);
    double excessWz = double(r.Cwz) - in.Csup, excessUp = double(r.Cup) - in.Csup;
    // The release is in g/h and the concentrations in mg/m3, hence the factor 1000.
    EXPECT_NEAR(in.Llo * excessWz + r.Lup * excessUp, in.E * 1000.0, 1e-4 * in.E * 1000.0);
    EXPECT_NEAR(excessUp, in.Kc * excessWz, 1e-4 * std::fabs(excessUp));
    EXPECT_GE(r.Lsup, 0);
    EXPECT_NEAR(r.Lsup, double(in.Llo) - in.Lls + r.Lup, 1e-4 * (r.Lup + in.Llo + in.Lls));
    EXPECT_GE(r.Lup, in.Lmin);
    // The working zone reaches PDK when the release decides the air exchange and falls below it
    // when the minimum or the local supply calls for more air.
    EXPECT_LE(r.Cwz, in.PDK * 1.0001);
    if (in.Kc == 1) {
      EXPECT_NEAR(r.Cup, r.Cwz, 1e-5 * r.Cwz);
    }
  }
}

}  // namespace
}  // namespace mirl21
