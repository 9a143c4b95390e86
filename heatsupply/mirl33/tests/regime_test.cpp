// The hourly regimes: base values and a day of hours for each scheme.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "heatsupply/mirl33/regime.h"
#include "platform/testing.h"

namespace mirl33 {
namespace {

struct DayRun {
  bool ok = true;
  HourRow rows[25];
  RegimeState st;
};

DayRun RunDay(Scheme s, const RegimeInputs& in, int day = 1, bool print = false) {
  DayRun d;
  const HotWaterProfile p = BuiltInProfile();
  EXPECT_TRUE(BaseValues(s, in, d.st));
  StartFirstPage(in, d.st);
  for (int h = 1; h <= 24 && d.ok; ++h) {
    d.ok = RegimeHour(s, in, p, day, h, d.st, d.rows[h]);
    const HourRow& r = d.rows[h];
    if (print)
      std::printf("%2.0f %5.2f %6.2f %6.2f %6.2f %6.2f %7.1f %7.1f %7.1f %7.3f %7.3f %5.1f\n", r.to, r.ti, r.tw,
                  r.col5, r.col6, r.T2h, r.Gw, r.col9, r.G, r.dPt, r.dPheat, r.tank);
  }
  return d;
}

TEST(Regime, BaseValuesAtTheStartValues) {
  platform::testing::TestSystem t;
  RegimeInputs in;
  RegimeState st;
  ASSERT_TRUE(BaseValues(Scheme::Parallel, in, st));
  // The cut-off of a 130/70 graph at 70 °C for 95/70 heating and -23 °C.
  EXPECT_NEAR(st.tcut, 0.845, 0.05);
  EXPECT_NEAR(st.T2cut, 44.90, 0.07);
  EXPECT_NEAR(st.GhBase, 100 * 55 / (70 - st.T2cut), 0.01);
  EXPECT_NEAR(st.Sheat, 8.564 / std::pow(300 / 3600.0, 2), 0.1);
  EXPECT_NEAR(st.Snet, 0.5 / std::pow((300 + st.GhBase) / 3600, 2), 0.01);
  EXPECT_NEAR(st.T2h, 72 - 60 * st.Q, 1e-4);
}

TEST(Regime, EverySchemeRunsADay) {
  for (const Scheme s : {Scheme::Parallel, Scheme::Mixed, Scheme::Sequential}) {
    platform::testing::TestSystem t;
    RegimeInputs in;
    const DayRun d = RunDay(s, in, 1);
    EXPECT_TRUE(d.ok) << static_cast<int>(s);
    for (int h = 1; h <= 24; ++h) {
      EXPECT_GT(d.rows[h].ti, 5) << h;
      EXPECT_LT(d.rows[h].ti, 30) << h;
    }
  }
}

TEST(Regime, TwoStageSchemesEndWhenTheFirstStageAloneIsEnough) {
  // -15 °C with the graph's supply of about 110: the heating return is above
  // the hot-water temperature at night.
  for (const Scheme s : {Scheme::Mixed, Scheme::Sequential}) {
    platform::testing::TestSystem t;
    RegimeInputs in;
    in.tn = -15;
    in.T1 = 110;
    const DayRun d = RunDay(s, in, 1);
    EXPECT_TRUE(d.ok) << static_cast<int>(s);
  }
}

TEST(Regime, ZeroHourWithoutTankRestartsTheHeater) {
  platform::testing::TestSystem t;
  RegimeInputs in;
  HotWaterProfile p = BuiltInProfile();
  for (int h = 1; h <= 24; ++h) p.ratio[h][0] = h == 3 ? 0 : 1;
  RegimeState st;
  ASSERT_TRUE(BaseValues(Scheme::Parallel, in, st));
  StartFirstPage(in, st);
  HourRow row;
  for (int h = 1; h <= 6; ++h) {
    ASSERT_TRUE(RegimeHour(Scheme::Parallel, in, p, 0, h, st, row)) << h;
    if (h == 3) {
      EXPECT_EQ(row.Gw, 0);
      EXPECT_EQ(st.Gh, 0);
    } else {
      EXPECT_NEAR(row.tw, 60, 0.05) << h;
    }
  }
}

TEST(Regime, TankTakesThePeaks) {
  platform::testing::TestSystem t;
  RegimeInputs in;
  in.Vmax = 1;
  const DayRun d = RunDay(Scheme::Parallel, in, 1);
  ASSERT_TRUE(d.ok);
  // The heater heats the mean flow while the tank fills or empties.
  int atMean = 0;
  for (int h = 1; h <= 24; ++h) {
    EXPECT_GE(d.rows[h].tank, 0);
    EXPECT_LE(d.rows[h].tank, 100);
    if (std::fabs(d.rows[h].Gw - 100) < 1e-3) ++atMean;
  }
  EXPECT_GT(atMean, 0);
}

}  // namespace
}  // namespace mirl33
