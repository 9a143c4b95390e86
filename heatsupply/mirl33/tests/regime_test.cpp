// The hourly regimes: base values and a day of hours for each scheme.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "heatsupply/mirl33/regime.h"
#include "platform/errors.h"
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

TEST(Regime, NetworkGivesTheHeatTheTapWaterTakes) {
  // Each hour's row, read as a user would: the heat the network water gives
  // up (from the flows and temperatures of the row) against the heat the
  // drawn water takes up, Gw c (tw - tc). In the two-stage schemes the second
  // stage of the hour's last pass still saw the previous pass's first-stage
  // outlet, and in the mixed scheme the row's heating flow is the one after
  // the last hydraulics, hence the wider tolerances.
  struct Case { Scheme s; double tolerance; };
  for (const Case c : {Case{Scheme::Parallel, 0.002}, Case{Scheme::Mixed, 0.03}, Case{Scheme::Sequential, 0.01}}) {
    for (const float tn : {0.0f, -15.0f}) {
      platform::testing::TestSystem t;
      RegimeInputs in;
      in.tn = tn;
      in.T1 = tn == 0 ? 72.0f : 110.0f;
      in.Vmax = 0.5f;
      const DayRun d = RunDay(c.s, in, 1);
      ASSERT_TRUE(d.ok);
      int checked = 0;
      for (int h = 1; h <= 24; ++h) {
        const HourRow& r = d.rows[h];
        if (r.Gw < 1) continue;
        const double tap = r.Gw * (r.tw - in.tc);
        double net;
        if (c.s == Scheme::Sequential) {
          // Stage II cools the supply from T1 to the heating supply, stage I
          // the heating return from T2h to its outlet; both carry G.
          net = r.G * (in.T1 - r.col9) + r.G * (r.T2h - r.col6);
        } else {
          // The heater flow Gh = (G + Gh) - G enters at T1, the heating
          // return G at T2h, and both leave mixed (parallel: the mixed return;
          // mixed: after the first stage).
          const double Gh = r.col9 - r.G;
          net = Gh * in.T1 + r.G * r.T2h - r.col9 * r.col6;
        }
        EXPECT_NEAR(net / tap, 1, c.tolerance) << static_cast<int>(c.s) << " tn " << tn << " hour " << h;
        ++checked;
      }
      EXPECT_GT(checked, 12);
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

// -15 °C, supply 110, hot water 45: at night the first stage alone heats the
// water above 45 and the second stage is stopped. A heater that carries no
// network water gives no heat, so the hot water leaves at the first stage's
// outlet.
TEST(Regime, SecondStageWithoutFlowLeavesTheWaterAsTheFirstStageGaveIt) {
  for (const Scheme s : {Scheme::Mixed, Scheme::Sequential}) {
    platform::testing::TestSystem t;
    RegimeInputs in;
    in.tn = -15;
    in.T1 = 110;
    in.th = 45;
    const HotWaterProfile profile = BuiltInProfile();
    RegimeState st;
    ASSERT_TRUE(BaseValues(s, in, st));
    StartFirstPage(in, st);
    int stopped = 0;
    for (int h = 1; h <= 24; ++h) {
      HourRow row;
      ASSERT_TRUE(RegimeHour(s, in, profile, 1, h, st, row)) << h;
      if (row.Gw <= 0 || st.Gh > 1e-5f) continue;
      EXPECT_NEAR(row.tw, row.col5, 1e-3) << static_cast<int>(s) << " hour " << h;
      ++stopped;
    }
    EXPECT_GT(stopped, 0) << static_cast<int>(s);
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

// A user corrects the data value by value as the input screens take them,
// with a calculation after each correction: none of the data the screens
// accept may end in an arithmetic error (the state is carried from one
// calculation to the next, as in the program).
TEST(Regime, DataTheScreensAcceptNeverEndInAnError) {
  struct Edit {
    float RegimeInputs::*field;
    float lo, hi;
    bool (*own)(const RegimeInputs&, float);  // the screen's own test
  };
  const auto above0 = [](const RegimeInputs&, float v) { return v > 0; };
  const Edit edits[] = {
      {&RegimeInputs::toD, -50, 15, [](const RegimeInputs&, float v) { return v != 0; }},
      {&RegimeInputs::tn, -50, 25, [](const RegimeInputs&, float v) { return v != 0; }},
      {&RegimeInputs::tiD, 1, 35, above0},
      {&RegimeInputs::tau, 0.2f, 12, above0},
      {&RegimeInputs::t1D, 10, 160, [](const RegimeInputs&, float v) { return v > 18; }},
      {&RegimeInputs::GD, 10, 3000, above0},
      {&RegimeInputs::dPloss, 0.1f, 8, above0},
      {&RegimeInputs::Gm, 1, 1500, above0},
      {&RegimeInputs::th, 1, 80, above0},
      {&RegimeInputs::tc, 1, 30, above0},
      {&RegimeInputs::Vmax, 0, 3, [](const RegimeInputs&, float v) { return v >= 0; }},
      {&RegimeInputs::T1D, 10, 299, [](const RegimeInputs& in, float v) { return v < 300 && v > in.tiD; }},
      {&RegimeInputs::T2D, 10, 160, [](const RegimeInputs& in, float v) { return v < in.T1D && v > in.tiD; }},
      {&RegimeInputs::T1, 10, 200, [](const RegimeInputs& in, float v) { return v < in.T1D && v > in.tiD; }},
      {&RegimeInputs::Tcut, 20, 150, [](const RegimeInputs&, float v) { return v > 30; }},
  };
  std::mt19937 random(20240611);
  for (const Scheme s : {Scheme::Parallel, Scheme::Mixed, Scheme::Sequential}) {
    platform::testing::TestSystem t;
    const HotWaterProfile profile = BuiltInProfile();
    RegimeInputs in;
    RegimeState st;
    for (int step = 0; step < 150; ++step) {
      const Edit& e = edits[random() % std::size(edits)];
      const float v = std::uniform_real_distribution<float>(e.lo, e.hi)(random);
      if (!e.own(in, v) || !ValidWith(in, e.field, v)) continue;
      in.*e.field = v;
      // The network screen shows the graph's supply and raises the inlet
      // differentials.
      std::string where;
      try {
        where = "network screen";
        RequiredSupply(in);
        const float dPin = InletLoss(in);
        if (in.dPreq < dPin) in.dPreq = dPin;
        if (in.dPreq + 0.5f > in.dPpump) in.dPpump = in.dPreq + 0.5f;
        where = "base values";
        if (!BaseValues(s, in, st)) continue;
        StartFirstPage(in, st);
        where = "hours";
        HourRow row;
        for (int h = 1; h <= 12; ++h)
          if (!RegimeHour(s, in, profile, 1, h, st, row)) break;
      } catch (const platform::RunTimeError& error) {
        ADD_FAILURE() << "scheme " << static_cast<int>(s) << " step " << step << " " << where << ": error "
                      << error.code << "; toD " << in.toD << " tn " << in.tn << " tiD " << in.tiD << " t1D "
                      << in.t1D << " T1D " << in.T1D << " T2D " << in.T2D << " T1 " << in.T1 << " th " << in.th
                      << " tc " << in.tc << " Tcut " << in.Tcut << " ti " << st.ti;
        in = RegimeInputs{};
        st = RegimeState{};
      }
    }
  }
}

}  // namespace
}  // namespace mirl33
