// Air exchange by harmful substances: the substance balance of the room and
// the concentrations as fractions of the permissible one.
#include <gtest/gtest.h>

#include "platform/arith.h"
#include "platform/errors.h"
#include "ventilation/mirl21/substances.h"

namespace mirl21 {
namespace {

// The values are positional: local exhaust, local supply, minimum upper-zone air, permissible and
// supply concentrations, release in g/h, Kc. Reordering the struct's fields would silently change
// the cases written this way.
SubstanceInput Defaults() { return {0, 0, 360, 10, 3, 100, 1}; }

// Checks a solution against the equations instead of stored figures: the substance removed equals
// the release (g/h times 1000 for mg/h), Kc ties the two zones together, and the air flows add up.
void ExpectBalance(const SubstanceInput& in, const SubstanceResult& r) {
  double removed = in.Llo * (double(r.Cwz) - in.Csup) + r.Lup * (double(r.Cup) - in.Csup);
  EXPECT_NEAR(removed, in.E * 1000.0, 1e-4 * in.E * 1000.0);
  EXPECT_NEAR(double(r.Cup) - in.Csup, in.Kc * (double(r.Cwz) - in.Csup),
              1e-4 * (r.Cup - in.Csup));
  // The tolerance scales with the flows and not with Lsup, because Lsup can be 0, as in 1000 -
  // 30000 + 29000.
  EXPECT_NEAR(r.Lsup, double(in.Llo) - in.Lls + r.Lup, 1e-4 * (r.Lup + in.Llo + in.Lls));
  EXPECT_GE(r.Lsup, 0);
  EXPECT_GE(r.Lup, in.Lmin);
  EXPECT_LE(r.Cwz, in.PDK * 1.0001f);
}

TEST(Substances, Defaults) {
  SubstanceResult r = SolveSubstances(Defaults());
  EXPECT_NEAR(r.Lup, 100000.0 / 7, 0.01);
  EXPECT_FLOAT_EQ(r.Lsup, r.Lup);
  EXPECT_NEAR(r.Cwz / 10, 1.0, 1e-5);
  EXPECT_NEAR(r.Cup / 10, 1.0, 1e-5);
}

// The last case strains rounding: near 3000.5 neighbouring floats lie about 0.00024 apart, so an
// exhaust of 0.0001 is lost there, yet Lsup must not drop below 0.
TEST(Substances, CasesCloseTheBalance) {
  struct Case { const char* name; SubstanceInput in; };
  const Case cases[] = {
      {"defaults", Defaults()},
      {"Kc 2", {0, 0, 360, 10, 3, 100, 2}},
      {"Kc 0.2, exhaust", {3000, 0, 360, 10, 3, 100, 0.2f}},
      {"exhaust about Lup", {15000, 0, 360, 10, 3, 100, 1}},
      {"exhaust and supply", {4000, 2500, 360, 5, 1, 60, 1.5f}},
      {"supply larger than the rest", {1000, 30000, 360, 10, 3, 100, 1}},
      {"supply beyond the exhaust, awkward figures", {0.0001f, 3000.5f, 360, 10, 3, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectBalance(c.in, SolveSubstances(c.in));
  }
}

TEST(Substances, LargeExhaustSmallReleaseStaysBelowThePermissible) {
  // 1 g/h into 1000 m3/h of exhaust and the 360 m3/h minimum:
  // Cwz - Csup = 1000 / 1360 mg/m3. Ten damped rounds showed 17135 ПДК here.
  SubstanceInput in{1000, 0, 360, 10, 3, 1, 1};
  SubstanceResult r = SolveSubstances(in);
  EXPECT_FLOAT_EQ(r.Lup, 360);
  EXPECT_NEAR(r.Cwz, 3 + 1000.0 / 1360, 1e-4);
  EXPECT_NEAR(r.Cwz / in.PDK, 0.37, 0.005);
  EXPECT_FLOAT_EQ(r.Cup, r.Cwz);
  ExpectBalance(in, r);
}

// The release alone would need about 13286 m3/h from the upper zone, but the supply surplus of
// 30000 - 1000 = 29000 is larger and decides.
TEST(Substances, SupplyLargerThanExhaustRaisesTheUpperZoneAir) {
  SubstanceInput in{1000, 30000, 360, 10, 3, 100, 1};
  SubstanceResult r = SolveSubstances(in);
  EXPECT_FLOAT_EQ(r.Lup, 29000);
  EXPECT_FLOAT_EQ(r.Lsup, 0);
}

TEST(Substances, SupplyAtThePermissibleDividesByZero) {
  SubstanceInput in = Defaults();
  in.Csup = in.PDK;
  try {
    SolveSubstances(in);
    FAIL() << "no error";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
  // Clears the arithmetic state after the caught error, so it cannot carry over into a later test.
  platform::ClearArithmetic();
}

}  // namespace
}  // namespace mirl21
